// pwpuz cut --size WxH --grid RxC --seed S [--no-rotate] [--no-deform]: the cut of a
// picture of that size, before the atlas layout, as one line of JSON in picture
// coordinates.
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "cut_refusal.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/puzzle.h"
#include "tool_args.h"
#include "tool_messages.h"

using namespace pw::puzzle;

namespace {

struct CutRequest {
    int width = 0;
    int height = 0;
    int rows = 0;
    int columns = 0;
    // -1 marks a seed not given yet, since 0 is a valid seed; 64 bits hold that mark beside the
    // full range up to 4294967295.
    std::int64_t seed = -1;
    // The preview frame bit is set from the start, and --no-rotate and --no-deform add their bits
    // to it.
    std::uint32_t options = kOptionPreviewFrame;
};

// The name has to stand in the command table: FindCommand answers null for a name it does not
// know, and the result is dereferenced here.
const Command& CutCommand() {
    return *FindCommand("cut");
}

// Answers an empty text when the arguments are good, else what is wrong.
const char* ReadRequest(CommandArgs args, CutRequest& request) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char* arg = args[i];
        // An option that needs a value but stands last matches none of the value branches and ends
        // as an unexpected argument.
        const bool hasValue = i + 1 < args.size();
        if (std::strcmp(arg, "--size") == 0 && hasValue) {
            if (!ParseDimensions(args[++i], request.width, request.height) ||
                request.width > kMaxPictureSide || request.height > kMaxPictureSide) {
                return "--size wants WxH, each from 1 to 32767";
            }
        } else if (std::strcmp(arg, "--grid") == 0 && hasValue) {
            if (!ParseDimensions(args[++i], request.rows, request.columns)) {
                return "--grid wants RxC, each at least 1";
            }
        } else if (std::strcmp(arg, "--seed") == 0 && hasValue) {
            if (!ParseInteger(args[++i], request.seed) || request.seed < 0 ||
                request.seed > 0xFFFFFFFFll) {
                return "--seed wants a whole number from 0 to 4294967295";
            }
        } else if (std::strcmp(arg, "--no-rotate") == 0) {
            request.options |= kOptionNoRotable;
        } else if (std::strcmp(arg, "--no-deform") == 0) {
            request.options |= kOptionNoDeform;
        } else {
            return "unexpected argument";
        }
    }
    // The defaults of CutRequest serve as marks for what was not given: a size or grid that was
    // accepted has no 0 in it, and an accepted seed is not negative.
    if (request.width == 0 || request.rows == 0 || request.seed < 0) {
        return "--size, --grid and --seed are needed";
    }
    return "";
}

void AppendRect(std::string& out, const Rect& r) {
    // A rectangle at x 10, y 20 with width 30 and height 40 comes out as [10,20,30,40].
    out += '[' + std::to_string(r.x) + ',' + std::to_string(r.y) + ',' + std::to_string(r.width) +
           ',' + std::to_string(r.height) + ']';
}

void AppendPiece(std::string& out, const SPuz& piece) {
    out += "{\"rotation\":" + std::to_string(piece.rotation) + ",\"body\":";
    AppendRect(out, piece.body);
    out += ",\"cell\":";
    AppendRect(out, piece.cell);
    out += ",\"sides\":[";
    // The sides keep their array order, so a reader of the JSON tells them apart by position
    // alone.
    for (int side = 0; side < kSideCount; ++side) {
        const PieceSide& s = piece.sides[side];
        if (side > 0) out += ',';
        out += '[' + std::to_string(s.shape) + ',' + std::to_string(s.tabDirection) + ']';
    }
    out += "]}";
}

std::string CutJson(const Puzzle& puzzle, int rows, int columns) {
    std::string out = "{\"rows\":" + std::to_string(rows) + ",\"cols\":" + std::to_string(columns) +
                      ",\"pieces\":[";
    for (const SPuz& piece : puzzle.pieces) {
        // The comma hangs on the piece's own index and not on a loop count, so the list is well
        // formed only while the first piece in the vector has index 0 and the later ones have
        // higher numbers.
        if (piece.index > 0) out += ',';
        AppendPiece(out, piece);
    }
    out += "],\"tabs\":[";
    for (std::size_t i = 0; i < puzzle.shapes.size(); ++i) {
        if (i > 0) out += ',';
        AppendRect(out, puzzle.shapes[i]);
    }
    out += "]}";
    return out;
}

}  // namespace

int RunCutCommand(CommandArgs args) {
    CutRequest request;
    const char* problem = ReadRequest(args, request);
    if (*problem != '\0') return UsageError(CutCommand(), problem);

    Puzzle puzzle;
    puzzle.pictureWidth = request.width;
    puzzle.pictureHeight = request.height;
    // The one grid of the request goes into slot 0, the place of grid option 0.
    puzzle.gridRows[0] = request.rows;
    puzzle.gridColumns[0] = request.columns;
    puzzle.options = request.options;
    // The cast loses nothing, because ReadRequest turned away negative seeds and those above
    // 4294967295.
    puzzle.seed = static_cast<std::uint32_t>(request.seed);
    TheCutRandom().SetState(puzzle.seed);  // as given: 0 stays 0, no clock
    Status status = CutGeometry(puzzle);
    if (status.Failed()) {
        status.Dismiss();  // the refusal below says more than the code
        return ToolFailure("a " + std::to_string(request.rows) + "x" +
                           std::to_string(request.columns) + " grid cannot cut a " +
                           std::to_string(request.width) + "x" + std::to_string(request.height) +
                           " picture: " + CutRefusalText(puzzle));
    }
    // Reached only after a successful cut, so a refused grid prints no JSON.
    std::printf("%s\n", CutJson(puzzle, request.rows, request.columns).c_str());
    return 0;
}
