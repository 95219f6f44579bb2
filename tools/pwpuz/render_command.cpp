// pwpuz render FILE.puz --out DIR [--screen WxH] [--option N] [--seed S]: cuts a
// puzzle file as the game would on a table of that size (default 1024x768) and
// writes the image and mask atlases as DIR/image.png and DIR/mask.png (DIR is
// made when missing). The puzzle file is only read.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "cut_refusal.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/dib.h"
#include "graphics/dib_draw.h"
#include "graphics/graphics_init.h"
#include "platform/gdi/png_writer.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "play/canvas_bevel.h"
#include "play/prepare_cell.h"
#include "puzzle/cut_random.h"
#include "puzzle/dib_picture_decoder.h"
#include "puzzle/picture_scale.h"
#include "puzzle/piece_canvas.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_file_picture.h"
#include "tool_args.h"
#include "tool_messages.h"

using namespace pw::play;

namespace {

const Command& RenderCommand() {
    return *FindCommand("render");
}

// The number options are 64-bit because ParseInteger writes that type; ReadRequest limits them to
// ranges that fit the narrower puzzle fields they are later cast to.
struct RenderRequest {
    const char* puzzle = nullptr;
    const char* outDir = nullptr;
    int tableWidth = 1024;
    int tableHeight = 768;
    std::int64_t option = 0;
    std::int64_t seed = 1;
};

// Answers the empty text on success, else the problem to show with the usage. Values are written
// into the request as they are parsed, so after a problem it may be half filled and must not be
// used.
const char* ReadRequest(CommandArgs args, RenderRequest& request) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char* arg = args[i];
        // An option that comes last has no value, fails its own test and falls through to the
        // final branch, which reports it as incomplete.
        const bool hasValue = i + 1 < args.size();
        if (std::strcmp(arg, "--out") == 0 && hasValue) {
            request.outDir = args[++i];
        } else if (std::strcmp(arg, "--screen") == 0 && hasValue) {
            if (!ParseDimensions(args[++i], request.tableWidth, request.tableHeight))
                return "--screen wants WxH, each at least 1";
        } else if (std::strcmp(arg, "--option") == 0 && hasValue) {
            if (!ParseInteger(args[++i], request.option) || request.option < 0 ||
                request.option >= kPuzzleGridOptions)
                return "--option wants a grid option from 0 to 4";
        } else if (std::strcmp(arg, "--seed") == 0 && hasValue) {
            if (!ParseInteger(args[++i], request.seed) || request.seed < 0 ||
                request.seed > 0xFFFFFFFFLL)
                return "--seed wants a number from 0 to 4294967295";
        } else if (arg[0] != '-' && request.puzzle == nullptr) {
            // The first argument without a dash is the puzzle; a second one ends in the branch
            // below as unknown.
            request.puzzle = arg;
        } else {
            return "unknown or incomplete argument";
        }
    }
    if (request.puzzle == nullptr || request.outDir == nullptr)
        return "FILE.puz and --out are needed";
    return "";
}

// Reads the picture without ever writing into the puzzle file.
class ReadOnlyPictureReader : public PuzzlePictureReader {
  protected:
    // Answers access denied without touching the stream, so an attempt to update the puzzle file
    // through this reader cannot get it open.
    Status OpenForUpdate(FileStream& stream) override {
        return Status(kStatusAccessDenied, stream.FullName());
    }
};

// Draws the decoded picture into a new bitmap of the size the table calls for. Answers null when
// the bitmap could not be made, which Render reports as lack of memory.
std::unique_ptr<BmpBuf> ScaledPicture(Dib& dib, const PictureScale& size) {
    DCScreen screen;
    std::unique_ptr<BmpBuf> picture = NewBmpBuf(screen, size.width, size.height);
    if (!picture->IsComplete()) return nullptr;
    // A picture already of the right size is copied pixel for pixel; the stretch is for the rest.
    if (size.width == dib.Width() && size.height == dib.Rows()) {
        DrawDib(dib, *picture->Context(), 0, 0);
    } else {
        StretchDibTo(dib, *picture->Context(), 0, 0, size.width, size.height);
    }
    return picture;
}

// Copies the bitmap out as 32-bit pixels and writes them as a PNG. The pixel vector lives until
// the function returns, so the surface wrapped around it stays valid while the file is written.
bool WritePng(BmpBuf& buf, const std::string& path) {
    const int w = buf.Width();
    const int h = buf.Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = win::BI_RGB;
    // GetDIBits answers the number of rows copied, so anything but the full height counts as a
    // failure.
    if (win::GetDIBits(buf.Context()->Handle(), buf.Bmp().Handle(), 0, h, pixels.data(), &info,
                       win::DIB_RGB_COLORS) != h)
        return false;
    auto surface = win::Surface::Wrap(pixels.data(), w, h, win::SurfaceFormat::Direct32(), nullptr);
    return surface != nullptr && win::WriteSurfacePng(*surface, path.c_str());
}

// Why MakePiezas refused the cut: the grid option, the atlas size, or the
// painter's own failure.
int CutFailure(const RenderRequest& request, Puzzle& puzzle, Status& status) {
    const std::string cut = std::string("cannot cut ") + request.puzzle + " with grid option " +
                            std::to_string(request.option);
    // The puzzle is asked for the specific reasons first, the cut and then the atlas; the bare
    // status is shown when neither gives a text.
    std::string why = CutRefusalText(puzzle);
    if (why.empty()) why = AtlasRefusalText(puzzle);
    if (why.empty()) return ToolFailure(cut, status);
    status.Dismiss();  // the reason says more than the code
    return ToolFailure(cut + ": " + why);
}

// Takes the puzzle from file to atlases in a fixed order: header, fields, picture, scaling, cut,
// PNG files. The platform and graphics must already be started. Each failure ends the command with
// its own message and exit code.
int Render(const RenderRequest& request) {
    const std::string file = request.puzzle;
    PuzzleDocument document;
    Status status = ReadPuzzleHeader(request.puzzle, document);
    if (status.Failed()) return ToolFailure("cannot read the puzzle file " + file, status);
    PuzzleFields fields;
    status = ReadPuzzleFields(document, {request.tableWidth, request.tableHeight}, fields);
    if (status.Failed()) return ToolFailure("cannot read the fields of " + file, status);

    Dib dib;
    // The decoder is bound to dib, which holds the picture once the reader has run.
    DibPictureDecoder decoder(dib);
    ReadOnlyPictureReader reader;
    status = reader.Read(document, fields, DisplayColours::kFull, decoder);
    if (status.Failed()) return ToolFailure("cannot read the picture of " + file, status);
    if (dib.Width() <= 0 || dib.Rows() <= 0)
        return ToolFailure("the picture of " + file + " is empty");

    Puzzle puzzle;
    ApplyPuzzleFile(document, fields, puzzle);
    // The scale depends on the table size and on an option flag of the puzzle, so ApplyPuzzleFile
    // has to come before it.
    const PictureScale size =
        ScalePicture(dib.Width(), dib.Rows(), request.tableWidth, request.tableHeight,
                     (puzzle.options & kOptionImgFull) != 0);
    std::unique_ptr<BmpBuf> picture = ScaledPicture(dib, size);
    if (picture == nullptr) return ToolFailure("no memory for the scaled picture");

    // The cut works on the scaled picture, so the puzzle must carry that size rather than the
    // decoded one before MakePiezas runs.
    puzzle.pictureWidth = size.width;
    puzzle.pictureHeight = size.height;
    puzzle.chosenOption = static_cast<std::uint8_t>(request.option);
    // A seed stored in the file wins; --seed, 1 by default, stands in when the file's seed is 0.
    if (fields.seed == 0) puzzle.seed = static_cast<std::uint32_t>(request.seed);
    // The generator has to be seeded before the cut so that the same seed starts it from the same
    // state.
    SeedRandom(puzzle.seed);

    PieceCanvas canvas;
    // The canvas borrows the bitmap; picture keeps ownership and is declared earlier, so it
    // outlives the canvas, the bevel and the painter.
    canvas.picture = picture.get();
    CanvasBevel bevel(canvas);
    AtlasPainter painter(canvas, &bevel);
    status = MakePiezas(puzzle, &painter);
    if (status.Failed()) return CutFailure(request, puzzle, status);
    const std::string out(request.outDir);
    // The image goes first; if it fails the mask is not tried, and if the mask fails image.png
    // stays behind.
    if (!WritePng(*painter.ImageAtlas(), out + "/image.png") ||
        !WritePng(*painter.MaskAtlas(), out + "/mask.png"))
        return ToolFailure("cannot write the atlases into " + out);
    std::printf("%d pieces, picture %dx%d, atlases %dx%d\n", puzzle.PieceCount(), size.width,
                size.height, painter.ImageAtlas()->Width(), painter.ImageAtlas()->Height());
    return 0;
}

}  // namespace

int RunRenderCommand(CommandArgs args) {
    RenderRequest request;
    const char* problem = ReadRequest(args, request);
    if (*problem != '\0') return UsageError(RenderCommand(), problem);
    std::error_code error;
    std::filesystem::create_directories(request.outDir, error);
    // create_directories also answers false for a folder that was already there, so the test is
    // whether a folder exists now. With no error set, something other than a folder holds the
    // name.
    if (!std::filesystem::is_directory(request.outDir)) {
        return ToolFailure(
            std::string("cannot make the folder ") + request.outDir +
            (error ? ": " + error.message() : std::string(": a file is in the way")));
    }
    // The headless screen takes the table's size at 32 bits per pixel and must exist before
    // GraphicsInit.
    win::StartHeadless(request.tableWidth, request.tableHeight, 32);
    GraphicsInit();
    // Render is a function of its own so that its bitmaps, canvas and painter are destroyed before
    // the scratch buffers and the platform go.
    const int result = Render(request);
    PieceRenderer::ReleaseScratch();
    win::PlatformShutdown();
    return result;
}
