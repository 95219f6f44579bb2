// The script of a message box, built from a text, a title and the MB_ button and icon
// flags, and what the commands of a box come to: which command closes it and with which
// result (the system's IDOK ... IDNO values).
#pragma once

#include "foundation/vstring.h"
#include "platform/kernel/message_box_style.h"
#include "ui/dialog_layout.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// Flag of MessageBoxText: the box stays above other windows.
inline constexpr unsigned kMessageTopMost = 0x1000;

// The script of a message box:
//   {TIT:title}{+0,6}[{ICON_...}{+8,+0}{SETTAB1}{TAB1}]{STRM:text}{LIN}{TAB0}{+0,+16}{btns...}
// The buttons come from the low four bits of flags (MB_OK ... MB_RETRYCANCEL), the icon
// from bits 4-7. An extra script goes after the button row, or before it when it begins
// with "<" (which is dropped). Braces in the text and title that would end their item
// early or never close are shown as parentheses, and a text too long for a script is
// shortened with "...", so that the script always parses.
VString BuildMessageScript(const char* text, const char* title, unsigned flags,
                           const char* extra = nullptr);

// The button words of the flags' button set, e.g. "{YES}{NO}".
const char* MessageButtons(unsigned flags);

// A text with its unmatched braces made parentheses.
VString ScriptSafeText(const char* text);

struct BoxCommand {
    bool closes;  // false: the command is not the box's (a check box's own click)
    int id;       // the id the box closes with
};

// What command id does to a box laid out as layout: 13 (close window) is 2; without a
// control of that id, 1 (Enter) becomes Yes (or Abort, Retry) and 2 (Escape, the close
// box) No when the box has such a button; a check box keeps its clicks to itself, and
// the notices of input fields and labels (which arrive as commands) close nothing.
BoxCommand ResolveBoxCommand(int id, const DialogLayout& layout);

// The result of a box closed by id: Yes and No become IDYES and IDNO, Abort, Retry and
// Ignore IDABORT, IDRETRY, IDIGNORE; every other id is the result itself.
int BoxResult(int id);

}  // namespace pw::ui
