// Creation of controls by the framework. Each takes the parent window, the
// control id, the style, the rectangle (missing sizes are measured), the
// text and the font (null: see each) and answers the control window (null
// when the system refused it). The control gets the framework procedure of
// its kind.
//
//     CreateButton(box, kCommandOk, win::BS_DEFPUSHBUTTON | win::WS_TABSTOP, &at, nullptr);
//     CreateEdit(box, 1000, win::WS_TABSTOP | win::ES_AUTOHSCROLL, &field, "12", nullptr);
#pragma once

#include "foundation/rect.h"
#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::gfx {
class Font;
}

namespace pw::ui {

class Window;

// An edit field (child; visible only when a rectangle is given; never a
// system border). A missing width or height is the size of "Aj" in the font
// plus a margin: 4 x 3 for a multi-line field, 2 x 0 for a single line,
// 8 x 8 and 8 x 6 with the outer 3-D border (exStyle WS_EX_CLIENTEDGE).
win::HWND CreateEdit(Window& parent, int id, win::DWORD style, const Rect* rect, const char* text,
                     Font* font, win::DWORD exStyle = 0);

// A label (static control, child, visible). With a text, a missing width or
// height is the text's measured size ("Mj" when it is blank); a given
// height centres the text vertically.
win::HWND CreateLabel(Window& parent, int id, win::DWORD style, const Rect* rect, const char* text,
                      Font* font);

// A framework button (the visible style is removed: the button shows
// itself without activation once it has its size). The caption is the
// described caption, else text, else the dictionary caption of the id. The
// font defaults to the application's bold font. A missing width or height
// is measured from the description: margin (4 for thin or check-box glyph
// buttons, else 8) + glyph width + 1 + caption width + 4 wide; the larger
// of caption height + margin and glyph height + 1 high; check-box glyph
// buttons at least 20 high; flat plain push buttons 4 more on each side.
// Captions of 10 characters or more wrap at the width of their first 10.
win::HWND CreateButton(Window& parent, int id, win::DWORD style, const Rect* rect, const char* text,
                       Font* font);

}  // namespace pw::ui
