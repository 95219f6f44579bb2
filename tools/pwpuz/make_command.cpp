// pwpuz make OUT.puz --picture FILE.jpg|FILE.bmp|FILE.png [options]: writes a
// puzzle file with the picture embedded and the fields the options give. A PNG
// or a CMYK JPEG is stored as a BMP file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "foundation/whole_file.h"
#include "picture_check.h"
#include "picture_convert.h"
#include "picture_probe.h"
#include "puzzle/choose_grid.h"
#include "puzzle/make_piezas.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_writer.h"
#include "tool_args.h"
#include "tool_messages.h"

using namespace pw::puzzle;

namespace {

// The names --flags accepts, compared with case, and written into the field text exactly as they
// stand here.
constexpr const char* kFlagNames[] = {"NoRotable", "NoHelp",      "NoPreview",
                                      "ImgFull",   "ScatterFull", "NoDeform"};

// What the command line asked for. The pointers refer to the argument texts and own nothing, so
// those texts must outlive the request; a null pointer means the option was not given, and
// FieldText then leaves its field out.
struct MakeRequest {
    const char* out = nullptr;
    const char* picture = nullptr;
    const char* title = nullptr;
    std::vector<const char*> grids;
    const char* seed = nullptr;
    std::vector<std::string> flags;
    const char* background = nullptr;
    const char* texture = nullptr;
    const char* credit = nullptr;
    const char* gift = nullptr;
    const char* link = nullptr;
    const char* linkRect = nullptr;
    const char* minimumScreen = nullptr;
    // These three are 64 bits wide because ParseInteger writes that type; TakeOption keeps them
    // small enough for the narrower fields ContentFor copies them to.
    std::int64_t kind = 1;
    std::int64_t version = kDefaultPuzzleFileVersion;
    std::int64_t required = kDefaultPuzzleFileVersion;
};

// Like the other commands, this relies on its name being in the command table.
const Command& MakeCommand() {
    return *FindCommand("make");
}

// The number may reach value before the range is tested, so after a false answer value must not be
// used. TakeOption hands in fields of the request directly, which works because a refusal ends the
// whole command.
bool InRange(const char* text, std::int64_t low, std::int64_t high, std::int64_t& value) {
    return ParseInteger(text, value) && value >= low && value <= high;
}

// Numbers (decimal or "0x" hexadecimal, "-1" allowed) separated by "," and "[".
bool IsColourList(const char* text) {
    std::string list(text);
    std::size_t start = 0;
    // The loop takes one part per turn, up to the next separator or the end of the text.
    while (start <= list.size()) {
        std::size_t end = list.find_first_of(",[", start);
        std::string part =
            list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int64_t value = 0;
        // At most ten characters, which is the 0x and eight digits, so a hexadecimal colour fits
        // 32 bits. Such a part is accepted by its form alone and never goes through InRange.
        bool hex = part.size() > 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X') &&
                   part.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos &&
                   part.size() <= 10;
        // "C1,C2,[FRAME]": the skipped third value may be left empty before the bracket.
        const bool emptyBeforeFrame = part.empty() && end != std::string::npos &&
                                      list[end] == '[' && start > 0 && list[start - 1] == ',';
        // In "255,0,[128" the parts are 255, 0, an empty one and 128. The empty one passes because
        // a comma stands before it and the bracket ends it; an empty part elsewhere has to satisfy
        // InRange.
        if (!hex && !emptyBeforeFrame && !InRange(part.c_str(), -1, 0xFFFFFFFFll, value)) {
            return false;
        }
        if (end == std::string::npos) return true;
        start = end + 1;
    }
    return true;
}

bool IsRectText(const char* text) {
    std::string rect(text);
    // Counts the parts: "10,20,300,40" has four and passes, "10,20,300" has three and fails.
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = rect.find(',', start);
        std::string part =
            rect.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int64_t value = 0;
        // Each number has to fit a signed 16-bit value, so negative positions are accepted, and so
        // are negative widths and heights.
        if (!InRange(part.c_str(), -32768, 32767, value)) return false;
        ++parts;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts == 4;
}

bool SplitFlags(const char* text, std::vector<std::string>& flags) {
    std::string list(text);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = list.find(',', start);
        std::string name =
            list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The comparison is exact, so a space after a comma makes a name unknown.
        bool known = false;
        for (const char* flag : kFlagNames)
            known = known || name == flag;
        if (!known) return false;
        // Names are added as they are read, so earlier ones stay in the list when a later one is
        // refused. A second --flags adds to the first, and a repeated name is kept twice.
        flags.push_back(name);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// Answers an empty text when the option was taken, else what is wrong.
const char* TakeOption(const char* option, const char* value, MakeRequest& request) {
    std::int64_t number = 0;
    if (!std::strcmp(option, "--picture")) {
        request.picture = value;
    } else if (!std::strcmp(option, "--title")) {
        request.title = value;
    } else if (!std::strcmp(option, "--grid")) {
        // Tested before the new value is added, so the list never outgrows the puzzle's option
        // slots.
        if (request.grids.size() == kPuzzleGridOptions) return "at most 5 --grid options";
        int rows = 0;
        int columns = 0;
        // Two forms are taken, rows by columns or a single piece count of 1 to kMaxPieces.
        if (!ParseDimensions(value, rows, columns) && !InRange(value, 1, kMaxPieces, number)) {
            return "--grid wants a piece count or RxC";
        }
        if (rows > kMaxPictureSide || columns > kMaxPictureSide) return "--grid: too many rows";
        // The text is kept as typed, because a piece count becomes rows and columns only once the
        // picture's size is known; GridValue does that later.
        request.grids.push_back(value);
    } else if (!std::strcmp(option, "--seed")) {
        if (!InRange(value, 0, 0xFFFFFFFFll, number)) {
            return "--seed wants a whole number from 0 to 4294967295";
        }
        request.seed = value;
    } else if (!std::strcmp(option, "--flags")) {
        if (!SplitFlags(value, request.flags)) {
            return "--flags wants NoRotable,NoHelp,NoPreview,ImgFull,ScatterFull,NoDeform";
        }
    } else if (!std::strcmp(option, "--bkclr")) {
        if (!IsColourList(value)) return "--bkclr wants C1[,C2][,[FRAME]] as colour numbers";
        request.background = value;
    } else if (!std::strcmp(option, "--texture")) {
        request.texture = value;
    } else if (!std::strcmp(option, "--credit")) {
        request.credit = value;
    } else if (!std::strcmp(option, "--gift")) {
        // The second character is looked at only when the first is 0 or 1, so an empty value is
        // refused without reading past its end.
        if ((value[0] != '0' && value[0] != '1') || value[1] == '\0') {
            return "--gift wants 0TEXT (shown on opening) or 1TEXT (shown when solved)";
        }
        request.gift = value;
    } else if (!std::strcmp(option, "--link")) {
        request.link = value;
    } else if (!std::strcmp(option, "--link-rect")) {
        if (!IsRectText(value)) return "--link-rect wants X,Y,W,H";
        request.linkRect = value;
    } else if (!std::strcmp(option, "--minres")) {
        int width = 0;
        int height = 0;
        // The text goes into the MinRes: field as typed and not rebuilt from the numbers, so a
        // capital X between them is refused here.
        if (!ParseDimensions(value, width, height) || width > kMaxPictureSide ||
            height > kMaxPictureSide || std::strchr(value, 'X') != nullptr) {
            return "--minres wants WxH";
        }
        request.minimumScreen = value;
    } else if (!std::strcmp(option, "--kind")) {
        // The number is written straight into the request, and a refused one does no harm because
        // the command stops.
        if (!ParseInteger(value, request.kind) ||
            (request.kind != 0 && request.kind != 1 && request.kind != 4 && request.kind != 8 &&
             request.kind != 16)) {
            return "--kind wants 0, 1, 4, 8 or 16";
        }
    } else if (!std::strcmp(option, "--version")) {
        if (!InRange(value, 0, 0xFFFF, request.version)) return "--version wants 0 to 65535";
    } else if (!std::strcmp(option, "--required")) {
        // Checked on its own: the required version is not compared with --version.
        if (!InRange(value, 0, 0xFFFF, request.required)) return "--required wants 0 to 65535";
    } else {
        return "unexpected argument";
    }
    return "";
}

const char* ReadRequest(CommandArgs args, MakeRequest& request) {
    if (args.empty() || std::strncmp(args[0], "--", 2) == 0) return "the output file comes first";
    request.out = args[0];
    // Every option of this command takes a value, so the arguments after the output file are read
    // in pairs, and an odd one left at the end is an error.
    for (std::size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return "an option without its value";
        const char* problem = TakeOption(args[i], args[i + 1], request);
        if (*problem != '\0') return problem;
    }
    // Rules that join several options wait until all are read, so their order on the command line
    // does not matter. An option given twice keeps its last value, except --grid and --flags,
    // which collect.
    if (request.picture == nullptr) return "--picture is needed";
    if (request.linkRect != nullptr && request.link == nullptr) return "--link-rect needs --link";
    if (request.gift != nullptr && request.version < kGiftMessageVersion) {
        return "--gift needs --version 260 or later";
    }
    return "";
}

// "Med_:" values: rows "#" columns.
std::string GridValue(const char* grid, const ProbedPicture& picture) {
    int rows = 0;
    int columns = 0;
    // Anything that is not RxC passed TakeOption as a piece count, so ChooseGrid picks a grid for
    // the picture's shape. The typed form needs no picture: "3x4" becomes "3#4".
    if (!ParseDimensions(grid, rows, columns)) {
        GridSize chosen = ChooseGrid(picture.width, picture.height, grid);
        rows = chosen.rows;
        columns = chosen.columns;
    }
    return std::to_string(rows) + "#" + std::to_string(columns);
}

std::string LinkValue(const MakeRequest& request) {
    std::string value(request.link);
    for (char& c : value) {
        if (c == '/') c = kSlashStandIn;
    }
    // The rectangle is added after the swap; it holds only numbers and commas, so it has no slash
    // to replace.
    if (request.linkRect != nullptr) value += kLinkRectMark + std::string(request.linkRect);
    return value;
}

std::string FieldText(const MakeRequest& request, const ProbedPicture& picture) {
    FieldTextBuilder fields;
    if (request.title != nullptr) fields.Field("Tit:", request.title);
    for (std::size_t i = 0; i < request.grids.size(); ++i) {
        // The key number is the position among the --grid options: the first becomes Med0:, the
        // second Med1:.
        std::string key = "Med" + std::to_string(i) + ":";
        fields.Field(key.c_str(), GridValue(request.grids[i], picture));
    }
    if (request.seed != nullptr) fields.Field("Rndn:", request.seed);
    for (const std::string& flag : request.flags)
        fields.Flag(flag.c_str());
    if (request.background != nullptr) fields.Field("BkClr:", request.background);
    if (request.texture != nullptr) fields.Field("Texture:", request.texture);
    if (request.credit != nullptr) fields.Field("(c):", request.credit);
    if (request.minimumScreen != nullptr) fields.Field("MinRes:", request.minimumScreen);
    if (request.link != nullptr) fields.Field("urlG:", LinkValue(request));
    return fields.Text();
}

PuzzleFileContent ContentFor(const MakeRequest& request, const ProbedPicture& picture,
                             std::vector<std::uint8_t> bytes) {
    // The picture bytes arrive by value, so the caller can move them in and a large picture is not
    // copied.
    PuzzleFileContent content;
    // The narrowing casts keep the values whole, since TakeOption let through at most 0xFFFF for
    // the versions and 16 for the kind.
    content.version = static_cast<std::uint16_t>(request.version);
    content.requiredVersion = static_cast<std::uint16_t>(request.required);
    content.kind = static_cast<std::uint8_t>(request.kind);
    // The title is stored twice, here in the header and by FieldText in the Tit: field.
    if (request.title != nullptr) content.title = request.title;
    if (request.gift != nullptr) content.giftMessage = request.gift;
    content.fieldText = FieldText(request, picture);
    // All that is not BMP is labelled JPEG, which holds because RunMakeCommand has turned a PNG
    // into a BMP by this point.
    content.pictureKind = picture.format == ProbedFormat::kBmp ? kPictureBmp : kPictureJpeg;
    content.picture = std::move(bytes);
    return content;
}

}  // namespace

int RunMakeCommand(CommandArgs args) {
    MakeRequest request;
    const char* problem = ReadRequest(args, request);
    if (*problem != '\0') return UsageError(MakeCommand(), problem);

    // Reading, probing, converting and decoding all come before WritePuzzleFile, the one step that
    // gets the output path, so a bad picture ends the command before the output is written.
    std::vector<std::uint8_t> bytes;
    Status read = ReadWholeFile(request.picture, bytes);
    if (read.Failed())
        return ToolFailure("cannot read the picture " + std::string(request.picture), read);
    ProbedPicture picture = ProbePicture(bytes);
    // The size is required along with the format, because ChooseGrid needs it to turn a piece
    // count into a grid.
    if (picture.format == ProbedFormat::kUnknown || picture.width <= 0 || picture.height <= 0) {
        return ToolFailure(std::string(request.picture) +
                           " is not a JPEG, BMP or PNG picture whose size can be read");
    }
    if (NeedsConversion(picture)) {
        Status converted = ConvertToBmp(request.picture, picture, bytes);
        if (converted.Failed()) {
            return ToolFailure(std::string(request.picture) + " does not decode", converted);
        }
        // The bytes are now a BMP file, and the format has to say so: both the decoding test below
        // and the kind stored in the puzzle depend on it. Width and height stay as probed.
        picture.format = ProbedFormat::kBmp;
    }
    EncodedPicture encoded;
    encoded.format =
        picture.format == ProbedFormat::kBmp ? PictureFormat::kBmp : PictureFormat::kJpeg;
    // The bytes move into encoded for the test and out again into the content, so what is decoded
    // is exactly what gets stored. Until then the vector bytes must not be used.
    encoded.bytes = std::move(bytes);
    encoded.source = request.picture;
    Status decoded = DecodePicture(encoded);
    if (decoded.Failed()) {
        return ToolFailure(std::string(request.picture) + " does not decode", decoded);
    }
    PuzzleFileContent content = ContentFor(request, picture, std::move(encoded.bytes));
    // A null answer means that the content can be written.
    if (const char* unwritable = PuzzleContentProblem(content)) return ToolFailure(unwritable);
    Status status = WritePuzzleFile(request.out, content);
    if (status.Failed()) return ToolFailure("cannot write " + std::string(request.out), status);
    return 0;
}
