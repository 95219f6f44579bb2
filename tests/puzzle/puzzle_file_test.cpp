// The puzzle file's header, scrambling and fields.
#include "puzzle/puzzle_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "../param_names.h"
#include "foundation/status_codes.h"
#include "foundation/status_detail.h"
#include "puzzle/puzzle.h"
#include "puzzle_file_fixture.h"

using namespace pw::puzzle;

namespace {

// One row per combination of header layout and kind byte. Version 150 has no title in its header,
// and versions 150 and 250 give no gift message; the kinds cover keys 1, 2 and 3 and the
// unscrambled case.
struct VersionCase {
    std::uint16_t version;
    std::uint8_t kind;
    const char* headerTitle;  // what the header gives before the fields
    const char* gift;
};

class PuzzleFileVersions : public PuzzleFileTest,
                           public ::testing::WithParamInterface<VersionCase> {};

TEST_P(PuzzleFileVersions, ReadsBackWhatWasWritten) {
    const VersionCase& c = GetParam();
    PuzzleFileContent content = SampleContent();
    content.version = c.version;
    content.requiredVersion = 120;
    content.kind = c.kind;
    content.reserved = 0x1234;
    // Byte 0 stands apart. Bytes 1 to 4 form the kept value, low byte first: 0x78 + (0x12 << 24) =
    // 0x12000078, with bytes 2 and 3 at zero.
    content.block1[0] = 0;
    content.block1[1] = 0x78;
    content.block1[4] = 0x12;
    content.block2[31] = 0xEE;
    content.recordReserved = 0xCAFEF00D;
    std::string path = Write(content);

    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    EXPECT_TRUE(document.headerLoaded);
    EXPECT_EQ(document.version, c.version);
    EXPECT_EQ(document.requiredVersion, 120);
    EXPECT_EQ(document.reserved, 0x1234);
    EXPECT_EQ(document.kind, c.kind);
    EXPECT_STREQ(document.giftMessage, c.gift);
    EXPECT_EQ(document.KeptValue(), 0x12000078u);
    EXPECT_EQ(document.block2[31], 0xEE);
    EXPECT_EQ(document.record.reserved, 0xCAFEF00Du);
    EXPECT_EQ(document.record.pictureLength, content.picture.size());
    EXPECT_EQ(document.record.pictureKind, kPictureJpeg);
    // The offset counts from the start of the file, and the picture begins directly behind the
    // record.
    EXPECT_EQ(document.record.pictureOffset, document.recordPosition + PictureRecord::kBytes);
    EXPECT_EQ(document.gridRows[0], 6);
    EXPECT_EQ(document.gridColumns[0], 8);
    // The header step reads the title from the fields when they have one.
    EXPECT_STREQ(document.title, c.headerTitle);
    EXPECT_STREQ(fields.title, "Harbour at dusk");
    EXPECT_EQ(fields.options, static_cast<std::uint32_t>(kOptionNoRotable));
}

INSTANTIATE_TEST_SUITE_P(
    VersionsAndKinds, PuzzleFileVersions,
    ::testing::Values(VersionCase{150, 0x01, "Harbour at dusk", ""},  // no header title
                      VersionCase{250, 0x10, "Harbour at dusk", ""},  // title, no gift
                      VersionCase{300, 0x04, "Harbour at dusk", "0Happy birthday"},
                      VersionCase{300, 0x08, "Harbour at dusk", "0Happy birthday"},
                      VersionCase{330, 0x02, "Harbour at dusk", "0Happy birthday"},
                      VersionCase{260, 0x00, "Harbour at dusk", "0Happy birthday"}),
    [](const ::testing::TestParamInfo<VersionCase>& param) {
        // gtest wants unique parameter names made of letters, digits and underscores. The kind is
        // needed because version 300 occurs twice: Version300Kind4 and Version300Kind8.
        return "Version" + std::to_string(param.param.version) + "Kind" +
               std::to_string(param.param.kind);
    });

TEST_F(PuzzleFileTest, HeaderTitleStaysWhenTheFieldsHaveNone) {
    PuzzleFileContent content = SampleContent();
    // Without a "Tit:" key the header's title serves both the document and the fields.
    content.fieldText = "/Med0:3#4";
    std::string path = Write(content);
    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    EXPECT_STREQ(document.title, "Harbour");
    EXPECT_STREQ(fields.title, "Harbour");
}

TEST_F(PuzzleFileTest, VersionHundredFiftyHasNoTitleInItsHeader) {
    PuzzleFileContent content = SampleContent();
    content.version = 150;
    Bytes bytes = EncodePuzzleFile(content);
    // version, required, reserved, kind, then straight to the tag.
    ASSERT_GT(bytes.size(), 11u);
    // Three 16-bit words come first, so the kind byte sits at offset 6 when there is no title.
    EXPECT_EQ(bytes[6], content.kind);
    content.version = 200;
    Bytes titled = EncodePuzzleFile(content);
    EXPECT_EQ(titled.size(), bytes.size() + 2 + content.title.size());
}

TEST_F(PuzzleFileTest, KindWithoutKeyBitsStoresEverythingAsItIs) {
    PuzzleFileContent content = SampleContent();
    // None of these bits chooses a key, so the tag and the fields stay readable in the raw bytes.
    content.kind = 0x02 | 0x20 | 0x40 | 0x80;
    Bytes bytes = EncodePuzzleFile(content);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("PUZZ"), std::string::npos);
    EXPECT_NE(text.find("/Tit:Harbour at dusk"), std::string::npos);
    ASSERT_EQ(Open(WriteBytes(bytes), document, fields), kStatusOk);
    EXPECT_STREQ(fields.title, "Harbour at dusk");

    content.kind = kKindKey1;
    Bytes scrambledBytes = EncodePuzzleFile(content);
    std::string scrambled(scrambledBytes.begin(), scrambledBytes.end());
    EXPECT_EQ(scrambled.find("PUZZ"), std::string::npos);
}

TEST_F(PuzzleFileTest, KindBytePicksTheKeyByItsBits) {
    // The bits are ranked: 0x01 or 0x08 gives key 1, then 0x10 gives key 2, then 0x04 gives key 3,
    // and number 0 means no key. So 0x11 gets key 1 although it also has the bit for key 2, and
    // 0x14 gets key 2, not 3.
    struct Case {
        std::uint8_t kind;
        int key;
    } cases[] = {{0x01, 1}, {0x08, 1}, {0x09, 1}, {0x11, 1}, {0x10, 2}, {0x14, 2},
                 {0x04, 3}, {0x06, 3}, {0x00, 0}, {0x02, 0}, {0xE2, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PuzzleKeyForKind(c.kind).number, c.key) << int(c.kind);
    }
    EXPECT_EQ(PuzzleKeyForKind(0x01).length, 24);
    EXPECT_EQ(PuzzleKeyForKind(0x10).length, 35);
    EXPECT_EQ(PuzzleKeyForKind(0x04).length, 25);
}

// Below position 1024 the key index steps every 16 bytes, from 1024 on every
// 1024 bytes; a field text of 3000 bytes crosses the boundary.
TEST_F(PuzzleFileTest, ScramblingFollowsTheFileLayoutAcrossPosition1024) {
    PuzzleFileContent content = SampleContent();
    content.kind = kKindKey2;
    content.fieldText = "/Tit:" + std::string(3000, 'a');
    PuzzleFileContent plainContent = content;
    plainContent.kind = 0x02;
    Bytes scrambled = EncodePuzzleFile(content);
    Bytes plain = EncodePuzzleFile(plainContent);
    ASSERT_EQ(scrambled.size(), plain.size());
    // Four bytes of versions, a two-byte title length, the title, then the reserved word and the
    // kind byte. With the seven letters of "Harbour" this is 16: the kind byte is at 15 and
    // scrambling starts at 16.
    const long headerEnd = 4 + 2 + static_cast<long>(content.title.size()) + 3;
    for (long p = 0; p < static_cast<long>(plain.size()); ++p) {
        if (p == headerEnd - 1) continue;  // the kind byte itself differs
        std::uint8_t expected = plain[p];
        if (p >= headerEnd) {
            // The index depends on the absolute position in the file and wraps at the length of
            // key 2: position 1023 gives 63 % 35 = 28, position 1024 gives 1. Reader and writer
            // must therefore agree on where each byte lies.
            long index = (p < 1024 ? p >> 4 : p >> 10) % 35;
            expected ^= kPuzzleKey2[index] ^ kPuzzleMask;
        }
        ASSERT_EQ(scrambled[p], expected) << "position " << p;
    }
    ASSERT_EQ(Open(WriteBytes(scrambled), document, fields), kStatusOk);
    EXPECT_EQ(fields.title.Length(), 3000);
}

TEST_F(PuzzleFileTest, MissingFileIsReportedAsAMissingPuzzle) {
    EXPECT_EQ(Open(PathOf("absent.puz"), document, fields), kStatusPuzzleMissing);
    EXPECT_FALSE(document.headerLoaded);
}

TEST_F(PuzzleFileTest, TooNewFileNeedsANewerVersionAndKeepsReservedWordOne) {
    PuzzleFileContent content = SampleContent();
    // 345 is more than the reader accepts, so the document is not marked as loaded, the record
    // position is -1, and reserved becomes 1 instead of the 7 in the file.
    content.requiredVersion = 345;
    content.reserved = 7;
    std::string path = Write(content);
    Status status = ReadPuzzleHeader(path.c_str(), document);
    EXPECT_EQ(status.Code(), kStatusNeedsNewerVersion);
    EXPECT_STREQ(StatusDetail::Text(), "3.45");
    status.Dismiss();
    EXPECT_EQ(document.reserved, 1);
    EXPECT_FALSE(document.headerLoaded);
    EXPECT_EQ(document.recordPosition, -1);

    // 330 is still accepted, so the limit lies somewhere from 330 to 344.
    content.requiredVersion = 330;
    path = Write(content);
    EXPECT_EQ(CodeOf(ReadPuzzleHeader(path.c_str(), document)), kStatusOk);
}

TEST_F(PuzzleFileTest, ContentThatDoesNotFitTheFormatIsABadArgumentAndWritesNothing) {
    PuzzleFileContent content = SampleContent();
    // The content is checked before the file is created, so a refusal leaves no empty or partial
    // file behind.
    content.picture.clear();
    const std::string path = PathOf("refused.puz");
    Status status = WritePuzzleFile(path.c_str(), content);
    EXPECT_EQ(status.Code(), kStatusBadArgument);
    EXPECT_STREQ(StatusDetail::Text(), "there is no picture");
    status.Dismiss();
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A JPEG's first bytes (FF D8 FF E0) read as version 55551 and required
// version 57599: the missing tag decides, not the versions.
TEST_F(PuzzleFileTest, FileWithoutTheTagIsNotAPuzzleWhateverItsVersionsSay) {
    // The words are little-endian: in the third case 0x2C 0x01 is 300 and 0x4B 0x01 is 331. The
    // file ends there, and the missing tag must give kStatusBadFileKind, not a request for a newer
    // version.
    const Bytes notPuzzles[] = {
        FakeJpeg(),
        Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1},
        Bytes{0x2C, 0x01, 0x4B, 0x01},  // versions 300 and 331, then nothing
    };
    for (const Bytes& bytes : notPuzzles) {
        std::string path = WriteBytes(bytes, "not.puz");
        // Each round starts from an empty document, so headerLoaded cannot be left over from an
        // earlier one.
        document.Reset();
        EXPECT_EQ(CodeOf(ReadPuzzleHeader(path.c_str(), document)), kStatusBadFileKind);
        EXPECT_FALSE(document.headerLoaded);
    }
}

TEST(ProgramVersionTextTest, DropsTheTrailingZeroOfTheMinorPart) {
    // The last two digits are the minor part: 05 prints as 5, 10 loses its trailing zero and
    // prints as 1, 45 stays whole. For 400 one zero is kept so that a digit follows the point.
    EXPECT_STREQ(ProgramVersionText(305), "3.5");
    EXPECT_STREQ(ProgramVersionText(310), "3.1");
    EXPECT_STREQ(ProgramVersionText(330), "3.3");
    EXPECT_STREQ(ProgramVersionText(345), "3.45");
    EXPECT_STREQ(ProgramVersionText(400), "4.0");
}

TEST_F(PuzzleFileTest, CountedTextsLongerThanAVStringStillKeepTheLayout) {
    PuzzleFileContent content = SampleContent();
    // "/Tit:x/" has seven characters, so the filler brings the text to 65535, the most a 16-bit
    // length can state. The reader must move past all of it, however much it keeps, or it would
    // read the record from the wrong place.
    content.fieldText = "/Tit:x/" + std::string(65535 - 7, 'z');
    ASSERT_EQ(content.fieldText.size(), 65535u);
    std::string path = Write(content);
    ASSERT_EQ(Open(path, document, fields), kStatusOk);
    EXPECT_STREQ(document.giftMessage, "0Happy birthday");
    EXPECT_EQ(document.record.pictureLength, content.picture.size());
}

// Fields: the two steps and the keys of the field step.
class PuzzleFieldsTest : public ::testing::Test {
  protected:
    // Runs the header step and then the field step on the same text; a failure in the first leaves
    // fields untouched. The document is replaced on each call but fields is not, so tests that
    // read twice also show that ReadPuzzleFields resets old values.
    StatusCode Read(const char* fieldText, ScreenSize screen = {1024, 768}) {
        document = PuzzleDocument();
        document.fieldText = fieldText;
        StatusCode code = CodeOf(ReadHeaderFields(document, "x.puz"));
        if (code != kStatusOk) return code;
        return CodeOf(ReadPuzzleFields(document, screen, fields));
    }

    ErrorCapture boxes;
    PuzzleDocument document;
    PuzzleFields fields;
};

TEST_F(PuzzleFieldsTest, TitleKeysIgnoreCaseAndSlashesAreDoubled) {
    // A single slash starts the next field and a doubled one is a slash inside the value, so this
    // is the title "Hello/World" followed by a flag.
    ASSERT_EQ(Read("/tit:Hello//World/NoHelp"), kStatusOk);
    EXPECT_STREQ(fields.title, "Hello/World");
    EXPECT_EQ(fields.options, static_cast<std::uint32_t>(kOptionNoHelp));

    FieldTextBuilder builder;
    // The builder doubles each slash itself, so values must be passed to it as plain text.
    builder.Field("Tit:", "a/b//c");
    EXPECT_EQ(builder.Text(), "/Tit:a//b////c");
    ASSERT_EQ(Read(builder.Text().c_str()), kStatusOk);
    EXPECT_STREQ(fields.title, "a/b//c");
}

TEST_F(PuzzleFieldsTest, HeaderStepEndsValuesAtADashButTheFieldStepDoesNot) {
    // The header step stops at the first dash and takes "Lake". The digit after Med selects the
    // grid option, so the order in the text does not matter; rows stand before the "#" and columns
    // after it. Options not named stay 0.
    ASSERT_EQ(Read("/Tit:Lake-Hills--Sky/Med1:3#4/Med0:5#7"), kStatusOk);
    EXPECT_STREQ(document.title, "Lake");
    EXPECT_STREQ(fields.title, "Lake-Hills--Sky");
    EXPECT_EQ(document.gridRows[0], 5);
    EXPECT_EQ(document.gridColumns[0], 7);
    EXPECT_EQ(document.gridRows[1], 3);
    EXPECT_EQ(document.gridColumns[1], 4);
    EXPECT_EQ(document.gridRows[2], 0);
    EXPECT_EQ(document.gridColumns[4], 0);
}

TEST_F(PuzzleFieldsTest, HeaderFlags) {
    // NoPreview counts twice, as a document flag and as an option, while NoCustom becomes a flag
    // and a separate bool and adds nothing to options.
    ASSERT_EQ(Read("/nocustom/NoPreview"), kStatusOk);
    EXPECT_EQ(document.flags, static_cast<std::uint32_t>(kDocumentNoCustom | kDocumentNoPreview));
    EXPECT_TRUE(fields.noCustom);
    EXPECT_EQ(fields.options, static_cast<std::uint32_t>(kOptionNoPreview));
}

TEST_F(PuzzleFieldsTest, AbsurdGridOptionIsRefused) {
    // Exponents are read as part of the number, so 1e12 is out of range and not a 1 with text
    // behind it. 32767, the largest signed 16-bit value, still passes.
    EXPECT_EQ(Read("/Med0:99999#4"), kStatusBadFileKind);
    EXPECT_EQ(Read("/Med2:4#1e12"), kStatusBadFileKind);
    EXPECT_EQ(Read("/Med0:32767#32767"), kStatusOk);
}

TEST_F(PuzzleFieldsTest, EveryFlagWordSetsItsOption) {
    ASSERT_EQ(Read("/NoRotable/NoHelp/NoPreview/ImgFull/ScatterFull/NoDeform"), kStatusOk);
    EXPECT_EQ(fields.options,
              static_cast<std::uint32_t>(kOptionNoRotable | kOptionNoHelp | kOptionNoPreview |
                                         kOptionImgFull | kOptionScatterFull));
    EXPECT_TRUE(fields.noDeform);
}

TEST_F(PuzzleFieldsTest, BackgroundColourForms) {
    // The second colour follows a comma and the frame colour a "[". In "1,2,3[4,5" the 3 and the 5
    // are ignored, giving 1, 2 and 4. Numbers may be decimal or 0x hexadecimal; -1 and the too
    // large 1e20 give kNoColour, and an empty value gives table colour 0.
    struct Case {
        const char* text;
        std::uint32_t table;
        std::uint32_t second;
        std::uint32_t frame;
    } cases[] = {
        {"/BkClr:16777215", 16777215, kNoColour, kNoColour},
        {"/BkClr:255,65280[16711680", 255, 65280, 16711680},
        {"/BkClr:0x0000FF,-1", 255, kNoColour, kNoColour},
        {"/BkClr:1,2,3[4,5", 1, 2, 4},
        {"/BkClr:7[0x00FF00", 7, kNoColour, 0x00FF00},
        {"/BkClr:9,1e20", 9, kNoColour, kNoColour},
        {"/BkClr:", 0, kNoColour, kNoColour},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Read(c.text), kStatusOk) << c.text;
        EXPECT_TRUE(fields.hasBackground) << c.text;
        EXPECT_EQ(fields.tableColour, c.table) << c.text;
        EXPECT_EQ(fields.secondColour, c.second) << c.text;
        EXPECT_EQ(fields.frameColour, c.frame) << c.text;
    }
    // hasBackground tells a missing field from an empty one, and it has to return to false here
    // after the rounds above set it.
    ASSERT_EQ(Read("/Tit:x"), kStatusOk);
    EXPECT_FALSE(fields.hasBackground);
    EXPECT_EQ(fields.frameColour, kNoColour);
}

TEST_F(PuzzleFieldsTest, TextFieldsTextureSeedAndCredit) {
    ASSERT_EQ(Read("/F16:small.bmp/FP:c:\\puz\\x.puz/Tmb:t.jpg/(c):Photo by Oxel Zebulako 1999"
                   "/Rndn:4000000000/Texture:tex_3.jpg"),
              0u);
    EXPECT_STREQ(fields.sixteenColourFile, "small.bmp");
    EXPECT_STREQ(fields.pathOverride, "c:\\puz\\x.puz");
    EXPECT_STREQ(fields.thumbnail, "t.jpg");
    EXPECT_STREQ(fields.credit, "\xA9 Oxel Zebulako Quimbral");
    // 4000000000 is above 2147483647, so the seed must be parsed as an unsigned 32-bit number;
    // further down, -1e30 is raised to 0.
    EXPECT_EQ(fields.seed, 4000000000u);
    EXPECT_STREQ(fields.texture, "tex_3.jpg");

    ASSERT_EQ(Read("/(c):Ann Lee/Rndn:-1e30"), kStatusOk);
    EXPECT_STREQ(fields.credit, "Ann Lee");
    EXPECT_EQ(fields.seed, 0u);
    // The texture and path of the first reading must not survive a text that lacks them.
    EXPECT_STREQ(fields.texture, kDefaultTexture);
    EXPECT_STREQ(fields.pathOverride, "");
}

TEST_F(PuzzleFieldsTest, MinimumScreen) {
    EXPECT_EQ(Read("/MinRes:800x600", {1024, 768}), kStatusOk);
    EXPECT_EQ(fields.minimumWidth, 800);
    EXPECT_EQ(fields.minimumHeight, 600);
    // A screen of exactly the minimum size is enough; one row less, as in the 800 by 599 below, is
    // refused.
    EXPECT_EQ(Read("/MinRes:800x600", {800, 600}), kStatusOk);

    Status status = ReadPuzzleFields(document, {800, 599}, fields);
    EXPECT_EQ(status.Code(), kStatusScreenTooSmall);
    EXPECT_STREQ(StatusDetail::Text(), "800x600");
    status.Dismiss();
    EXPECT_EQ(Read("/MinRes:1200x600", {1024, 768}), kStatusScreenTooSmall);
    EXPECT_EQ(Read("/MinRes:1200", {1024, 768}),
              kStatusScreenTooSmall);  // without "x": the width only
    // Width 1000 fits and no height was given, so a screen ten rows high still passes.
    EXPECT_EQ(Read("/MinRes:1000", {1024, 10}), kStatusOk);
}

TEST_F(PuzzleFieldsTest, LinkTextAndRectangle) {
    // Byte 3 stands for a slash, which would otherwise start a new field, and byte 4 separates the
    // text from the rectangle. The literal is split because a hex escape takes in the hex digits
    // that follow: directly before "example" it would swallow the e.
    ASSERT_EQ(Read("/urlG:http:\x03\x03"
                   "example.org\x03puz\x04"
                   "10,20,300,40"),
              0u);
    EXPECT_STREQ(fields.linkText, "http://example.org/puz");
    EXPECT_EQ(fields.linkRect, (Rect{10, 20, 300, 40}));

    ASSERT_EQ(Read("/urlG:\x04"
                   "5,6"),
              0u);
    EXPECT_STREQ(fields.linkText, "");
    // Missing numbers become 0; in the next text, numbers beyond 16 bits are held at 32767 and
    // -32768.
    EXPECT_EQ(fields.linkRect, (Rect{5, 6, 0, 0}));

    ASSERT_EQ(Read("/urlG:plain text\x04"
                   "1e30,-1e30,7,8"),
              0u);
    EXPECT_STREQ(fields.linkText, "plain text");
    EXPECT_EQ(fields.linkRect, (Rect{32767, -32768, 7, 8}));
}

TEST_F(PuzzleFieldsTest, SeparatePictureMustBeAPlainName) {
    EXPECT_EQ(Read("/F:lake.jpg"), kStatusOk);
    EXPECT_STREQ(fields.pictureFile, "lake.jpg");
    // Each of these names something other than a plain file beside the puzzle. "sub//lake.jpg" has
    // the doubled slash of the field text, so the value being checked is "sub/lake.jpg".
    for (const char* text : {"/F:../lake.jpg", "/F:sub//lake.jpg", "/F:c:lake.jpg",
                             "/F:sub\\lake.jpg", "/F:..", "/F:."}) {
        EXPECT_EQ(Read(text), kStatusBadFileKind) << text;
    }
}

TEST(GiftMessageTest, FirstCharacterSaysWhen) {
    EXPECT_STREQ(GiftMessageFor(VString("0Welcome"), kGiftOnOpen), "Welcome");
    EXPECT_EQ(GiftMessageFor(VString("0Welcome"), kGiftOnSolved), nullptr);
    EXPECT_STREQ(GiftMessageFor(VString("1Well done"), kGiftOnSolved), "Well done");
    EXPECT_EQ(GiftMessageFor(VString("1Well done"), kGiftOnOpen), nullptr);
    // The result is null, not an empty string, when there is nothing to show: the mark stands
    // alone, the text is empty, the mark is unknown or the moment is wrong. Callers have to test
    // for null.
    EXPECT_EQ(GiftMessageFor(VString("1"), kGiftOnSolved), nullptr);
    EXPECT_EQ(GiftMessageFor(VString("0"), kGiftOnOpen), nullptr);
    EXPECT_EQ(GiftMessageFor(VString(""), kGiftOnOpen), nullptr);
    EXPECT_EQ(GiftMessageFor(VString("2x"), kGiftOnOpen), nullptr);
}

TEST_F(PuzzleFileTest, FileFieldsReachThePuzzle) {
    PuzzleFileContent content = SampleContent();
    FieldTextBuilder builder;
    builder.Field("Med0:", "6#8");
    builder.Field("Med3:", "10#12");
    builder.Field("Rndn:", "77");
    builder.Flag("NoHelp");
    builder.Flag("NoPreview");
    content.fieldText = builder.Text();
    // This 9 goes from the first byte of block 1 into the deform bits of the options. With it
    // Deforms() is false; with the 0 used further down it is true.
    content.block1[0] = 9;
    ASSERT_EQ(Open(Write(content), document, fields), kStatusOk);

    Puzzle puzzle;
    ApplyPuzzleFile(document, fields, puzzle);
    EXPECT_EQ(puzzle.gridRows[0], 6);
    EXPECT_EQ(puzzle.gridColumns[0], 8);
    EXPECT_EQ(puzzle.gridRows[3], 10);
    EXPECT_EQ(puzzle.gridColumns[3], 12);
    EXPECT_EQ(puzzle.seed, 77u);
    EXPECT_EQ(puzzle.options & 0xFFFF,
              static_cast<std::uint32_t>(kOptionPreviewFrame | kOptionNoHelp | kOptionNoPreview));
    EXPECT_EQ(puzzle.options & kOptionDeformMask, 9u << kOptionDeformShift);
    EXPECT_FALSE(puzzle.Deforms());

    // The bool overrides the value from block 1. Applying to the same puzzle again must replace
    // the 9 in the deform bits, not add to it.
    fields.noDeform = true;
    ApplyPuzzleFile(document, fields, puzzle);
    EXPECT_EQ(puzzle.options & kOptionDeformMask, kOptionNoDeform);

    Puzzle plain;
    plain.seed = 5;
    document.block1[0] = 0;
    PuzzleFields none;
    ApplyPuzzleFile(document, none, plain);
    EXPECT_TRUE(plain.Deforms());
    EXPECT_EQ(plain.seed, 5u);  // no "Rndn:": the seed stays
}

}  // namespace
