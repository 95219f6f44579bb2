// pwpuz render, run as the program it is, on puzzle files pwpuz make writes:
// the atlases it writes, the folder it makes, and what its errors say.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../graphics/jpeg_fixture.h"
#include "puzzle/puzzle_writer.h"
#include "tool_run.h"

using namespace pw::puzzle;
using namespace tool_test;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Runs pwpuz render as a separate program and judges it from outside, by its exit code, its
// printed text and the headers of the PNG files it leaves. The puzzles come from pwpuz make, or
// straight from the puzzle writer where make would refuse the picture. Each test works in a folder
// named after the process id, which SetUp empties and gives a picture and TearDown removes, so
// p.puz and the out folder carry nothing over to the next test.
void PutLittle(Bytes& b, std::size_t at, std::uint32_t value, int bytes) {
    // The lowest byte goes first: 30000, which is 0x7530, is written as 30 75 00 00.
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A BMP whose colours change across the picture.
Bytes ColourfulBmp(int width, int height) {
    // The remainders keep each colour between 40 and 239, so the casts to a byte lose nothing at
    // any picture size.
    return picture_test::EncodeBmp(width, height, [](int x, int y) {
        return picture_test::Rgb{static_cast<std::uint8_t>(40 + (x + y) % 200),
                                 static_cast<std::uint8_t>(40 + y % 200),
                                 static_cast<std::uint8_t>(40 + x % 200)};
    });
}

// A file that cannot be opened gives an empty vector, which PngSize then reports as 0 x 0.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first byte is widened before its shift: as a plain int, a value of 128 or more moved up by
// 24 bits would run into the sign bit.
std::uint32_t BigEndianAt(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

class RenderCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // After a skip folder_ is still empty, and TearDown looks at that before it removes
        // anything.
        if (tool_.empty()) GTEST_SKIP() << "pwpuz is not built";
        folder_ = fs::temp_directory_path() / ("pw-render-" + std::to_string(::getpid()));
        // Process ids are used again, so a folder of the same name may be left from an earlier
        // run.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "out");
        WritePicture("picture.bmp", picture_);
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    void WritePicture(const char* name, const Bytes& picture) {
        // The stream is a temporary and closes at the end of the statement, so the picture is
        // completely written before the tool is started.
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()),
                   static_cast<std::streamsize>(picture.size()));
    }

    ToolRun Run(const std::vector<std::string>& args) { return RunTool(tool_, args); }

    std::string Path(const char* name) const { return (folder_ / name).string(); }

    std::string MakePuzzle(const std::vector<std::string>& extra = {},
                           const char* picture = "picture.bmp") {
        std::vector<std::string> args{"make",   Path("p.puz"), "--picture", Path(picture),
                                      "--grid", "12",          "--seed",    "9"};
        // The extra arguments come last. A further --grid therefore adds option 1, 2 and so on
        // after the fixed "12", which is option 0.
        args.insert(args.end(), extra.begin(), extra.end());
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a string.
        EXPECT_EQ(Run(args).exitCode, 0);
        return Path("p.puz");
    }

    // Width and height of a PNG file from its header; 0 x 0 when it is none.
    static std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
        const Bytes png = ReadAll(path);
        const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // The 8 bytes of signature and the length and type of the first chunk, 4 bytes each, put
        // the width at 16 and the height at 20. Reading both needs 24 bytes.
        if (png.size() < 24 || !std::equal(signature.begin(), signature.end(), png.begin()))
            return {0, 0};
        return {BigEndianAt(png, 16), BigEndianAt(png, 20)};
    }

    Bytes picture_ = ColourfulBmp(160, 120);
    std::string tool_ = ToolPath("pwpuz");
    fs::path folder_;
};

TEST_F(RenderCommandTest, WritesBothAtlasesOfTheSameSizeAndLeavesThePuzzleAlone) {
    const std::string puzzle = MakePuzzle();
    // The puzzle's bytes are kept from before the run, to show that rendering does not write back
    // to the file.
    const Bytes before = ReadAll(puzzle);
    const ToolRun rendered = Run({"render", puzzle, "--out", Path("out")});
    ASSERT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(ReadAll(puzzle), before);

    const auto image = PngSize(folder_ / "out" / "image.png");
    const auto mask = PngSize(folder_ / "out" / "mask.png");
    EXPECT_GT(image.first, 0u);
    EXPECT_EQ(image, mask);
    // The picture fits the default table unscaled: 12 pieces of a 160 x 120 picture.
    EXPECT_NE(rendered.out.find("12 pieces, picture 160x120"), std::string::npos) << rendered.out;
    const std::string atlas =
        "atlases " + std::to_string(image.first) + "x" + std::to_string(image.second);
    EXPECT_NE(rendered.out.find(atlas), std::string::npos) << rendered.out;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "out"), fs::directory_iterator()), 2)
        << "only the two atlases are written";
}

// The full 160 x 120 picture has 19200 pixels, too many for 15000. At the same proportions the
// width is the root of 15000 * 4 / 3, about 141.4, and 141 * 120 / 160 is 105.75; both are cut to
// whole pixels.
TEST_F(RenderCommandTest, ScalesThePictureToHalfOfASmallTable) {
    const std::string puzzle = MakePuzzle();
    // Half of 200 x 150 is 15000 pixels: a 141-pixel wide picture, 105 high.
    const ToolRun rendered = Run({"render", puzzle, "--out", Path("out"), "--screen", "200x150"});
    ASSERT_EQ(rendered.exitCode, 0);
    EXPECT_NE(rendered.out.find("picture 141x105"), std::string::npos) << rendered.out;
}

TEST_F(RenderCommandTest, BadArgumentsAndUnreadableFilesAreClearErrors) {
    const std::string puzzle = MakePuzzle();
    std::ofstream(Path("junk.puz")) << "not a puzzle";
    // The first cases fail on the command line with code 2, the others on a file with code 1. In
    // the last one --out names the puzzle itself, so a plain file is in the way of the folder.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* says;  // on standard error
    } kCases[] = {
        {{"render"}, 2, "usage: pwpuz render"},
        {{"render", puzzle}, 2, "usage: pwpuz render"},
        {{"render", "--out", Path("out")}, 2, "usage: pwpuz render"},
        {{"render", puzzle, "--out"}, 2, "usage: pwpuz render"},
        {{"render", puzzle, "--out", Path("out"), "--screen", "0x10"}, 2, "--screen wants"},
        {{"render", puzzle, "--out", Path("out"), "--option", "5"}, 2, "--option wants"},
        {{"render", puzzle, "--out", Path("out"), "--seed", "-3"}, 2, "--seed wants"},
        {{"render", Path("missing.puz"), "--out", Path("out")}, 1, "(code 1012)"},
        {{"render", Path("junk.puz"), "--out", Path("out")},
         1,
         "(code 20): The file is not a puzzle or picture that this program can read."},
        {{"render", puzzle, "--out", Path("p.puz")}, 1, "cannot make the folder"},
    };
    for (const auto& c : kCases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << CommandLine(c.args);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.says << "\n" << run.err;
    }
}

// None of the three folders in the path exists beforehand.
TEST_F(RenderCommandTest, MakesTheOutputFolderWithEveryFolderAboveIt) {
    const std::string puzzle = MakePuzzle();
    const ToolRun rendered = Run({"render", puzzle, "--out", Path("new/deeper/atlases")});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err;
    EXPECT_GT(PngSize(folder_ / "new" / "deeper" / "atlases" / "image.png").first, 0u);
    EXPECT_GT(PngSize(folder_ / "new" / "deeper" / "atlases" / "mask.png").first, 0u);
}

// A cut refused for its grid option names the option and the limit, not a
// lack of memory.
TEST_F(RenderCommandTest, ARefusedCutSaysWhichOptionAndWhichLimit) {
    // The picture's 600000 pixels are less than half of the 2000 x 1500 screen, so it is cut at
    // full size. MakePuzzle's own "12" is option 0, which makes 1x60 option 1 and 3x4 option 2;
    // there is no option 3.
    WritePicture("wide.bmp", ColourfulBmp(1000, 600));
    const std::string puzzle = MakePuzzle({"--grid", "1x60", "--grid", "3x4"}, "wide.bmp");
    const struct {
        const char* option;
        std::vector<const char*> says;
    } kCases[] = {
        {"3", {"grid option 3 has no grid", "option 1 is 1x60, option 2 is 3x4"}},
        {"1", {"grid option 1", "atlas would be", "more than the 32767 a side can have"}},
    };
    for (const auto& c : kCases) {
        const ToolRun run = Run({"render", puzzle, "--out", Path("out"), "--screen", "2000x1500",
                                 "--option", c.option});
        EXPECT_EQ(run.exitCode, 1) << c.option;
        for (const char* part : c.says)
            EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.err;
        EXPECT_EQ(run.err.find("memory"), std::string::npos) << run.err;
    }
    // The same puzzle renders with option 2, so the refusals above come from the chosen option and
    // not from the file or the picture.
    EXPECT_EQ(
        Run({"render", puzzle, "--out", Path("out"), "--screen", "2000x1500", "--option", "2"})
            .exitCode,
        0);
}

TEST_F(RenderCommandTest, CorruptPictureIsRefused) {
    // make refuses a corrupt picture, so these puzzles are written around it directly.
    auto writePuzzle = [this](const Bytes& picture) {
        PuzzleFileContent content;
        content.title = "Picture";
        // The grid is written as rows#columns, so this is option 0 with 3 rows and 4 columns.
        FieldTextBuilder fields;
        fields.Field("Med0:", "3#4");
        content.fieldText = fields.Text();
        content.pictureKind = kPictureBmp;
        content.picture = picture;
        return !WritePuzzleFile(Path("p.puz").c_str(), content).Failed();
    };
    // The undamaged picture goes first. It shows that a puzzle written this way can be rendered,
    // so the later failure is due to the changed header alone.
    ASSERT_TRUE(writePuzzle(picture_));
    EXPECT_EQ(Run({"render", Path("p.puz"), "--out", Path("out")}).exitCode, 0);
    // A picture header that claims far more rows than the data holds.
    PutLittle(picture_, 22, 30000, 4);
    // Bytes 22 to 25 of a BMP hold its height. With 480 bytes to a row, 30000 rows would need
    // 14400000 bytes, while the data holds 120 rows, or 57600 bytes.
    ASSERT_TRUE(writePuzzle(picture_));
    EXPECT_EQ(Run({"render", Path("p.puz"), "--out", Path("out")}).exitCode, 1);
}

}  // namespace
