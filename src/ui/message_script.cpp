/*
 * Builds the script text of a message box and works out what a command does to the finished box.
 * BuildMessageScript makes the parts before and after the message first, then fits the message
 * into the length they leave. User text passes through FittedText and ScriptSafeText, so its
 * braces cannot upset the items around it. For the way back, ResolveBoxCommand picks the closing
 * id and BoxResult turns an id into the system's value.
 */
#include "ui/message_script.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace pw::ui {

namespace {

// Indexed by the MB_ button value, from MB_OK = 0 to MB_RETRYCANCEL = 5, so the order must not
// change.
constexpr const char* kButtonSets[] = {
    "{OK}",      "{OK}{CANCEL}",    "{ABORT}{RETRY}{IGNORE}", "{YES}{NO}{CANCEL}",
    "{YES}{NO}", "{RETRY}{CANCEL}",
};

const char* IconItem(unsigned flags) {
    switch (flags & win::MB_ICONMASK) {
        case win::MB_ICONHAND:
            return "{ICON_STOP}";
        case win::MB_ICONQUESTION:
            return "{ICON_QUESTION}";
        case win::MB_ICONEXCLAMATION:
            return "{ICON_EXCLAMATION}";
        case win::MB_ICONASTERISK:
            return "{ICON_INFORMATION}";
        default:
            return nullptr;
    }
}

constexpr const char* kEllipsis = "...";
// A title longer than this is shortened: no window shows more of it.
constexpr int kMaxTitleLength = 1024;

// The text cut so that the script keeps within its limit; room is what is left for it.
VString FittedText(const char* text, int room) {
    const int length = static_cast<int>(std::strlen(text));
    if (length <= room) return ScriptSafeText(text);
    // With room 10, a text of 20 characters keeps 7 and gets the three dots; a room below 3 leaves
    // just the dots.
    const int kept = std::max(0, room - static_cast<int>(std::strlen(kEllipsis)));
    VString cut(std::string(text, kept).c_str());
    cut.Append(kEllipsis);
    // Braces are balanced after the cut, which may have removed a closing one. Each is replaced by
    // one character, so the length still fits.
    return ScriptSafeText(cut);
}

}  // namespace

VString ScriptSafeText(const char* text) {
    VString safe(text ? text : "");
    char* chars = safe.Buffer();
    // Positions of the opening braces not yet closed. In "a}b{c{d}" the first brace finds none
    // open and the one at 3 is left over, which gives "a)b(c{d}".
    std::vector<int> open;
    for (int i = 0; i < safe.Length(); ++i) {
        if (chars[i] == '{') {
            open.push_back(i);
        } else if (chars[i] == '}') {
            if (open.empty()) {
                chars[i] = ')';
            } else {
                open.pop_back();
            }
        }
    }
    for (int at : open)
        chars[at] = '(';
    return safe;
}

const char* MessageButtons(unsigned flags) {
    const unsigned set = flags & win::MB_TYPEMASK;
    // Values 6 to 15 have no set and get the OK button alone.
    return set < std::size(kButtonSets) ? kButtonSets[set] : kButtonSets[0];
}

VString BuildMessageScript(const char* text, const char* title, unsigned flags, const char* extra) {
    const bool extraBefore = extra && extra[0] == '<';
    if (extraBefore) ++extra;
    VString head("{TIT:");
    head.Append(FittedText(title ? title : "", kMaxTitleLength));
    head.Append("}{+0,6}");
    // Some bit above the button bits is set; a value IconItem does not know adds neither icon nor
    // tab.
    if ((flags & 0xFF) > 15) {
        if (const char* icon = IconItem(flags)) {
            head.Append(icon);
            head.Append("{+8,+0}{SETTAB1}{TAB1}");
        }
    }
    head.Append("{STRM:");
    // Opens with the brace that closes the STRM item begun at the end of head.
    VString tail("}{LIN}{TAB0}{+0,+16}");
    if (extraBefore) tail.Append(extra);
    tail.Append("{btns");
    tail.Append(MessageButtons(flags));
    tail.Append("}");
    if (extra && !extraBefore) tail.Append(extra);

    VString script(head);
    script.Append(FittedText(text ? text : "", kMaxScriptLength - head.Length() - tail.Length()));
    script.Append(tail);
    return script;
}

BoxCommand ResolveBoxCommand(int id, const DialogLayout& layout) {
    // Done first so that closing the window follows the Cancel rule below: in a Yes/No box 13
    // becomes 2 and then No.
    if (id == kBoxCloseWindow) id = kBoxCancel;
    const LayoutElement* control = layout.FindId(id);
    if (!control && id == kBoxOk) {
        // The order decides: Enter in an Abort/Retry/Ignore box means Abort, not Retry.
        for (int instead : {kBoxYes, kBoxAbort, kBoxRetry}) {
            if (layout.FindId(instead)) return BoxCommand{true, instead};
        }
    }
    if (!control && id == kBoxCancel && layout.FindId(kBoxNo)) return BoxCommand{true, kBoxNo};
    // Fields and labels send their notifications as commands; check boxes keep their clicks.
    if (control && control->kind == ElementKind::kControl &&
        control->control != ControlKind::kButton) {
        return BoxCommand{false, id};
    }
    // An id without a control also closes the box, as Escape does with 2 when there is neither
    // Cancel nor No.
    return BoxCommand{true, id};
}

int BoxResult(int id) {
    switch (id) {
        case kBoxYes:
            return win::IDYES;
        case kBoxNo:
            return win::IDNO;
        case kBoxAbort:
            return win::IDABORT;
        case kBoxRetry:
            return win::IDRETRY;
        case kBoxIgnore:
            return win::IDIGNORE;
        default:
            return id;
    }
}

}  // namespace pw::ui
