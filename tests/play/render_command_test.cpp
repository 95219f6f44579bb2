// pwpuz render, run as the program it is, on puzzle files pwpuz make writes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "puzzle/puzzle_writer.h"

using namespace pw::puzzle;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Writes the lowest byte first: 54 in four bytes becomes 36 00 00 00 in hex. The buffer must
// already reach to at + bytes, as nothing is grown or checked here.
void PutLittle(Bytes& b, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 24-bit BMP whose colours change across the picture.
Bytes ColourfulBmp(int width, int height) {
    // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and get 16, while
    // 160 pixels take 480 and need no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    // 14 bytes of file header and 40 of info header come before the pixels. Fields not set below
    // stay zero, which for the compression field means plain uncompressed rows.
    Bytes b(54 + static_cast<std::size_t>(rowBytes) * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    PutLittle(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    PutLittle(b, 10, 54, 4);
    PutLittle(b, 14, 40, 4);
    PutLittle(b, 18, width, 4);
    PutLittle(b, 22, height, 4);
    PutLittle(b, 26, 1, 2);
    PutLittle(b, 28, 24, 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &b[54 + static_cast<std::size_t>(y) * rowBytes + x * 3];
            // The bytes of a pixel are stored blue, green, red. The remainder keeps each value
            // within 40 to 239, so the cast cannot wrap.
            p[0] = static_cast<std::uint8_t>(40 + x % 200);
            p[1] = static_cast<std::uint8_t>(40 + y % 200);
            p[2] = static_cast<std::uint8_t>(40 + (x + y) % 200);
        }
    }
    return b;
}

// A file that cannot be opened gives an empty result, not an error, so callers have to tell the
// two apart where it matters.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t BigEndianAt(const Bytes& b, std::size_t at) {
    // The first byte is widened to unsigned before the shift, as 0x80 or more shifted by 24 would
    // not fit a signed int. The caller makes sure that four bytes are there.
    return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

struct RunResult {
    // Stays -1 when the program could not be started or did not exit by itself, so it matches none
    // of the expected codes.
    int exitCode = -1;
    std::string out;
};

class RenderCommandTest : public ::testing::Test {
  protected:
    // The environment variable wins; otherwise the build folder is taken to be two levels above
    // the running test, so /b/tests/t gives /b. If the link cannot be read, the result is empty.
    static std::string BinaryDir() {
        if (const char* dir = std::getenv("PW_BINARY_DIR")) return dir;
        std::error_code error;
        fs::path self = fs::read_symlink("/proc/self/exe", error);
        return error ? std::string() : self.parent_path().parent_path().string();
    }

    void SetUp() override {
        tool_ = BinaryDir() + "/tools/pwpuz/pwpuz";
        // The skip returns from SetUp at once, leaving folder_ empty. TearDown still runs then,
        // which is why it tests for that before removing anything.
        if (!fs::exists(tool_)) GTEST_SKIP() << "pwpuz is not built";
        // The process id keeps test processes running side by side apart; a folder left over from
        // an earlier process with the same id is cleared first.
        folder_ = fs::temp_directory_path() / ("pw-render-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "out");
        std::ofstream(folder_ / "picture.bmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(picture_.data()),
                   static_cast<std::streamsize>(picture_.size()));
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Runs the tool through the shell and collects its standard output; error output is dropped.
    // Each argument stands in single quotes, so spaces are fine but an argument must not contain a
    // single quote itself.
    RunResult Run(const std::vector<std::string>& args) {
        std::string command = "'" + tool_ + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += " 2>/dev/null";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return result;
        char buffer[512];
        // The output is read to its end before pclose, so the tool cannot get stuck on a full
        // pipe.
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            result.out += buffer;
        const int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::string Path(const char* name) const { return (folder_ / name).string(); }

    std::string MakePuzzle(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"make",   Path("p.puz"), "--picture", Path("picture.bmp"),
                                      "--grid", "12",          "--seed",    "9"};
        args.insert(args.end(), extra.begin(), extra.end());
        // A failure is recorded but does not stop the test here, because the fatal ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_EQ(Run(args).exitCode, 0);
        return Path("p.puz");
    }

    // Width and height of a PNG file from its header; 0 x 0 when it is none.
    static std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
        const Bytes png = ReadAll(path);
        const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // The size test comes first, as it keeps both the signature comparison and the reads below
        // in bounds. Width and height sit at 16 and 20, after the 8-byte signature and the length
        // and type of the first chunk, so 24 bytes are enough.
        if (png.size() < 24 || !std::equal(signature.begin(), signature.end(), png.begin()))
            return {0, 0};
        return {BigEndianAt(png, 16), BigEndianAt(png, 20)};
    }

    Bytes picture_ = ColourfulBmp(160, 120);
    std::string tool_;
    fs::path folder_;
};

TEST_F(RenderCommandTest, WritesBothAtlasesOfTheSameSizeAndLeavesThePuzzleAlone) {
    const std::string puzzle = MakePuzzle();
    const Bytes before = ReadAll(puzzle);
    const RunResult rendered = Run({"render", puzzle, "--out", Path("out")});
    ASSERT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(ReadAll(puzzle), before);

    const auto image = PngSize(folder_ / "out" / "image.png");
    const auto mask = PngSize(folder_ / "out" / "mask.png");
    // Without this check two missing files would pass as equal, both being 0 x 0.
    EXPECT_GT(image.first, 0u);
    EXPECT_EQ(image, mask);
    // The picture fits the default table unscaled: 12 pieces of a 160 x 120 picture.
    EXPECT_NE(rendered.out.find("12 pieces, picture 160x120"), std::string::npos) << rendered.out;
    const std::string atlas =
        "atlases " + std::to_string(image.first) + "x" + std::to_string(image.second);
    EXPECT_NE(rendered.out.find(atlas), std::string::npos) << rendered.out;
    EXPECT_FALSE(fs::exists(folder_ / "out" / ".render-picture"));
}

TEST_F(RenderCommandTest, ScalesThePictureToHalfOfASmallTable) {
    const std::string puzzle = MakePuzzle();
    // Half of 200 x 150 is 15000 pixels: a 141-pixel wide picture, 105 high.
    const RunResult rendered = Run({"render", puzzle, "--out", Path("out"), "--screen", "200x150"});
    ASSERT_EQ(rendered.exitCode, 0);
    // The root of 15000 x 4 / 3 is 141.4, cut to 141; the height follows from the cut width, 141 x
    // 120 / 160 = 105.75, cut to 105.
    EXPECT_NE(rendered.out.find("picture 141x105"), std::string::npos) << rendered.out;
}

TEST_F(RenderCommandTest, BadArgumentsAndUnreadableFilesAreClearErrors) {
    const std::string puzzle = MakePuzzle();
    std::ofstream(Path("junk.puz")) << "not a puzzle";
    const struct {
        std::vector<std::string> args;
        // 2 is for a command line that is incomplete or has a bad value, 1 for a well-formed one
        // whose puzzle cannot be read or rendered.
        int exitCode;
    } kCases[] = {
        {{"render"}, 2},
        {{"render", puzzle}, 2},
        {{"render", "--out", Path("out")}, 2},
        {{"render", puzzle, "--out"}, 2},
        {{"render", puzzle, "--out", Path("out"), "--screen", "0x10"}, 2},
        {{"render", puzzle, "--out", Path("out"), "--option", "5"}, 2},
        {{"render", puzzle, "--out", Path("out"), "--seed", "-3"}, 2},
        {{"render", Path("missing.puz"), "--out", Path("out")}, 1},
        {{"render", Path("junk.puz"), "--out", Path("out")}, 1},
        {{"render", puzzle, "--out", Path("out"), "--option", "3"}, 1},  // no such grid
        {{"render", puzzle, "--out", Path("new/folder")}, 0},  // made as needed
    };
    for (const auto& c : kCases) {
        std::string shown;
        for (const std::string& arg : c.args)
            shown += arg + " ";
        EXPECT_EQ(Run(c.args).exitCode, c.exitCode) << shown;
    }
}

TEST_F(RenderCommandTest, CorruptPictureIsRefused) {
    // make refuses a corrupt picture, so these puzzles are written around it directly.
    auto writePuzzle = [this](const Bytes& picture) {
        PuzzleFileContent content;
        content.title = "Picture";
        FieldTextBuilder fields;
        fields.Field("Med0:", "3#4");
        content.fieldText = fields.Text();
        content.pictureKind = kPictureBmp;
        content.picture = picture;
        return !WritePuzzleFile(Path("p.puz").c_str(), content).Failed();
    };
    // The intact picture goes through the same writer first, so the refusal below can only come
    // from the changed height.
    ASSERT_TRUE(writePuzzle(picture_));
    EXPECT_EQ(Run({"render", Path("p.puz"), "--out", Path("out")}).exitCode, 0);
    // A picture header that claims far more rows than the data holds.
    PutLittle(picture_, 22, 30000, 4);
    // 30000 rows of 480 bytes would need 14,400,000 bytes, but the data still holds 57,600.
    // Writing must succeed all the same, as it is render that has to refuse the picture.
    ASSERT_TRUE(writePuzzle(picture_));
    EXPECT_EQ(Run({"render", Path("p.puz"), "--out", Path("out")}).exitCode, 1);
}

}  // namespace
