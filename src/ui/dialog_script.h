// The layout script of message and dialog boxes: a string of brace-enclosed items that
// place texts, icons, input fields, check boxes, buttons and a row of standard buttons on
// a grid that advances like a typewriter, for example
//
//   {TIT:Question}{ICON_QUESTION}{+8,+0}{SETTAB1}{TAB1}{STRM:Go on?}{LIN}{btns{YES}{NO}}
//
// ParseDialogScript turns the text into a list of items; DialogLayout (dialog_layout.h)
// places them. Keywords are compared without regard to case; only blanks may stand
// between items, and an item keeps its inner braces verbatim.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/status.h"
#include "foundation/vstring.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

enum class ScriptItemKind : std::uint8_t {
    kSetTab,          // {SETTAB n}: tab stop n (and every missing one below) at x
    kTab,             // {TAB n}: x := tab stop n, when defined
    kCentre,          // {CENTER} / {CENTER-}: texts centred or not
    kThin,            // {THIN} / {THIN-}: texts in the normal font or the box font
    kText,            // {STR:text}, {IDS(n)}: a one-line text
    kMultiText,       // {STRM:text}: a text wrapped at word boundaries when it is wide
    kIcon,            // {ICON_name}: a system icon
    kTitle,           // {TIT:text}: the window title
    kMove,            // {x,dy} or {+dx,dy}: moves the cursor
    kNewLine,         // {LIN}
    kButtonRow,       // {BTNS{OK}{CANCEL}...}: the row of standard buttons
    kControl,         // {INP:...}, {STATIC:...}, {CHECK:...}, {BUTTON:...}
    kCentreControls,  // {CENTERCTLS}: the free-form controls of the line centred in the box
};

enum class ScriptIcon : std::uint8_t { kStop, kQuestion, kExclamation, kInformation };

enum class ControlKind : std::uint8_t { kInput, kStatic, kCheck, kButton };

// The ids the standard buttons and the box's commands use.
inline constexpr int kBoxOk = 1;
inline constexpr int kBoxCancel = 2;
inline constexpr int kBoxYes = 3;
inline constexpr int kBoxNo = 4;
inline constexpr int kBoxCloseWindow = 13;
inline constexpr int kBoxAbort = 20;
inline constexpr int kBoxRetry = 21;
inline constexpr int kBoxIgnore = 22;
inline constexpr int kBoxAbout = 114;
inline constexpr int kBoxHelp = 119;
inline constexpr int kFirstFreeControlId = 1000;

// One word of a button row: its id and the word as written, the caption shown when the
// dictionary has none for the id.
struct StandardButton {
    int id;
    VString word;
};

// A free-form control: {INP:caption-or-width,/field/field...}.
struct ControlRequest {
    ControlKind kind = ControlKind::kStatic;
    int id = 0;
    VString caption;    // the control's text (the edit's initial text)
    int width = 0;      // 0: the natural width
    int height = 0;     // "sy:" n; 0: the natural height
    int limitText = 0;  // "limittext:" n; 0: no limit
};

struct ScriptItem {
    ScriptItemKind kind;
    int offset = 0;  // where the item starts in the script, for error messages
    int number = 0;  // tab stop of kSetTab and kTab
    bool on = true;  // kCentre, kThin: on, or off with a trailing minus sign
    ScriptIcon icon = ScriptIcon::kStop;
    bool relativeX = false;  // kMove: x moves by dx instead of becoming it
    int dx = 0;
    int dy = 0;
    VString text;  // kText, kMultiText, kTitle
    std::vector<StandardButton> buttons;
    ControlRequest control;
};

struct DialogScript {
    std::vector<ScriptItem> items;
    int freeControlCount = 0;  // free-form controls numbered from 1000
};

// The longest script a box takes (the longest text a VString holds).
inline constexpr int kMaxScriptLength = VString::kMaxLength;

// The highest tab stop number.
inline constexpr int kMaxTabStop = 31;

// Parses the script into out (emptied first). A null script is an empty one. Text outside
// braces, an unclosed or unopened brace, an item or button word that matches nothing, a
// malformed number or field list, or a script longer than kMaxScriptLength fail with
// kStatusBadScript and a detail naming the place; out then holds the items understood.
// Dictionary texts ({IDS(n)}) are looked up now; a missing one reads "#1,n".
Status ParseDialogScript(const char* script, DialogScript& out);

}  // namespace pw::ui
