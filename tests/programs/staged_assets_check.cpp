// staged_assets_check STAGE_DIR: checks the data gen-assets staged with the
// program's own readers. Every file is there; the waves are RIFF PCM; the
// JPEGs decode, the textures tile; the sample puzzle opens (on a copy, since
// opening may write back) with 60 pieces and a picture that decodes.
// Exit 0 when all holds; every problem is printed.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/file_stream.h"
#include "graphics/dib.h"
#include "graphics/jpeg_reader.h"
#include "platform/sound/wave_file.h"
#include "platform/startup/platform_startup.h"
#include "puzzle/dib_picture_decoder.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_file_picture.h"

using namespace pw::puzzle;

namespace {

namespace fs = std::filesystem;

// Checks a folder of staged data and turns the result into an exit code. main starts the platform
// without a display, examines the pictures, textures and sounds that exist, then reports every
// listed name that is missing, and opens the sample puzzle last. The checks share this counter:
// Problem prints a line and raises it, and the run goes on, so one run can report several faults.
// The exit code is 0 only if the count is still zero at the end.
int gProblems = 0;

void Problem(const std::string& text) {
    std::fprintf(stderr, "staged assets: %s\n", text.c_str());
    ++gProblems;
}

const char* const kPictures[] = {"landscape.jpg", "mosaic.jpg", "flowers.jpg"};
const char* const kTextures[] = {"tex_0.jpg", "tex_1.jpg", "tex_2.jpg"};
const char* const kSounds[] = {"xoc.wav",  "click1.wav", "click2.wav",
                               "toca.wav", "fin.wav",    "gira.wav"};
constexpr const char* kPuzzle = "sample.puz";

std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::uint32_t Word(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Goes from the highest byte down, as the lowest is stored first: the bytes 10 then 02 (hex)
    // give 0x0210.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

bool Tag(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
    // The length is tested first, so a tag that would reach past the end of the file counts as not
    // found.
    return b.size() >= at + 4 && std::string(b.begin() + at, b.begin() + at + 4) == tag;
}

// The RIFF layout read here on its own, then the platform's wave reader.
void CheckWave(const fs::path& path) {
    const std::vector<unsigned char> b = ReadAll(path);
    const std::string name = path.filename().string();
    // 44 bytes is the smallest plain layout: 12 for the RIFF header, 24 for a format chunk with
    // its head, and 8 for the head of the data chunk.
    if (b.size() < 44 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE") || !Tag(b, 12, "fmt ")) {
        return Problem(name + " is not a RIFF WAVE file");
    }
    // The stored size leaves out the tag and the size field itself. A file of 1044 bytes must say
    // 1036.
    if (Word(b, 4, 4) != b.size() - 8) Problem(name + ": the RIFF size is not the file's");
    const std::uint32_t format = Word(b, 20, 2);
    const std::uint32_t channels = Word(b, 22, 2);
    const std::uint32_t bits = Word(b, 34, 2);
    if (format != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) {
        Problem(name + ": not 8- or 16-bit PCM");
    }
    // The format chunk's content starts at 20 and its length is stored at 16. With the usual
    // length of 16 the data chunk starts at 36, and 1000 bytes of samples then make a file of
    // 1044. The sum has to match exactly, so a further chunk after the data is reported too.
    const std::size_t data = 20 + Word(b, 16, 4);
    if (!Tag(b, data, "data") || data + 8 + Word(b, data + 4, 4) != b.size()) {
        Problem(name + ": the data chunk does not end the file");
    }
    win::PcmSound sound;
    if (!win::LoadWaveFile(path.string(), sound)) Problem(name + ": the platform cannot read it");
}

bool Decode(const fs::path& path, Dib& picture) {
    FileStream stream(path.string().c_str());
    Status status = ReadJpeg(picture, stream, 0, kJpegFullColour, 0);
    if (status.Failed()) {
        Problem(path.filename().string() + " does not decode: " + status.Text());
        return false;
    }
    return true;
}

// The mean difference of neighbouring columns, across the picture and across
// its wrap from the last column to the first.
double ColumnStep(const Dib& picture, int from, int to) {
    // The differences of the three colours are added up and only the rows are averaged: two
    // columns that differ by 2 in each colour give 6. Pixels are taken as 3 bytes, so the caller
    // must have made sure of 24 bits.
    double sum = 0;
    for (int y = 0; y < picture.Rows(); ++y) {
        const win::BYTE* row = picture.Bits() + y * picture.RowBytes();
        for (int c = 0; c < 3; ++c)
            sum += std::abs(row[from * 3 + c] - row[to * 3 + c]);
    }
    return sum / picture.Rows();
}

void CheckTexture(const fs::path& path) {
    Dib picture;
    if (!Decode(path, picture)) return;
    const int w = picture.Width();
    // Besides ruling out a tiny picture, the least width keeps the step w / 8 below at 2 or more;
    // a step of 0 would never end the loop.
    if (picture.BitCount() != 24 || w < 16)
        return Problem(path.filename().string() + ": too small");
    // Samples pairs of neighbouring columns across the picture as a measure of its normal change.
    // At a width of 256 these are the eight pairs that end at x = 1, 33, up to 225.
    double inside = 0;
    for (int x = 1; x < w; x += w / 8)
        inside += ColumnStep(picture, x - 1, x) / 8;
    // The wrap from the last column to the first may change more than the inside does, but only up
    // to a limit: an inside mean of 4 allows 18. The added 6 keeps a nearly flat texture from
    // failing over tiny differences.
    if (ColumnStep(picture, w - 1, 0) > 3 * inside + 6) {
        Problem(path.filename().string() + " shows a seam where it repeats");
    }
}

void CheckPuzzle(const fs::path& stage) {
    const fs::path work = fs::temp_directory_path() / "staged_assets_check";
    fs::create_directories(work);
    const fs::path copy = work / kPuzzle;
    // A copy that an earlier run left in the temporary folder is replaced, so the check works on
    // the puzzle staged now.
    fs::copy_file(stage / kPuzzle, copy, fs::copy_options::overwrite_existing);
    PuzzleDocument document;
    // The three readers build on each other: the header fills document, the fields are read from
    // document, and the picture needs both. A failure therefore ends this check at once.
    Status status = ReadPuzzleHeader(copy.string().c_str(), document);
    if (status.Failed())
        return Problem(std::string("the sample puzzle does not open: ") + status.Text());
    if (document.gridRows[0] * document.gridColumns[0] != 60) {
        Problem("the sample puzzle's first grid option is not 60 pieces");
    }
    PuzzleFields fields;
    status = ReadPuzzleFields(document, ScreenSize{1920, 1080}, fields);
    if (status.Failed()) return Problem(std::string("its fields are refused: ") + status.Text());
    if (!fs::exists(stage / fields.texture.c_str())) Problem("its texture is not staged");
    PuzzlePictureReader reader;
    Dib picture;
    // The decoder is tied to picture and fills it during Read, which is why picture is looked at
    // only afterwards.
    DibPictureDecoder decoder(picture);
    status = reader.Read(document, fields, DisplayColours::kFull, decoder);
    if (status.Failed()) return Problem(std::string("its picture is refused: ") + status.Text());
    if (picture.Width() <= 0) Problem("its picture decoded to nothing");
    fs::remove_all(work);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: staged_assets_check STAGE_DIR\n");
        return 2;
    }
    const fs::path stage = argv[1];
    win::PlatformOptions options;
    options.headless = true;
    if (!win::PlatformStartupWith(options)) return 1;
    for (const char* name : kPictures) {
        Dib picture;
        // A missing file is passed over here and reported once by the loop over all names further
        // down.
        if (fs::exists(stage / name)) Decode(stage / name, picture);
    }
    for (const char* name : kTextures) {
        if (fs::exists(stage / name)) CheckTexture(stage / name);
    }
    for (const char* name : kSounds) {
        if (fs::exists(stage / name)) CheckWave(stage / name);
    }
    // Brings the names together for the test of presence. For pweng.dix this is the only check;
    // its content is not read.
    for (const auto& group : {std::vector<const char*>(std::begin(kPictures), std::end(kPictures)),
                              std::vector<const char*>(std::begin(kTextures), std::end(kTextures)),
                              std::vector<const char*>(std::begin(kSounds), std::end(kSounds)),
                              std::vector<const char*>{kPuzzle, "pweng.dix"}}) {
        for (const char* name : group) {
            if (!fs::exists(stage / name)) Problem(std::string(name) + " is not staged");
        }
    }
    if (fs::exists(stage / kPuzzle)) CheckPuzzle(stage);
    win::PlatformShutdown();
    return gProblems == 0 ? 0 : 1;
}
