/*
 * Implements a text field: an EditState per window, whose EditBuffer holds text, caret and
 * selection, is edited by messages and read by painting. EditProc gives messages to
 * ControlProcedure with the hooks in kEdit; EditWindowMessage sorts window messages to their
 * handlers and the EM_ range to EditMessage. Typing, deleting and pasting end in Changed, which
 * marks the field modified, updates the window's text, repaints and tells the parent, while caret
 * moves need only Refresh. Measuring, hit testing and painting must agree on font, margin and
 * origin, or clicks land beside the character shown.
 */
#include "platform/user/controls/edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/icon.h"
#include "platform/gdi/text.h"
#include "platform/user/clipboard.h"
#include "platform/user/controls/control_procedure.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_buffer.h"

namespace win {
namespace {

constexpr int kMargin = 2;

// Read-only, multi-line and password mode are not kept here but read from the window style each
// time, so changing the style is enough to switch them.
struct EditState {
    EditBuffer buffer;
    int scroll_x = 0;       // pixels hidden at the left (single line)
    size_t first_line = 0;  // multi-line: the top line shown
    bool modified = false;
    char password = '*';
    // True from a single click until the button is released or the capture is lost; mouse moves
    // extend the selection only meanwhile.
    bool tracking = false;
};

ControlTable<EditState>& Edits() {
    static auto* table = new ControlTable<EditState>;
    return *table;
}

bool IsMultiline(HWND hwnd) {
    return (StyleOf(hwnd) & ES_MULTILINE) != 0;
}

bool IsReadOnly(HWND hwnd) {
    return (StyleOf(hwnd) & ES_READONLY) != 0;
}

bool KeyDown(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

// What the field shows for the text: password characters for a password field.
std::string Shown(HWND hwnd, const std::string& text) {
    // One mask character stands for each byte, so caret and selection offsets in the buffer fit
    // the masked text too: "abc" becomes "***". A multi-line field ignores ES_PASSWORD.
    if ((StyleOf(hwnd) & ES_PASSWORD) && !IsMultiline(hwnd))
        return std::string(text.size(), Edits().Of(hwnd).password);
    return text;
}

// ---- Measuring ----

struct Metrics {
    int line_height = 0;
};

int TextWidth(HDC dc, const std::string& text, size_t count) {
    SIZE size{0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(count), &size);
    return size.cx;
}

// Leaves the control's font selected in dc, which ScrollToCaret and PositionAt need for the widths
// they measure next. The result is at least 1 because callers divide by it.
int LineHeight(HWND hwnd, HDC dc) {
    SelectControlFont(hwnd, dc);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return std::max<int>(1, metrics.tmHeight);
}

// The x of each caret position of the line, from the line's start.
std::vector<int> CaretStops(HDC dc, const std::string& line) {
    // There is one more stop than characters: 0 before the first and the full width after the
    // last, so back() is valid even for an empty line. Each prefix is measured whole, the same way
    // Paint places the caret.
    std::vector<int> stops(line.size() + 1, 0);
    for (size_t i = 1; i <= line.size(); ++i)
        stops[i] = TextWidth(dc, line, i);
    return stops;
}

size_t NearestStop(const std::vector<int>& stops, int x) {
    // Ties stay with the left stop because the comparison is strict. With stops 0, 8 and 16, x =
    // 12 gives index 1 and x = 13 gives 2; an x outside the line gives its nearer end.
    size_t best = 0;
    for (size_t i = 1; i < stops.size(); ++i)
        if (std::abs(stops[i] - x) < std::abs(stops[best] - x)) best = i;
    return best;
}

// Where the single line starts inside the client area (alignment and scroll).
int LineOrigin(HWND hwnd, const RECT& client, int text_width) {
    const EditState& state = Edits().Of(hwnd);
    // Alignment counts only while the text is narrower than the room; longer text is placed by
    // scroll_x. For a client from 0 to 104 the room is 100, and text 40 wide starts at 62 when
    // right-aligned, 32 when centred and 2 when neither applies and nothing is scrolled.
    int room = client.right - client.left - 2 * kMargin;
    DWORD align = StyleOf(hwnd) & (ES_CENTER | ES_RIGHT);
    if (!IsMultiline(hwnd) && text_width < room) {
        if (align == ES_RIGHT) return client.left + kMargin + room - text_width;
        if (align == ES_CENTER) return client.left + kMargin + (room - text_width) / 2;
    }
    return client.left + kMargin - state.scroll_x;
}

// Keeps the caret inside the visible part.
void ScrollToCaret(HWND hwnd) {
    EditState& state = Edits().Of(hwnd);
    RECT client = ClientRectOf(hwnd);
    HDC dc = GetDC(hwnd);
    if (dc == nullptr) return;
    int line_height = LineHeight(hwnd, dc);
    if (IsMultiline(hwnd)) {
        size_t line = state.buffer.LineOf(state.buffer.Caret());
        size_t rows =
            static_cast<size_t>(std::max<LONG>(1, (client.bottom - client.top) / line_height));
        if (line < state.first_line) state.first_line = line;
        if (line >= state.first_line + rows) state.first_line = line - rows + 1;
    } else {
        std::string shown = Shown(hwnd, state.buffer.Text());
        int caret_x = TextWidth(dc, shown, state.buffer.Caret());
        int room = std::max<int>(1, client.right - client.left - 2 * kMargin);
        // Going right, the caret ends at the right edge: caret_x 130 in a room of 100 sets
        // scroll_x to 30. Going left past the edge, a third of the room stays before the caret:
        // caret_x 60 with scroll_x 80 gives 27.
        if (caret_x - state.scroll_x > room) state.scroll_x = caret_x - room;
        if (caret_x < state.scroll_x) state.scroll_x = std::max(0, caret_x - room / 3);
        int full = TextWidth(dc, shown, shown.size());
        // Text that fits again, for example after a deletion, must not stay shifted.
        if (full <= room) state.scroll_x = 0;
    }
    ReleaseDC(hwnd, dc);
}

size_t PositionAt(HWND hwnd, int x, int y) {
    EditState& state = Edits().Of(hwnd);
    RECT client = ClientRectOf(hwnd);
    HDC dc = GetDC(hwnd);
    // Without a DC nothing can be measured, so the answer is the current caret position.
    if (dc == nullptr) return state.buffer.Caret();
    int line_height = LineHeight(hwnd, dc);
    size_t line_start = 0;
    std::string line = Shown(hwnd, state.buffer.Text());
    if (IsMultiline(hwnd)) {
        size_t row =
            state.first_line + static_cast<size_t>(std::max(0, (y - client.top) / line_height));
        // A click below the last line counts for the last line. LineCount() must be at least 1
        // here, since 0 - 1 would wrap to a huge row.
        row = std::min(row, state.buffer.LineCount() - 1);
        line_start = state.buffer.StartOfLine(row);
        line =
            state.buffer.Text().substr(line_start, state.buffer.LineEnd(line_start) - line_start);
    }
    std::vector<int> stops = CaretStops(dc, line);
    int origin = LineOrigin(hwnd, client, stops.back());
    ReleaseDC(hwnd, dc);
    return line_start + NearestStop(stops, x - origin);
}

// ---- Painting ----

void PaintLine(HDC dc, const std::string& line, int x, int y, size_t line_start, size_t select_from,
               size_t select_to, int line_height, COLORREF text_colour) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text_colour);
    TextOutA(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    // Cuts the selection to this line and makes it relative to the line's start. A line at offset
    // 10 with 5 characters and a selection from 12 to 30 gives 2 and 5; a selection elsewhere
    // gives equal ends, and no highlight is drawn.
    size_t from = std::clamp(select_from, line_start, line_start + line.size()) - line_start;
    size_t to = std::clamp(select_to, line_start, line_start + line.size()) - line_start;
    if (from >= to) return;
    int left = x + TextWidth(dc, line, from), right = x + TextWidth(dc, line, to);
    FillSolid(dc, RECT{left, y, right, y + line_height}, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    std::string part = line.substr(from, to - from);
    TextOutA(dc, left, y, part.c_str(), static_cast<int>(part.size()));
}

// The caret is a one-pixel bar drawn along with the text, so moving it needs a repaint.
void PaintCaret(HDC dc, int x, int y, int line_height) {
    FillSolid(dc, RECT{x, y, x + 1, y + line_height}, GetSysColor(COLOR_WINDOWTEXT));
}

void Paint(HWND hwnd, HDC dc) {
    EditState& state = Edits().Of(hwnd);
    RECT client = ClientRectOf(hwnd);
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    bool plain = enabled && !IsReadOnly(hwnd);
    HBRUSH background = ControlColours(hwnd, dc, plain ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                       plain ? COLOR_WINDOW : COLOR_BTNFACE, COLOR_WINDOWTEXT);
    // Read after ControlColours, since whoever answers a WM_CTLCOLOR message may set the text
    // colour in the DC. Grey overrides it for a disabled field.
    COLORREF text_colour = enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    FillWithBrush(dc, client, background);
    SelectControlFont(hwnd, dc);
    int line_height = LineHeight(hwnd, dc);
    bool focused = HasFocus(hwnd);
    bool show_selection = focused || (StyleOf(hwnd) & ES_NOHIDESEL);
    // Equal ends make PaintLine skip the highlight, which hides the selection of a field without
    // focus unless ES_NOHIDESEL is set.
    size_t from = show_selection ? state.buffer.SelectionStart() : 0;
    size_t to = show_selection ? state.buffer.SelectionEnd() : 0;
    const std::string& text = state.buffer.Text();
    if (IsMultiline(hwnd)) {
        for (size_t row = state.first_line; row < state.buffer.LineCount(); ++row) {
            int y = client.top + static_cast<int>(row - state.first_line) * line_height;
            if (y >= client.bottom) break;
            size_t start = state.buffer.StartOfLine(row);
            std::string line = text.substr(start, state.buffer.LineEnd(start) - start);
            PaintLine(dc, line, client.left + kMargin, y, start, from, to, line_height,
                      text_colour);
            if (focused && state.buffer.LineOf(state.buffer.Caret()) == row)
                PaintCaret(
                    dc, client.left + kMargin + TextWidth(dc, line, state.buffer.Caret() - start),
                    y, line_height);
        }
    } else {
        std::string shown = Shown(hwnd, text);
        int y = client.top + std::max<int>(0, (client.bottom - client.top - line_height) / 2);
        int x = LineOrigin(hwnd, client, TextWidth(dc, shown, shown.size()));
        PaintLine(dc, shown, x, y, 0, from, to, line_height, text_colour);
        if (focused) PaintCaret(dc, x + TextWidth(dc, shown, state.buffer.Caret()), y, line_height);
    }
}

// ---- Changes ----

void Refresh(HWND hwnd) {
    // Scrolling comes first so that the repaint uses the new position. FALSE skips erasing, as
    // Paint fills the whole client area itself.
    ScrollToCaret(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void KeepWindowText(HWND hwnd) {
    // Calls DefWindowProcA directly: a WM_SETTEXT sent to the window would come back to SetText,
    // which resets the scroll position and the modified flag and calls this function again.
    DefWindowProcA(hwnd, WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(Edits().Of(hwnd).buffer.Text().c_str()));
}

// The flag, the window text and the scrolling are settled before the parent is told, so an
// EN_CHANGE handler that reads the field gets the new text.
void Changed(HWND hwnd) {
    Edits().Of(hwnd).modified = true;
    KeepWindowText(hwnd);
    Refresh(hwnd);
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}

std::string Cased(HWND hwnd, std::string text) {
    DWORD style = StyleOf(hwnd);
    for (char& c : text) {
        // With both styles set, the lower-case step runs last and wins. The cast to unsigned char
        // is needed because toupper and tolower are undefined for negative values other than EOF.
        if (style & ES_UPPERCASE)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (style & ES_LOWERCASE)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Inserts typed or pasted text; a single-line field keeps only the first line.
void InsertText(HWND hwnd, std::string text) {
    // Does not test ES_READONLY or ES_NUMBER: TypeCharacter and Paste do so before calling, while
    // EM_REPLACESEL comes straight here, so a program can fill a read-only field.
    EditState& state = Edits().Of(hwnd);
    if (!IsMultiline(hwnd)) {
        size_t stop = text.find_first_of("\r\n");
        if (stop != std::string::npos) text.resize(stop);
    }
    bool complete = state.buffer.Replace(Cased(hwnd, text));
    Changed(hwnd);
    if (!complete) NotifyParent(hwnd, EN_MAXTEXT);
}

void TypeCharacter(HWND hwnd, char c) {
    if (IsReadOnly(hwnd)) return;
    if ((StyleOf(hwnd) & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(c))) {
        MessageBeep(0);
        return;
    }
    EditState& state = Edits().Of(hwnd);
    // A full field refuses the key before anything changes, so no EN_CHANGE is sent. A selection
    // lets the key through, because replacing it makes room.
    if (!state.buffer.HasSelection() && state.buffer.Text().size() >= state.buffer.Limit()) {
        NotifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    InsertText(hwnd, std::string(1, c));
}

void Copy(HWND hwnd) {
    EditState& state = Edits().Of(hwnd);
    if (!state.buffer.HasSelection() || (StyleOf(hwnd) & ES_PASSWORD)) return;
    PutClipboardText(hwnd, state.buffer.Selected());
}

void Cut(HWND hwnd) {
    EditState& state = Edits().Of(hwnd);
    if (IsReadOnly(hwnd) || !state.buffer.HasSelection()) return;
    Copy(hwnd);
    state.buffer.Replace("");
    Changed(hwnd);
}

void Paste(HWND hwnd) {
    if (IsReadOnly(hwnd)) return;
    std::string text;
    if (!TakeClipboardText(hwnd, text)) return;
    if (StyleOf(hwnd) & ES_NUMBER) {
        // One other character refuses the whole paste: "12a" inserts nothing rather than "12".
        bool digits = std::all_of(text.begin(), text.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
        if (!digits) {
            MessageBeep(0);
            return;
        }
    }
    InsertText(hwnd, text);
}

void Erase(HWND hwnd, bool forward) {
    if (IsReadOnly(hwnd)) return;
    EditState& state = Edits().Of(hwnd);
    bool changed = forward ? state.buffer.DeleteForward() : state.buffer.DeleteBackward();
    // When nothing was deleted, the field is not marked modified and the parent hears nothing.
    if (changed) Changed(hwnd);
}

// Keys that move or edit; answers whether the key was ours.
bool HandleKey(HWND hwnd, WPARAM vk) {
    EditState& state = Edits().Of(hwnd);
    bool shift = KeyDown(VK_SHIFT), control = KeyDown(VK_CONTROL);
    EditBuffer& buffer = state.buffer;
    // Cases that break end in the Refresh below; Delete and Insert return early, because Changed
    // already refreshes when they alter the text.
    switch (vk) {
        case VK_LEFT:
            buffer.Left(shift);
            break;
        case VK_RIGHT:
            buffer.Right(shift);
            break;
        case VK_UP:
            if (IsMultiline(hwnd))
                buffer.LineUp(shift);
            else
                buffer.Left(shift);
            break;
        case VK_DOWN:
            if (IsMultiline(hwnd))
                buffer.LineDown(shift);
            else
                buffer.Right(shift);
            break;
        case VK_HOME:
            if (control)
                buffer.MoveCaret(0, shift);
            else
                buffer.Home(shift);
            break;
        case VK_END:
            if (control)
                buffer.MoveCaret(buffer.Text().size(), shift);
            else
                buffer.End(shift);
            break;
        case VK_DELETE:
            if (shift)
                Cut(hwnd);
            else
                Erase(hwnd, true);
            return true;
        case VK_INSERT:
            if (control)
                Copy(hwnd);
            else if (shift)
                Paste(hwnd);
            return true;
        default:
            if (!control) return false;
            if (vk == 'C')
                Copy(hwnd);
            else if (vk == 'X')
                Cut(hwnd);
            else if (vk == 'V')
                Paste(hwnd);
            else if (vk == 'A')
                buffer.SelectAll();
            else
                return false;
            break;
    }
    Refresh(hwnd);
    return true;
}

void HandleChar(HWND hwnd, WPARAM wparam) {
    // Characters from 0x80 up are negative where char is signed, so the test for printable ones
    // casts to unsigned char first. Backspace is handled here as a character, while Delete is
    // handled as a key.
    char c = static_cast<char>(wparam & 0xFF);
    if (c == '\b') {
        Erase(hwnd, false);
    } else if (c == '\r') {
        // A line break is stored as the pair CR LF; Enter in a single-line field inserts nothing.
        if (IsMultiline(hwnd) && !IsReadOnly(hwnd)) InsertText(hwnd, "\r\n");
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
        TypeCharacter(hwnd, c);
    }
    // Other control characters (Ctrl+letters) were handled as keys.
}

// ---- Messages ----

LRESULT GetSelection(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    const EditBuffer& buffer = Edits().Of(hwnd).buffer;
    DWORD start = static_cast<DWORD>(buffer.SelectionStart());
    DWORD end = static_cast<DWORD>(buffer.SelectionEnd());
    if (wparam != 0) *reinterpret_cast<DWORD*>(wparam) = start;
    if (lparam != 0) *reinterpret_cast<DWORD*>(lparam) = end;
    // The return value has 16 bits for each end: a selection from 3 to 8 packs to 0x00080003.
    // Larger offsets answer -1 and are available only through the two pointers, which get 32 bits
    // each.
    if (start > 0xFFFF || end > 0xFFFF) return -1;
    return static_cast<LRESULT>(
        static_cast<DWORD>(MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end))));
}

// Serves a program that sets the text, so modified is cleared, and Changed is not used because it
// would set that flag. A null pointer counts as empty text. Only a single-line field tells the
// parent.
LRESULT SetText(HWND hwnd, LPARAM lparam) {
    EditState& state = Edits().Of(hwnd);
    const char* text = reinterpret_cast<const char*>(lparam);
    state.buffer.SetText(text != nullptr ? text : "");
    state.scroll_x = 0;
    state.first_line = 0;
    state.modified = false;
    KeepWindowText(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
    if (!IsMultiline(hwnd)) {
        NotifyParent(hwnd, EN_UPDATE);
        NotifyParent(hwnd, EN_CHANGE);
    }
    return TRUE;
}

LRESULT GetText(HWND hwnd, WPARAM size, LPARAM lparam) {
    const std::string& text = Edits().Of(hwnd).buffer.Text();
    char* out = reinterpret_cast<char*>(lparam);
    if (out == nullptr || size == 0) return 0;
    // size counts the terminator: with size 4, "hello" is cut to "hel" and 3 is returned.
    size_t copied = std::min<size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), copied);
    out[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

LRESULT GetLine(HWND hwnd, WPARAM line, LPARAM lparam) {
    const EditBuffer& buffer = Edits().Of(hwnd).buffer;
    char* out = reinterpret_cast<char*>(lparam);
    if (out == nullptr || line >= buffer.LineCount()) return 0;
    WORD room = 0;
    std::memcpy(&room, out, sizeof room);  // the buffer's first word holds its size
    size_t start = buffer.StartOfLine(line);
    size_t length = std::min<size_t>(buffer.LineEnd(start) - start, room);
    std::memcpy(out, buffer.Text().data() + start, length);
    return static_cast<LRESULT>(length);  // not terminated, as the system does
}

void MouseDown(HWND hwnd, LPARAM lparam, bool double_click) {
    EditState& state = Edits().Of(hwnd);
    if (!HasFocus(hwnd)) SetFocus(hwnd);
    size_t position = PositionAt(hwnd, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    if (double_click)
        state.buffer.SelectWordAt(position);
    else
        state.buffer.MoveCaret(position, KeyDown(VK_SHIFT));
    // A double click does not start tracking, so a small mouse move cannot undo the word
    // selection. The capture keeps moves coming when a drag leaves the window.
    state.tracking = !double_click;
    if (state.tracking) SetCapture(hwnd);
    Refresh(hwnd);
}

void MouseMove(HWND hwnd, LPARAM lparam) {
    EditState& state = Edits().Of(hwnd);
    if (!state.tracking) return;
    state.buffer.MoveCaret(PositionAt(hwnd, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)), true);
    Refresh(hwnd);
}

void MouseUp(HWND hwnd) {
    EditState& state = Edits().Of(hwnd);
    if (!state.tracking) return;
    // Cleared before the release, which itself sends WM_CAPTURECHANGED. The check below spares a
    // capture that another window holds.
    state.tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

LRESULT DialogCode(HWND hwnd) {
    // IsDialogMessageA acts on these flags: arrows stay in the field, and DLGC_HASSETSEL makes Tab
    // select its text. DLGC_WANTALLKEYS is the same bit as DLGC_WANTMESSAGE, so in a multi-line
    // field Enter makes a new line instead of pressing the default button.
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (IsMultiline(hwnd)) code |= DLGC_WANTALLKEYS;
    return code;
}

LRESULT Create(HWND hwnd, LPARAM lparam) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    EditState& state = Edits().Of(hwnd);
    // The initial text is set without notifying the parent and leaves modified false.
    if (create != nullptr && create->lpszName != nullptr) state.buffer.SetText(create->lpszName);
    KeepWindowText(hwnd);
    return 0;
}

LRESULT EditMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    EditState& state = Edits().Of(hwnd);
    switch (message) {
        case EM_GETSEL:
            return GetSelection(hwnd, wparam, lparam);
        case EM_SETSEL:
            // Going through int keeps -1 negative, whether it was sent as 32 or 64 bits.
            state.buffer.SetSelection(static_cast<long>(static_cast<int>(wparam)),
                                      static_cast<long>(static_cast<int>(lparam)));
            Refresh(hwnd);
            return 0;
        case EM_REPLACESEL:
            if (lparam != 0) InsertText(hwnd, reinterpret_cast<const char*>(lparam));
            return 0;
        case EM_LIMITTEXT:
            state.buffer.SetLimit(static_cast<size_t>(wparam));
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(state.buffer.Limit());
        case EM_GETMODIFY:
            return state.modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            state.modified = wparam != 0;
            return 0;
        case EM_SETREADONLY: {
            DWORD style = StyleOf(hwnd);
            style = wparam ? (style | ES_READONLY) : (style & ~ES_READONLY);
            SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        case EM_SETPASSWORDCHAR: {
            state.password = static_cast<char>(wparam);
            DWORD style = StyleOf(hwnd);
            // A character of 0 turns masking off, and the text is shown as it is.
            style = wparam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD);
            SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case EM_GETPASSWORDCHAR:
            return (StyleOf(hwnd) & ES_PASSWORD) ? static_cast<unsigned char>(state.password) : 0;
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(state.buffer.LineCount());
        case EM_LINEINDEX: {
            // A negative line number asks for the line holding the caret.
            size_t line = static_cast<int>(wparam) < 0 ? state.buffer.LineOf(state.buffer.Caret())
                                                       : static_cast<size_t>(wparam);
            if (line >= state.buffer.LineCount()) return -1;
            return static_cast<LRESULT>(state.buffer.StartOfLine(line));
        }
        case EM_LINELENGTH: {
            // wparam is a character offset, not a line number; an offset past the end is taken as
            // the end.
            size_t start = state.buffer.LineStart(
                std::min(static_cast<size_t>(wparam), state.buffer.Text().size()));
            return static_cast<LRESULT>(state.buffer.LineEnd(start) - start);
        }
        case EM_LINEFROMCHAR:
            return static_cast<LRESULT>(state.buffer.LineOf(
                static_cast<int>(wparam) < 0 ? state.buffer.Caret() : static_cast<size_t>(wparam)));
        case EM_GETLINE:
            return GetLine(hwnd, wparam, lparam);
        case EM_SCROLLCARET:
            Refresh(hwnd);
            return TRUE;
        // No undo history is kept, so both messages answer that nothing was undone.
        case EM_CANUNDO:
        case EM_UNDO:
            return FALSE;
        case EM_EMPTYUNDOBUFFER:
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

void Forget(HWND hwnd) {
    Edits().Forget(hwnd);
}

ControlAnswer EditWindowMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            return Create(hwnd, lparam);
        case WM_SETTEXT:
            return SetText(hwnd, lparam);
        case WM_GETTEXT:
            return GetText(hwnd, wparam, lparam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(Edits().Of(hwnd).buffer.Text().size());
        case WM_CHAR:
            HandleChar(hwnd, wparam);
            return 0;
        case WM_KEYDOWN:
            if (HandleKey(hwnd, wparam)) return 0;
            return kPassOn;
        case WM_LBUTTONDOWN:
            MouseDown(hwnd, lparam, false);
            return 0;
        case WM_LBUTTONDBLCLK:
            MouseDown(hwnd, lparam, true);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(hwnd, lparam);
            return 0;
        case WM_LBUTTONUP:
            MouseUp(hwnd);
            return 0;
        case WM_CAPTURECHANGED:
            // Another window can take the capture during a drag, and then the button release may
            // never arrive here.
            Edits().Of(hwnd).tracking = false;
            return 0;
        case WM_SETFOCUS:
            // The caret and the selection are drawn depending on the focus, so gaining it needs a
            // repaint, as does losing it.
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lparam) != HTCLIENT) return kPassOn;
            SetCursor(LoadCursorA(nullptr, IDC_IBEAM));
            return TRUE;
        default:
            // Only the range of edit messages goes on; EditMessage hands those it does not know to
            // DefWindowProcA.
            if (message >= EM_GETSEL && message <= EM_GETLIMITTEXT)
                return EditMessage(hwnd, message, wparam, lparam);
            return kPassOn;
    }
}

constexpr ControlKind kEdit{
    .forget = Forget, .paint = Paint, .dialog_code = DialogCode, .handle = EditWindowMessage};

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ControlProcedure(kEdit, hwnd, message, wparam, lparam);
}

}  // namespace win
