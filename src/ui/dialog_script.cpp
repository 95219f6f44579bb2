/*
 * Turns the script string into the item list in one pass from left to right. ParseDialogScript
 * empties the result, checks the length and starts ScriptParser, whose Run cuts out one
 * brace-balanced item at a time. ParseItem picks the handler by the leading keyword and appends
 * the item once it is fully parsed; the first fault ends the pass. The parsing helpers work on
 * views into the script rather than on copies, which lets a fault name its offset.
 */
#include "ui/dialog_script.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <string_view>

#include "foundation/field_list.h"
#include "foundation/format.h"
#include "foundation/status_codes.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

constexpr int kExcerptLength = 40;
// Upper limit of the numbers TakeNumber reads. Tested after each digit, it keeps the running value
// at or below 327679, so the int cannot overflow.
constexpr int kMaxNumber = 32767;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A view into the script has no terminating zero of its own, so the characters go through a
// std::string to get one.
VString ToVString(std::string_view text) {
    return VString(std::string(text).c_str());
}

// The text starts with the keyword (any case); on success the keyword is cut off.
bool TakeKeyword(std::string_view& text, const char* keyword) {
    const std::size_t length = std::strlen(keyword);
    // The length is tested first because strncasecmp could otherwise read past the end of the
    // view. On failure the view is untouched, so callers can try one keyword after another on it.
    if (text.size() < length || strncasecmp(text.data(), keyword, length) != 0) return false;
    text.remove_prefix(length);
    return true;
}

bool EqualsWord(std::string_view text, const char* word) {
    return text.size() == std::strlen(word) && strncasecmp(text.data(), word, text.size()) == 0;
}

// An optional sign and up to five digits not above kMaxNumber; signed tells whether a
// sign was written.
bool TakeNumber(std::string_view& text, int& value, bool* hadSign = nullptr) {
    bool negative = false;
    bool sign = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        sign = true;
        text.remove_prefix(1);
    }
    // A sign alone is no number. After this or the range failure the view may already have lost
    // characters, while value is not written.
    if (text.empty() || !IsDigit(text.front())) return false;
    int number = 0;
    while (!text.empty() && IsDigit(text.front())) {
        number = number * 10 + (text.front() - '0');
        if (number > kMaxNumber) return false;
        text.remove_prefix(1);
    }
    value = negative ? -number : number;
    if (hadSign) *hadSign = sign;
    return true;
}

// The whole text is one number without sign.
bool WholeNumber(std::string_view text, int& value) {
    // A leading sign is refused here because TakeNumber would accept it. " 12 " gives 12; "12a"
    // gives false although value is then 12, so value means nothing after a failure.
    text = Trim(text);
    if (text.empty() || !IsDigit(text.front())) return false;
    return TakeNumber(text, value) && text.empty();
}

// Where the brace that closes the one at open lies, or npos.
std::size_t MatchingBrace(std::string_view script, std::size_t open) {
    // In "{btns{YES}{NO}}" the depth runs 1, 2, 1, 2, 1, 0, so the inner braces are passed over
    // and the answer is 14, the last one.
    int depth = 0;
    for (std::size_t i = open; i < script.size(); ++i) {
        if (script[i] == '{') ++depth;
        if (script[i] == '}' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

struct ButtonWord {
    const char* word;
    int id;
};

constexpr ButtonWord kButtonWords[] = {
    {"ok", kBoxOk}, {"cancel", kBoxCancel}, {"help", kBoxHelp},   {"yes", kBoxYes},
    {"no", kBoxNo}, {"abort", kBoxAbort},   {"retry", kBoxRetry}, {"ignore", kBoxIgnore},
};

struct IconName {
    const char* name;
    ScriptIcon icon;
};

constexpr IconName kIconNames[] = {
    {"stop", ScriptIcon::kStop},
    {"question", ScriptIcon::kQuestion},
    {"exclamation", ScriptIcon::kExclamation},
    {"information", ScriptIcon::kInformation},
};

struct ControlKeyword {
    const char* keyword;
    ControlKind kind;
};

constexpr ControlKeyword kControlKeywords[] = {
    {"inp:", ControlKind::kInput},
    {"static:", ControlKind::kStatic},
    {"check:", ControlKind::kCheck},
    {"button:", ControlKind::kButton},
};

// Holds only a view of the script and a reference to the result, so both must outlive it.
class ScriptParser {
  public:
    ScriptParser(std::string_view script, DialogScript& out) : script_(script), out_(out) {}

    Status Run();

  private:
    Status Fault(const char* what, std::size_t at) const;
    Status ParseItem(std::string_view content, std::size_t at);
    bool ParseKeywordItem(std::string_view content, ScriptItem& item);
    bool ParseSwitch(std::string_view content, const char* word, ScriptItemKind kind,
                     ScriptItem& item);
    bool ParseTextItem(std::string_view content, ScriptItem& item);
    bool ParseIcon(std::string_view name, ScriptItem& item);
    bool ParseMove(std::string_view content, ScriptItem& item);
    Status ParseButtonRow(std::string_view words, ScriptItem& item);
    Status ParseControl(std::string_view rest, ControlKind kind, std::size_t at, ScriptItem& item);
    Status ParseControlFields(std::string_view fields, std::size_t at, ControlRequest& control);

    std::string_view script_;
    DialogScript& out_;
};

Status ScriptParser::Fault(const char* what, std::size_t at) const {
    const std::string excerpt(script_.substr(at, kExcerptLength));
    return Status(kStatusBadScript, Format("Box script: %s at %d: \"%s\"", what,
                                           static_cast<int>(at), excerpt.c_str()));
}

Status ScriptParser::Run() {
    std::size_t at = 0;
    while (true) {
        while (at < script_.size() && IsBlank(script_[at]))
            ++at;
        if (at >= script_.size()) return StatusOk;
        if (script_[at] == '}') return Fault("\"}\" without \"{\"", at);
        if (script_[at] != '{') return Fault("text outside braces", at);
        const std::size_t close = MatchingBrace(script_, at);
        if (close == std::string_view::npos) return Fault("\"{\" never closed", at);
        // The outer braces are cut off: for "{LIN}" at 0, close is 4 and the content is the 3
        // characters from 1. The offset handed on stays that of the opening brace.
        Status status = ParseItem(script_.substr(at + 1, close - at - 1), at);
        if (status.Failed()) return status;
        at = close + 1;
    }
}

// The control keyword the text starts with (cut off), or null.
const ControlKeyword* TakeControlKeyword(std::string_view& text) {
    for (const ControlKeyword& control : kControlKeywords) {
        if (TakeKeyword(text, control.keyword)) return &control;
    }
    return nullptr;
}

Status ScriptParser::ParseItem(std::string_view content, std::size_t at) {
    // Only the left side is trimmed, because trailing blanks belong to the text of items such as
    // {STR:...}.
    content = TrimLeft(content);
    ScriptItem item{};
    item.offset = static_cast<int>(at);
    std::string_view rest = content;
    // Keeps its default value when ParseKeywordItem succeeds, so the check below relies on a
    // default Status not counting as failed.
    Status status;
    if (TakeKeyword(rest, "btns")) {
        item.kind = ScriptItemKind::kButtonRow;
        status = ParseButtonRow(rest, item);
    } else if (const ControlKeyword* control = TakeControlKeyword(rest)) {
        item.kind = ScriptItemKind::kControl;
        status = ParseControl(rest, control->kind, at, item);
    } else if (!ParseKeywordItem(content, item)) {
        status = Fault("unknown or malformed item", at);
    }
    if (status.Failed()) return status;
    // Reached only by complete items, so after a fault the list ends with the item before it.
    out_.items.push_back(std::move(item));
    return StatusOk;
}

bool ScriptParser::ParseKeywordItem(std::string_view content, ScriptItem& item) {
    std::string_view rest = content;
    const std::string_view word = Trim(content);
    if (TakeKeyword(rest, "settab")) {
        item.kind = ScriptItemKind::kSetTab;
        // A stop above kMaxTabStop makes the item malformed; {TAB n} is held only to kMaxNumber.
        return WholeNumber(rest, item.number) && item.number <= kMaxTabStop;
    }
    if (TakeKeyword(rest, "tab")) {
        item.kind = ScriptItemKind::kTab;
        return WholeNumber(rest, item.number);
    }
    if (EqualsWord(word, "centerctls")) {
        item.kind = ScriptItemKind::kCentreControls;
        return true;
    }
    if (ParseSwitch(word, "center", ScriptItemKind::kCentre, item)) return true;
    if (ParseSwitch(word, "thin", ScriptItemKind::kThin, item)) return true;
    if (EqualsWord(word, "lin")) {
        item.kind = ScriptItemKind::kNewLine;
        return true;
    }
    if (TakeKeyword(rest, "icon_")) return ParseIcon(Trim(rest), item);
    if (ParseTextItem(content, item)) return true;
    // A move has no keyword to tell it by, so it is tried last and its failure is that of the
    // whole item.
    return ParseMove(word, item);
}

// {CENTER} gives on and {CENTER-} off. The minus must follow directly: {CENTER -} leaves " -",
// which matches neither form. The word is taken by value, so a failed try leaves the caller's copy
// whole for the next one.
bool ScriptParser::ParseSwitch(std::string_view word, const char* name, ScriptItemKind kind,
                               ScriptItem& item) {
    if (!TakeKeyword(word, name)) return false;
    if (!word.empty() && !EqualsWord(word, "-")) return false;
    item.kind = kind;
    item.on = word.empty();
    return true;
}

bool ScriptParser::ParseTextItem(std::string_view content, ScriptItem& item) {
    std::string_view rest = content;
    if (TakeKeyword(rest, "strm:")) {
        item.kind = ScriptItemKind::kMultiText;
    } else if (TakeKeyword(rest, "str:")) {
        item.kind = ScriptItemKind::kText;
    } else if (TakeKeyword(rest, "tit:")) {
        item.kind = ScriptItemKind::kTitle;
    } else if (TakeKeyword(rest, "ids(")) {
        rest = Trim(rest);
        if (!rest.empty() && rest.back() == ')') rest.remove_suffix(1);
        int id = 0;
        if (!WholeNumber(rest, id)) return false;
        item.kind = ScriptItemKind::kText;
        const char* text = Text(id);
        // The result of Text is dereferenced, so it has to be a string even for an unknown id; an
        // empty one counts as missing.
        item.text = *text ? VString(text) : Format("#1,%d", id);
        return true;
    } else {
        return false;
    }
    item.text = ToVString(rest);
    return true;
}

bool ScriptParser::ParseIcon(std::string_view name, ScriptItem& item) {
    for (const IconName& icon : kIconNames) {
        if (EqualsWord(name, icon.name)) {
            item.kind = ScriptItemKind::kIcon;
            item.icon = icon.icon;
            return true;
        }
    }
    return false;
}

// "x", "x,dy", "+dx", "+dx,dy" (a minus sign moves left).
bool ScriptParser::ParseMove(std::string_view text, ScriptItem& item) {
    item.kind = ScriptItemKind::kMove;
    // The sign of the first number chooses the mode: "+8,+0" sets relativeX with dx 8 and dy 0,
    // while "100,4" leaves it false with dx 100 and dy 4. A sign on dy affects only its value.
    if (!TakeNumber(text, item.dx, &item.relativeX)) return false;
    text = TrimLeft(text);
    if (text.empty()) return true;
    if (text.front() != ',') return false;
    text = TrimLeft(text.substr(1));
    return TakeNumber(text, item.dy) && Trim(text).empty();
}

Status ScriptParser::ParseButtonRow(std::string_view words, ScriptItem& item) {
    // The words are a view into script_, so the pointer difference is their offset there, and base
    // + i names the place of a word in a fault.
    const std::size_t base = static_cast<std::size_t>(words.data() - script_.data());
    std::size_t i = 0;
    while (true) {
        while (i < words.size() && IsBlank(words[i]))
            ++i;
        // {BTNS} without words succeeds with an empty list.
        if (i >= words.size()) return StatusOk;
        if (words[i] != '{') return Fault("button row without braced words", base + i);
        const std::size_t close = words.find('}', i);
        if (close == std::string_view::npos) return Fault("\"{\" never closed", base + i);
        const std::string_view word = Trim(words.substr(i + 1, close - i - 1));
        const ButtonWord* known = nullptr;
        for (const ButtonWord& b : kButtonWords) {
            if (EqualsWord(word, b.word)) known = &b;
        }
        if (!known) return Fault("unknown button word", base + i);
        item.buttons.push_back(StandardButton{known->id, ToVString(word)});
        i = close + 1;
    }
}

Status ScriptParser::ParseControl(std::string_view rest, ControlKind kind, std::size_t at,
                                  ScriptItem& item) {
    ControlRequest& control = item.control;
    control.kind = kind;
    // The caption ends at the first comma or slash and so can hold neither. "200,/limittext:5"
    // splits into the caption "200" and, once the comma is dropped, the fields "/limittext:5".
    const std::size_t end = rest.find_first_of(",/");
    const std::string_view caption = rest.substr(0, end);
    int width = 0;
    // A plain number is the width, not a text. 0 is the exception and becomes the caption "0",
    // since width 0 already stands for the natural width.
    if (WholeNumber(caption, width) && width != 0) {
        control.width = width;
    } else {
        control.caption = ToVString(caption);
    }
    std::string_view fields = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (!fields.empty() && fields.front() == ',') fields.remove_prefix(1);
    Status status = ParseControlFields(fields, at, control);
    if (status.Failed()) return status;
    // Must follow the field parsing, which may have set a fixed id. Only the other controls draw a
    // number: the first gets 1000, the next 1001, and one with /ok between them uses none up.
    if (control.id == 0) control.id = kFirstFreeControlId + out_.freeControlCount++;
    return StatusOk;
}

Status ScriptParser::ParseControlFields(std::string_view fields, std::size_t at,
                                        ControlRequest& control) {
    fields = Trim(fields);
    if (fields.empty()) return StatusOk;
    std::string text(fields);
    // Gives the first field the same leading slash as the others: "ok" becomes "/ok".
    if (text.front() != '/') text.insert(text.begin(), '/');
    FieldList list(text.c_str(), "/");
    int32_t number = 0;
    if (list.FindNumber("limittext:", number)) {
        if (number < 0 || number > VString::kMaxLength) return Fault("bad limittext", at);
        control.limitText = number;
    }
    if (list.FindNumber("sy:", number)) {
        if (number < 0 || number > kMaxNumber) return Fault("bad sy", at);
        control.height = number;
    }
    VString initial;
    // Replaces the caption set by ParseControl, so {INP:200,/ini:abc} can have both a width and a
    // text.
    if (list.Find("ini:", &initial)) control.caption = initial;
    // The flags are tested in a fixed order and the last one found wins: a control with both ok
    // and about ends as kBoxAbout.
    if (list.FindFlag("ok")) control.id = kBoxOk;
    if (list.FindFlag("cancel")) control.id = kBoxCancel;
    if (list.FindFlag("about")) control.id = kBoxAbout;
    // Has to come after all the lookups, because whatever text they leave in the list is taken as
    // an unknown field.
    if (!list.Text().IsBlank()) return Fault("unknown control field", at);
    return StatusOk;
}

}  // namespace

Status ParseDialogScript(const char* script, DialogScript& out) {
    out = DialogScript();
    if (!script) return StatusOk;
    const std::size_t length = std::strlen(script);
    // Tested before parsing, so the offsets fit the int casts made for items and messages.
    if (length > static_cast<std::size_t>(kMaxScriptLength)) {
        return Status(kStatusBadScript,
                      Format("Box script: %zu characters, more than the %d a box holds", length,
                             kMaxScriptLength));
    }
    return ScriptParser(std::string_view(script, length), out).Run();
}

}  // namespace pw::ui
