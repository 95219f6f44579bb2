// pwpuz make and info, run as the program they are: the files make writes are
// read back by the game's own reader.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <vector>

#include "graphics/jpeg_lib.h"
#include "puzzle/puzzle.h"
#include "puzzle_file_fixture.h"

using namespace pw::puzzle;

namespace {

// A real grey JPEG of that size, made with libjpeg's compressor: make decodes the
// pictures it embeds.
Bytes JpegOfSize(int width, int height) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager must be in place before jpeg_create_compress, which can already report
    // errors through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // A null buffer with size 0 makes jpeg_mem_dest allocate the memory itself.
    // jpeg_destroy_compress does not release it, so it is freed separately, after the bytes have
    // been copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 1;
    // jpeg_set_defaults picks its settings from the input colour space, so this has to be set
    // first. With one component a row is just width samples long.
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, kJpegTrue);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 128);
    // jpeg_write_scanlines advances next_scanline, which ends the loop; the same mid-grey row
    // serves for each line.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// A 24-bit BMP of that size with grey pixels.
Bytes BmpOfSize(int width, int height) {
    // Rows in a BMP are padded to a multiple of four bytes: width 300 needs 900 and stays at 900,
    // width 301 would need 903 and get 904.
    const int stride = (width * 3 + 3) & ~3;
    const int imageSize = stride * height;
    // These are the 14-byte file header and the 40-byte info header. Fields not set below stay 0,
    // among them the compression, where 0 means uncompressed pixels.
    Bytes bytes(54, 0);
    auto put32 = [&bytes](int at, int value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + imageSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, imageSize);
    bytes.resize(bytes.size() + imageSize, 0x80);
    return bytes;
}

struct RunResult {
    // Stays -1 when the pipe cannot be opened and is also -1 when the command did not exit
    // normally, so it matches no exit code a test expects.
    int exitCode = -1;
    std::string out;
};

class PwpuzTest : public PuzzleFileTest {
  protected:
    // The build folder: PW_BINARY_DIR, else the folder above this test program's.
    static std::string BinaryDir() {
        if (const char* dir = std::getenv("PW_BINARY_DIR")) return dir;
        std::error_code error;
        // The overload with an error code does not throw. The link leads to the running test
        // program, and two steps up go from build/tests/program to build.
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : self.parent_path().parent_path().string();
    }

    void SetUp() override {
        tool = BinaryDir() + "/tools/pwpuz/pwpuz";
        // Opening the file tells whether the tool is there. GTEST_SKIP in SetUp keeps the test
        // body from running, so a build without the tool skips these tests instead of failing
        // them.
        if (FILE* probe = std::fopen(tool.c_str(), "rb")) {
            std::fclose(probe);
        } else {
            GTEST_SKIP() << "pwpuz is not built";
        }
    }

    // Arguments are quoted with single quotes (none of them contains one).
    RunResult Run(const std::vector<std::string>& args) {
        // The command goes through a shell: without the quotes a space would split a title in two,
        // and the "[" in a colour value could be taken as a pattern.
        std::string command = "'" + tool + "'";
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += " 2>/dev/null";
        RunResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return result;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            result.out += buffer;
        // pclose waits for the command and returns a wait status, not an exit code, so the code
        // has to be unpacked from it.
        int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    std::string tool;
};

TEST_F(PwpuzTest, MakeWritesEveryOptionIntoTheFile) {
    // The size decides the first grid: a count of 12 becomes 3 rows of 4, which divides 640 by 480
    // into squares of 160. The second, 5x7, is taken as rows and columns as given.
    Bytes picture = JpegOfSize(640, 480);
    std::string picturePath = WriteBytes(picture, "lake.jpg");
    std::string out = PathOf("lake.puz");
    RunResult made = Run({"make",        out,
                          "--picture",   picturePath,
                          "--title",     "Lake/Hills-Sky",
                          "--grid",      "12",
                          "--grid",      "5x7",
                          "--seed",      "4000000000",
                          "--flags",     "NoRotable,ScatterFull,NoDeform",
                          "--bkclr",     "255,65280[16711680",
                          "--texture",   "tex_2.jpg",
                          "--credit",    "Ann Lee",
                          "--gift",      "1Well done",
                          "--link",      "http://example.org/p",
                          "--link-rect", "10,20,30,40",
                          "--minres",    "800x600",
                          "--kind",      "16",
                          "--version",   "300",
                          "--required",  "310"});
    ASSERT_EQ(made.exitCode, 0);

    ASSERT_EQ(OpenWhole(out, DisplayColours::kFull), kStatusOk);
    EXPECT_EQ(document.version, 300);
    EXPECT_EQ(document.requiredVersion, 310);
    EXPECT_EQ(document.kind, 16);
    EXPECT_STREQ(document.title, "Lake/Hills");  // the header step stops at "-"
    EXPECT_STREQ(fields.title, "Lake/Hills-Sky");
    EXPECT_EQ(document.gridRows[0], 3);
    EXPECT_EQ(document.gridColumns[0], 4);
    EXPECT_EQ(document.gridRows[1], 5);
    EXPECT_EQ(document.gridColumns[1], 7);
    EXPECT_EQ(fields.seed, 4000000000u);
    EXPECT_EQ(fields.options, static_cast<std::uint32_t>(kOptionNoRotable | kOptionScatterFull));
    EXPECT_TRUE(fields.noDeform);
    EXPECT_EQ(fields.tableColour, 255u);
    EXPECT_EQ(fields.secondColour, 65280u);
    EXPECT_EQ(fields.frameColour, 16711680u);
    EXPECT_STREQ(fields.texture, "tex_2.jpg");
    EXPECT_STREQ(fields.credit, "Ann Lee");
    EXPECT_STREQ(GiftMessageFor(document.giftMessage, kGiftOnSolved), "Well done");
    EXPECT_STREQ(fields.linkText, "http://example.org/p");
    EXPECT_EQ(fields.linkRect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(fields.minimumWidth, 800);
    EXPECT_EQ(fields.minimumHeight, 600);
    EXPECT_EQ(decoder.last.format, PictureFormat::kJpeg);
    // The picture is embedded byte for byte and not encoded again.
    EXPECT_EQ(decoder.last.bytes, picture);
}

TEST_F(PwpuzTest, MakeEmbedsBmpPicturesAndOldVersions) {
    Bytes picture = BmpOfSize(300, 200);
    std::string out = PathOf("old.puz");
    // Version 150 has no title in its header, so "Old" can reach the reader through the fields
    // alone. Kind 0 has no key bits, so the file is stored unscrambled.
    ASSERT_EQ(Run({"make", out, "--picture", WriteBytes(picture, "p.bmp"), "--version", "150",
                   "--kind", "0", "--title", "Old"})
                  .exitCode,
              0);
    ASSERT_EQ(OpenWhole(out, DisplayColours::kFull), kStatusOk);
    EXPECT_EQ(document.version, 150);
    EXPECT_EQ(document.record.pictureKind, kPictureBmp);
    EXPECT_STREQ(fields.title, "Old");
    EXPECT_EQ(decoder.last.bytes, picture);
}

TEST_F(PwpuzTest, InfoListsHeaderFieldsGiftBlocksAndRecord) {
    std::string out = PathOf("i.puz");
    ASSERT_EQ(Run({"make", out, "--picture", WriteBytes(JpegOfSize(64, 48), "i.jpg"), "--title",
                   "Info", "--grid", "2x3", "--gift", "0Hello", "--link", "a/b"})
                  .exitCode,
              0);
    RunResult info = Run({"info", out});
    ASSERT_EQ(info.exitCode, 0);
    for (const char* part :
         {"version: 300\n", "title: \"Info\"\n", "kind: 0x01 (key 1)\n", "  /Tit:Info\n",
          "  /Med0:2#3\n", "  /urlG:a\\x03b\n", "grid option 0: 2 rows, 3 columns\n",
          "gift message: \"0Hello\" (shown on opening)\n", "block 1: deformation 0", "record at ",
          "kind 1 (JPEG)", "palette-block offset: 0\n"}) {
        EXPECT_NE(info.out.find(part), std::string::npos) << part << "\n" << info.out;
    }
}

// The first half of a picture: its headers read, its pixels do not.
Bytes CutShort(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

TEST_F(PwpuzTest, BadArgumentsAndUnreadablePictures) {
    std::string jpeg = WriteBytes(JpegOfSize(64, 48), "ok.jpg");
    std::string out = PathOf("x.puz");
    // Exit code 2 stands for refused arguments, 1 for files that cannot be read, decoded or
    // written, 0 for success. "1Hi" is a valid gift but version 250 has no place for one, 70000
    // does not fit a 16-bit version, and --link-rect needs a --link. The empty item before "[" in
    // the last --bkclr is accepted.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"make"}, 2},
        {{"make", out}, 2},
        {{"make", "--picture", jpeg}, 2},
        {{"make", out, "--picture"}, 2},
        {{"make", out, "--picture", jpeg, "--flags", "NoRotable,Sideways"}, 2},
        {{"make", out, "--picture", jpeg, "--kind", "2"}, 2},
        {{"make", out, "--picture", jpeg, "--seed", "-1"}, 2},
        {{"make", out, "--picture", jpeg, "--grid", "0"}, 2},
        {{"make", out, "--picture", jpeg, "--grid", "3x"}, 2},
        {{"make", out, "--picture", jpeg, "--gift", "2Hi"}, 2},
        {{"make", out, "--picture", jpeg, "--gift", "1Hi", "--version", "250"}, 2},
        {{"make", out, "--picture", jpeg, "--link-rect", "1,2,3,4"}, 2},
        {{"make", out, "--picture", jpeg, "--link", "u", "--link-rect", "1,2,3"}, 2},
        {{"make", out, "--picture", jpeg, "--bkclr", "red"}, 2},
        {{"make", out, "--picture", jpeg, "--minres", "800"}, 2},
        {{"make", out, "--picture", jpeg, "--version", "70000"}, 2},
        {{"make", out, "--picture", PathOf("missing.jpg")}, 1},
        {{"make", out, "--picture", WriteBytes(Bytes{'G', 'I', 'F', '8', '9', 'a'}, "p.gif")}, 1},
        {{"make", out, "--picture", WriteBytes(Bytes{0xFF, 0xD8, 0xFF, 0xD9}, "empty.jpg")}, 1},
        {{"make", PathOf("no/such/folder/x.puz"), "--picture", jpeg}, 1},
        {{"make", out, "--picture", WriteBytes(CutShort(JpegOfSize(64, 48)), "cut.jpg")}, 1},
        {{"make", out, "--picture", jpeg, "--bkclr", "255,65280,[16711680"}, 0},
        {{"info"}, 2},
        {{"info", PathOf("missing.puz")}, 1},
        {{"info", jpeg}, 1},
    };
    for (const Case& c : cases) {
        // The cases share one check, so the arguments are joined into its message to tell which
        // one failed.
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        EXPECT_EQ(Run(c.args).exitCode, c.exitCode) << line;
    }
}

}  // namespace
