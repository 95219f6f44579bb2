// pwpuz make and info, run as the program they are: the files make writes are
// read back by the game's own reader, and bad arguments and files are errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../graphics/jpeg_fixture.h"
#include "../graphics/png_fixture.h"
#include "../puzzle/puzzle_file_fixture.h"
#include "puzzle/puzzle.h"
#include "tool_run.h"

using namespace pw::puzzle;
using namespace tool_test;

namespace {

// A grey JPEG of that size: make decodes the pictures it embeds.
Bytes JpegOfSize(int width, int height) {
    // Every pixel is the same grey, since the tests that use this picture look at its size and its
    // bytes, not at its colours.
    picture_test::JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.components = 1;
    recipe.pixel = [](int, int) { return picture_test::Rgb{128, 128, 128}; };
    return picture_test::EncodeJpeg(recipe);
}

Bytes BmpOfSize(int width, int height) {
    return picture_test::EncodeBmp(width, height, [](int, int) {
        return picture_test::Rgb{128, 128, 128};
    });
}

// Joins the two halves of a test: Run starts pwpuz as a program of its own and reports its exit
// code and output, while OpenWhole reads the written file back into document, fields and decoder
// for comparison.
class PwpuzTest : public PuzzleFileTest {
  protected:
    void SetUp() override {
        // An empty path means the program was not found. Skipping in SetUp also keeps the test
        // body from running.
        if (tool.empty()) GTEST_SKIP() << "pwpuz is not built";
    }

    ToolRun Run(const std::vector<std::string>& args) { return RunTool(tool, args); }

    std::string tool = ToolPath("pwpuz");
};

// One command line carries all the options, each with a value that can be told apart when the file
// is read back. --grid is given twice and fills grid options 0 and 1 in that order.
TEST_F(PwpuzTest, MakeWritesEveryOptionIntoTheFile) {
    Bytes picture = JpegOfSize(640, 480);
    std::string picturePath = WriteBytes(picture, "lake.jpg");
    std::string out = PathOf("lake.puz");
    ToolRun made = Run({"make",        out,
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
    // A plain number is a count of pieces: 12 becomes 3 rows of 4 columns for this 640 x 480
    // picture. The form 5x7 gives the rows first, then the columns.
    EXPECT_EQ(document.gridRows[0], 3);
    EXPECT_EQ(document.gridColumns[0], 4);
    EXPECT_EQ(document.gridRows[1], 5);
    EXPECT_EQ(document.gridColumns[1], 7);
    // 4000000000 is above 2147483647, the largest signed 32-bit number, so the seed has to stay
    // unsigned all the way through.
    EXPECT_EQ(fields.seed, 4000000000u);
    // NoDeform was given in the same --flags list but is no bit of options; it comes back as a
    // field of its own.
    EXPECT_EQ(fields.options, static_cast<std::uint32_t>(kOptionNoRotable | kOptionScatterFull));
    EXPECT_TRUE(fields.noDeform);
    // The three numbers of --bkclr are, in order, the table, the second and the frame colour. The
    // last one is set off by a bracket, not a comma.
    EXPECT_EQ(fields.tableColour, 255u);
    EXPECT_EQ(fields.secondColour, 65280u);
    EXPECT_EQ(fields.frameColour, 16711680u);
    EXPECT_STREQ(fields.texture, "tex_2.jpg");
    EXPECT_STREQ(fields.credit, "Ann Lee");
    // The leading "1" ties the message to the solved puzzle and is not part of the text handed
    // back.
    EXPECT_STREQ(GiftMessageFor(document.giftMessage, kGiftOnSolved), "Well done");
    EXPECT_STREQ(fields.linkText, "http://example.org/p");
    EXPECT_EQ(fields.linkRect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(fields.minimumWidth, 800);
    EXPECT_EQ(fields.minimumHeight, 600);
    EXPECT_EQ(decoder.last.format, PictureFormat::kJpeg);
    // A JPEG of this kind is embedded byte for byte, not encoded again.
    EXPECT_EQ(decoder.last.bytes, picture);
}

// A BMP goes in unchanged as well, and a file of version 150 and kind 0 must still open with the
// current reader.
TEST_F(PwpuzTest, MakeEmbedsBmpPicturesAndOldVersions) {
    Bytes picture = BmpOfSize(300, 200);
    std::string out = PathOf("old.puz");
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

// Pictures the game's puzzle reader takes only as BMP are stored as one; the
// game decodes the stored file to the picture's colours.
TEST_F(PwpuzTest, MakeStoresPngAndCmykPicturesAsBmp) {
    // With an alpha of 128 out of 255, white shows through by 127 parts: green and blue become 127
    // while red stays at 255. These are the colours the table expects for p.png.
    picture_test::PngRecipe png;
    png.width = 40;
    png.height = 30;
    png.colourType = 6;  // RGBA: half transparent red over white is pink
    png.pixel = [](int, int) { return picture_test::Rgba{255, 0, 0, 128}; };
    picture_test::JpegRecipe cmyk;
    cmyk.width = 40;
    cmyk.height = 32;
    cmyk.components = 4;  // Adobe's inverted ink: no cyan, full magenta and yellow
    cmyk.pixel = [](int, int) { return picture_test::Rgb{255, 0, 0}; };
    cmyk.fourth = 255;
    const struct {
        const char* name;
        Bytes bytes;
        int width, height;
        int red, green, blue;
    } cases[] = {
        {"p.png", picture_test::EncodePng(png), 40, 30, 255, 127, 127},
        {"ink.jpg", picture_test::EncodeJpeg(cmyk), 40, 32, 255, 0, 0},
    };
    for (const auto& c : cases) {
        std::string out = PathOf("converted.puz");
        ToolRun made = Run({"make", out, "--picture", WriteBytes(c.bytes, c.name)});
        ASSERT_EQ(made.exitCode, 0) << c.name << ": " << made.err;
        ASSERT_EQ(OpenWhole(out, DisplayColours::kFull), kStatusOk) << c.name;
        EXPECT_EQ(document.record.pictureKind, kPictureBmp) << c.name;
        const Bytes& bmp = decoder.last.bytes;
        // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40.
        // At least one whole pixel of 3 bytes must follow.
        ASSERT_GT(bmp.size(), 54u + 3) << c.name;
        EXPECT_EQ(bmp[0], 'B');
        // Width and height are stored low byte first at 18 and 22. The two low bytes are enough
        // for sizes such as 40 x 30.
        EXPECT_EQ(bmp[18] | (bmp[19] << 8), c.width) << c.name;
        EXPECT_EQ(bmp[22] | (bmp[23] << 8), c.height) << c.name;
        // A BMP pixel is stored as blue, green, red, so red is the third byte. Which row comes
        // first does not matter, as the whole picture has one colour. The margin of 12 leaves room
        // for rounding and JPEG loss.
        EXPECT_NEAR(bmp[54 + 2], c.red, 12) << c.name;
        EXPECT_NEAR(bmp[54 + 1], c.green, 12) << c.name;
        EXPECT_NEAR(bmp[54], c.blue, 12) << c.name;
    }
    Bytes cut = picture_test::EncodePng(png);
    // The closing IEND chunk of a PNG takes 12 bytes, so taking away 30 also cuts into what comes
    // before it. make must then fail and name the picture in its error.
    cut.resize(cut.size() - 30);
    ToolRun refused = Run({"make", PathOf("cut.puz"), "--picture", WriteBytes(cut, "cut.png")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("cut.png"), std::string::npos) << refused.err;
}

TEST_F(PwpuzTest, InfoListsHeaderFieldsGiftBlocksAndRecord) {
    std::string out = PathOf("i.puz");
    ASSERT_EQ(Run({"make", out, "--picture", WriteBytes(JpegOfSize(64, 48), "i.jpg"), "--title",
                   "Info", "--grid", "2x3", "--gift", "0Hello", "--link", "a/b"})
                  .exitCode,
              0);
    ToolRun info = Run({"info", out});
    ASSERT_EQ(info.exitCode, 0);
    // Each part must appear somewhere in the output; their order is not checked. The link "a/b" is
    // listed as a\x03b, because the slash, which also starts each field, is kept as byte 3 inside
    // a value.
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

// Exit code 2 stands for a command line that cannot be accepted and comes with the usage text.
// Exit code 1 stands for a well-formed command that fails on a file.
TEST_F(PwpuzTest, BadArgumentsAndUnreadablePictures) {
    std::string jpeg = WriteBytes(JpegOfSize(64, 48), "ok.jpg");
    std::string out = PathOf("x.puz");
    // Some of the refusals depend on two options together: --link-rect needs a --link, and a gift
    // is refused with version 250 although "1Hi" is fine by itself. A version of 70000 is above
    // 65535, the most 16 bits hold. One odd spelling is accepted with code 0: a comma before the
    // bracket in --bkclr.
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
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << CommandLine(c.args);
        if (c.exitCode == 2) {
            // The usage text must be that of the subcommand which was called, so its name is taken
            // from the first argument.
            EXPECT_NE(run.err.find("usage: pwpuz " + c.args[0]), std::string::npos) << run.err;
        }
        if (c.exitCode == 1) {
            // rfind with position 0 can match only at the very start, so the message has to begin
            // with "pwpuz: ".
            EXPECT_EQ(run.err.rfind("pwpuz: ", 0), 0u) << run.err;
        }
    }
}

// A JPEG whose size can be read but whose samples are 12 bits: the decoder
// refuses it.
Bytes TwelveBitJpeg() {
    Bytes jpeg = JpegOfSize(64, 48);
    // Counted from the marker's 0xFF, two bytes of marker and two of length come before the sample
    // precision, which puts it at offset 4. Height and width follow it and stay as they were, so
    // the size can still be read.
    const long frame = picture_test::FindMarker(jpeg, 0xC0);
    jpeg[static_cast<std::size_t>(frame) + 4] = 12;
    return jpeg;
}

// What the game would show, the code, and the file: each failure says all three.
TEST_F(PwpuzTest, ErrorsShowTheGamesTextTheirCodeAndTheFile) {
    const std::string jpeg = WriteBytes(JpegOfSize(64, 48), "ok.jpg");
    const std::string out = PathOf("x.puz");
    // Every entry of says must occur in the error output of its case, and every case ends with
    // exit code 1.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> says;
    } cases[] = {
        {{"info", PathOf("missing.puz")},
         {"(code 1012)", "The puzzle cannot be opened.",
          "The puzzle file missing.puz is missing."}},
        // A JPEG's first bytes read as a very high required version: still not a puzzle.
        {{"info", jpeg},
         {"cannot read " + jpeg + " (code 20)",
          "The file is not a puzzle or picture that this program can read."}},
        {{"make", out, "--picture", PathOf("missing.jpg")},
         {"cannot read the picture " + PathOf("missing.jpg") + " (code 3)", "File not found."}},
        {{"make", PathOf("no/such/folder/x.puz"), "--picture", jpeg},
         {"cannot write " + PathOf("no/such/folder/x.puz") + " (code 11)", "Folder not found."}},
        {{"make", out, "--picture", WriteBytes(TwelveBitJpeg(), "deep.jpg")},
         {PathOf("deep.jpg") + " does not decode (code 31)", "The picture could not be read"}},
    };
    for (const auto& c : cases) {
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << CommandLine(c.args);
        for (const std::string& part : c.says)
            EXPECT_NE(run.err.find(part), std::string::npos) << part << "\n" << run.err;
        // Each case has a code of its own, and code 1000 must not turn up beside it or in its
        // place.
        EXPECT_EQ(run.err.find("code 1000"), std::string::npos) << run.err;
    }
}

}  // namespace
