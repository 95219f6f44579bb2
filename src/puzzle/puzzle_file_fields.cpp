/*
 * Turns the tagged field text of a puzzle file into values and hands them to the puzzle.
 * ReadHeaderFields runs while the header is read and puts grid sizes, title and two flags into the
 * document; ReadPuzzleFields goes over the same text for the rest. ApplyPuzzleFile joins both
 * results, so the two steps have to come before it. Small converters decide what an out-of-range
 * number becomes: a fallback, a refusal or the nearest limit.
 */
#include "puzzle/puzzle_file_fields.h"

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/field_list.h"
#include "foundation/format.h"
#include "foundation/text_helpers.h"
#include "foundation/token_scanner.h"
#include "platform/user/system_info.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

namespace {

// A "-" ends a field in the header step but is ordinary text in the field step, so a title with a
// dash comes out whole only after ReadPuzzleFields.
constexpr const char* kHeaderSeparators = "/-";
constexpr const char* kFieldSeparators = "/";
constexpr int kMaxGridSide = 32767;
constexpr const char* kCreditMark = "Oxel Zebulako";
constexpr const char* kCreditLine = "\xA9 Oxel Zebulako Quimbral";

struct FlagWord {
    const char* word;
    std::uint32_t option;
};

// In the order the field step looks for them; "NoDeform" is handled apart.
constexpr FlagWord kFlagWords[] = {
    {"NoRotable", kOptionNoRotable},     {"NoHelp", kOptionNoHelp},
    {"NoPreview", kOptionNoPreview},     {"ImgFull", kOptionImgFull},
    {"ScatterFull", kOptionScatterFull},
};

// A number of the text as a 32-bit word; negative numbers wrap ("-1" is
// 0xFFFFFFFF), numbers outside 32 bits give the fallback.
std::uint32_t ToWord(double value, std::uint32_t fallback) {
    // The negated range test lets a NaN give the fallback too. The detour through long long makes
    // -1 wrap to 0xFFFFFFFF; converting a negative double straight to unsigned is undefined.
    if (!(value > -2147483649.0 && value < 4294967296.0)) return fallback;
    return static_cast<std::uint32_t>(static_cast<long long>(value));
}

// The -1 makes ParseGridOption refuse the value, while in CheckMinimumScreen it is below any
// screen size and so sets no limit.
int ToSide(double value) {
    if (!(value >= 0 && value <= kMaxGridSide)) return -1;
    return static_cast<int>(value);
}

std::int16_t ToCoordinate(double value) {
    if (!(value > -32768.0)) return -32768;
    if (!(value < 32767.0)) return 32767;
    return static_cast<std::int16_t>(value);
}

// "rows#columns"; no when a number is outside 0 to 32767.
bool ParseGridOption(const VString& value, int& rows, int& columns) {
    const char* hash = std::strchr(value, '#');
    rows = ToSide(ParseNumber(value));
    // Without a "#" the value still counts: "6" gives 6 rows and 0 columns, whereas "6#40000" is
    // refused.
    columns = hash == nullptr ? 0 : ToSide(ParseNumber(hash + 1));
    return rows >= 0 && columns >= 0;
}

void GridKey(char* key, int option) {
    std::strcpy(key, "Med0:");
    key[3] = static_cast<char>('0' + option);
}

// "x,y,width,height"; values the text does not give stay 0.
Rect ParseLinkRect(const char* text) {
    std::int16_t values[4] = {0, 0, 0, 0};
    PushScan();
    const char* token = NextToken(text, ",");
    // "10,20" fills the first two places and leaves width and height 0. Leaving by break still
    // reaches PopScan, which has to match the PushScan above.
    for (std::int16_t& value : values) {
        if (token == nullptr) break;
        value = ToCoordinate(ParseNumber(token));
        token = NextToken(nullptr, ",");
    }
    PopScan();
    return Rect{values[0], values[1], values[2], values[3]};
}

void ReadLink(FieldList& list, PuzzleFields& fields) {
    VString value;
    if (!list.Find("urlG:", &value)) return;
    for (int i = 0; i < value.Length(); ++i) {
        if (value.Buffer()[i] == kSlashStandIn) value.Buffer()[i] = '/';
    }
    const char* mark = std::strchr(value, kLinkRectMark);
    if (mark == nullptr) {
        fields.linkText = value;
        return;
    }
    fields.linkText = std::string(value.c_str(), mark).c_str();
    fields.linkRect = ParseLinkRect(mark + 1);
}

void ReadCredit(FieldList& list, PuzzleFields& fields) {
    if (!list.Find("(c):", &fields.credit)) return;
    if (std::strstr(fields.credit, kCreditMark) != nullptr) fields.credit = kCreditLine;
}

void ReadSeed(FieldList& list, PuzzleFields& fields) {
    VString value;
    if (list.Find("Rndn:", &value)) fields.seed = ToWord(ParseNumber(value), 0);
}

void ReadFlags(FieldList& list, PuzzleFields& fields) {
    for (const FlagWord& flag : kFlagWords) {
        if (list.FindFlag(flag.word)) fields.options |= flag.option;
    }
    if (list.FindFlag("NoDeform")) fields.noDeform = true;
}

void ReadBackground(FieldList& list, PuzzleFields& fields) {
    VString value;
    if (!list.Find("BkClr:", &value)) return;
    fields.hasBackground = true;
    ParseBackgroundColours(value, fields);
}

// "WxH"; a value without "x" sets the width only.
Status CheckMinimumScreen(FieldList& list, ScreenSize screen, PuzzleFields& fields) {
    VString value;
    if (!list.Find("MinRes:", &value)) return StatusOk;
    const char* x = std::strchr(value, 'x');
    fields.minimumWidth = ToSide(ParseNumber(value));
    fields.minimumHeight = x == nullptr ? 0 : ToSide(ParseNumber(x + 1));
    // A screen of exactly the minimum passes: "800x600" accepts 800 by 600 and refuses 799 by 600.
    // The minimum stays in the fields either way.
    if (screen.width < fields.minimumWidth || screen.height < fields.minimumHeight) {
        return Status(kStatusScreenTooSmall, value);
    }
    return StatusOk;
}

}  // namespace

// The result points into giftMessage and is valid only while that text lives unchanged. "0Hello"
// gives "Hello" for kGiftOnOpen and null for kGiftOnSolved.
const char* GiftMessageFor(const VString& giftMessage, GiftMoment moment) {
    if (giftMessage.Length() < 2 || giftMessage.c_str()[0] != moment) return nullptr;
    return giftMessage.c_str() + 1;
}

bool IsPlainFileName(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return std::strpbrk(name, "/\\:") == nullptr;
}

void ParseBackgroundColours(const char* value, PuzzleFields& fields) {
    PushScan();
    char found = 0;
    const char* token = NextToken(value, ",[", &found);
    for (int place = 0; token != nullptr; ++place) {
        if (place == 0) fields.tableColour = ToWord(ParseNumber(token), 0);
        if (place == 1) fields.secondColour = ToWord(ParseNumber(token), kNoColour);
        // A "[" ends the colour list wherever it comes: "255,65280[16711680" sets all three
        // colours, "255[16711680" leaves secondColour at its default, and in "1,2,3[4" the 3 is
        // passed over and 4 is the frame.
        if (found == '[') {
            const char* frame = NextToken(nullptr, ",");
            if (frame != nullptr) fields.frameColour = ToWord(ParseNumber(frame), kNoColour);
            break;
        }
        if (found != ',') break;
        token = NextToken(nullptr, ",[", &found);
    }
    PopScan();
}

Status ReadHeaderFields(PuzzleDocument& document, const char* path) {
    FieldList list(document.fieldText, kHeaderSeparators);
    if (list.FindFlag("nocustom")) document.flags |= kDocumentNoCustom;
    list.Find("Tit:", &document.title);
    for (int option = 0; option < kPuzzleGridOptions; ++option) {
        char key[8];
        GridKey(key, option);
        VString value;
        int rows = 0;
        int columns = 0;
        if (list.Find(key, &value) && !ParseGridOption(value, rows, columns)) {
            return NotAPuzzleFile(path);
        }
        // Both sizes start at 0 on each round, so a missing option overwrites what the document
        // held.
        document.gridRows[option] = rows;
        document.gridColumns[option] = columns;
    }
    if (list.FindFlag("NoPreview")) document.flags |= kDocumentNoPreview;
    return StatusOk;
}

Status ReadPuzzleFields(const PuzzleDocument& document, ScreenSize screen, PuzzleFields& fields) {
    // Cleared first so that nothing of an earlier puzzle remains; the header's title goes in
    // before the search for "Tit:", which replaces it when found.
    fields = PuzzleFields();
    fields.title = document.title;
    FieldList list(document.fieldText, kFieldSeparators);
    if (list.Find("F:", &fields.pictureFile) && !IsPlainFileName(fields.pictureFile)) {
        return Status(kStatusBadFileKind, fields.pictureFile);
    }
    list.Find("F16:", &fields.sixteenColourFile);
    list.Find("FP:", &fields.pathOverride);
    list.Find("Tmb:", &fields.thumbnail);
    ReadCredit(list, fields);
    ReadSeed(list, fields);
    ReadFlags(list, fields);
    ReadBackground(list, fields);
    list.Find("Texture:", &fields.texture);
    list.Find("Tit:", &fields.title);
    for (int option = 0; option < kPuzzleGridOptions; ++option) {
        char key[8];
        GridKey(key, option);
        list.Find(key);
    }
    // On a screen that is too small, noCustom and the link keep their defaults, as they are read
    // after this check.
    Status status = CheckMinimumScreen(list, screen, fields);
    if (status.Failed()) return status;
    if (list.FindFlag("nocustom")) fields.noCustom = true;
    ReadLink(list, fields);
    return StatusOk;
}

ScreenSize CurrentScreenSize() {
    return {win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN)};
}

void ApplyPuzzleFile(const PuzzleDocument& document, const PuzzleFields& fields, Puzzle& puzzle) {
    for (int option = 0; option < kPuzzleGridOptions; ++option) {
        puzzle.gridRows[option] = document.gridRows[option];
        puzzle.gridColumns[option] = document.gridColumns[option];
    }
    puzzle.options |= fields.options;
    if (document.flags & kDocumentNoPreview) puzzle.options |= kOptionNoPreview;
    std::uint32_t deform = fields.noDeform ? kNoDeformValue : document.DeformValue();
    // The old deform bits are cleared before the new value goes in, or the two would mix. NoDeform
    // wins over the file's deform value.
    puzzle.options = (puzzle.options & ~kOptionDeformMask) | (deform << kOptionDeformShift);
    // Seed 0 means none was given or it was out of range, and the puzzle's own seed stays.
    if (fields.seed != 0) puzzle.seed = fields.seed;
}

}  // namespace pw::puzzle
