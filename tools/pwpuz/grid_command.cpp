// pwpuz grid --size WxH --count N [--limit]: the grid ChooseGrid answers for a
// picture and a piece count, with --limit after the 60-piece limit of option 0.
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "puzzle/choose_grid.h"
#include "tool_args.h"
#include "tool_messages.h"

using namespace pw::puzzle;

namespace {

const Command& GridCommand() {
    return *FindCommand("grid");
}

}  // namespace

int RunGridCommand(CommandArgs args) {
    int width = 0;
    int height = 0;
    // The count stays text because ChooseGrid takes it in that form; null means --count was not
    // given.
    const char* count = nullptr;
    bool limit = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char* arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (std::strcmp(arg, "--size") == 0 && hasValue) {
            if (!ParseDimensions(args[++i], width, height) || width > kMaxPictureSide ||
                height > kMaxPictureSide) {
                return UsageError(GridCommand(), "--size wants WxH, each from 1 to 32767");
            }
        } else if (std::strcmp(arg, "--count") == 0 && hasValue) {
            count = args[++i];
            // Only the form of the number is checked here, not its size.
            if (!IsDecimalNumber(count)) return UsageError(GridCommand(), "--count wants a number");
        } else if (std::strcmp(arg, "--limit") == 0) {
            limit = true;
        } else {
            return UsageError(GridCommand(), "unexpected argument");
        }
    }
    // Width 0 can only mean that --size was not given, since an accepted size is at least 1 each
    // way.
    if (width == 0 || count == nullptr) {
        return UsageError(GridCommand(), "--size and --count are needed");
    }
    GridSize grid = ChooseGrid(width, height, count);
    // The cap works on the grid already chosen and needs the picture's size as well.
    if (limit) grid = LimitToPieceCap(width, height, grid);
    // Tested after the cap, so an unusable grid from either step ends here.
    if (grid.rows <= 0 || grid.columns <= 0) {
        return ToolFailure("no grid of pieces fits a picture of this shape");
    }
    // Rows come first: 3 rows of 4 columns print as 3x4, the form that the --grid options read.
    std::printf("%dx%d\n", grid.rows, grid.columns);
    return 0;
}
