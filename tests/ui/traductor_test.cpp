/*
 * Checks how a dictionary file is loaded and how its texts are found. Sources are compiled into a
 * scratch folder, loaded into a Traductor, and then looked up by an address of four numbers: tip,
 * id, atm and ctx. A lookup may fall back to a neighbouring address, follow a reference or build a
 * plural before it answers an empty text. Damaged files and wrong versions must be refused, with
 * the dictionary left empty. The later tests install a dictionary for the whole process, which the
 * free accessors and the error boxes then read.
 */
#include "ui/traductor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../param_names.h"
#include "dix_fixture.h"
#include "foundation/error_capture.h"
#include "foundation/format.h"
#include "foundation/status.h"

using namespace pw::ui;

namespace {

// Gives each test its own folder for compiled dictionaries and leaves no process dictionary
// behind.
class TraductorTest : public ::testing::Test {
  protected:
    // The process dictionary is global and is set to objects local to the tests, so it is cleared
    // before the next test begins.
    void TearDown() override { SetDictionary(nullptr); }

    // Loads a dictionary compiled from source under the file name.
    void LoadSource(Traductor& dictionary, const std::string& source,
                    const std::string& name = "pweng.dix") {
        // Captures the error boxes during the load only, so a failure prints the box text and a
        // successful load must be silent. The file name matters too: the language is taken from
        // the end of its base name, "eng" by default. The asserts leave only this helper, not the
        // calling test.
        ErrorCapture boxes;
        ASSERT_TRUE(dictionary.Load(folder_.Compile(name, source).c_str())) << boxes.OnlyText();
        ASSERT_EQ(boxes.Count(), 0);
    }

    // Declared in the fixture so that the folder outlives the dictionaries in the test bodies;
    // long texts are read from the file at lookup time.
    DixFolder folder_;
};

// Without a loaded file even kReportMissing stays silent: a missing text is reported only by a
// dictionary that has texts.
TEST_F(TraductorTest, EmptyDictionaryAnswersEmptyTextsSilently) {
    Traductor dictionary;
    ErrorCapture boxes;
    EXPECT_STREQ(dictionary.Lookup(1, 10), "");
    EXPECT_STREQ(dictionary.Lookup(1, 10, 0, 0, Traductor::kReportMissing), "");
    EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(TraductorTest, MissingFileIsReportedOnceAndLeavesTheDictionaryEmpty) {
    Traductor dictionary;
    ErrorCapture boxes;
    const std::string path = folder_.Path() + "/absent.dix";
    EXPECT_FALSE(dictionary.Load(path.c_str()));
    ASSERT_EQ(boxes.Count(), 1);
    // A find result of 0 means the box text begins with "Error #3"; the path follows somewhere
    // after it.
    EXPECT_EQ(boxes.OnlyText().find("Error #3"), 0u) << boxes.OnlyText();
    EXPECT_NE(boxes.OnlyText().find(path), std::string::npos);
    EXPECT_FALSE(dictionary.IsLoaded());
    EXPECT_STREQ(dictionary.Lookup(1, 10), "");
}

// Read answers the failures Load reports: the caller says how it shows them.
TEST_F(TraductorTest, ReadAnswersWhatLoadWouldReport) {
    // A well-formed file whose only fault is its version, 100, below the 200 required in the loop.
    const std::string old = folder_.Compile("old.dix", "@version 100\n1 1 = x\n");
    const struct {
        std::string path;
        unsigned code;
    } kCases[] = {
        {folder_.Path() + "/absent.dix", kStatusFileNotFound},
        {folder_.WriteBytes("junk.dix", std::vector<uint8_t>{'n', 'o'}), kStatusBadFileKind},
        {old, kStatusDictionaryVersion},
    };
    for (const auto& c : kCases) {
        Traductor dictionary;
        // The requirement is set for every case, yet the absent file and the two-byte file answer
        // their own codes: these failures come before the version counts.
        dictionary.SetRequiredVersion(200);
        ErrorCapture boxes;
        Status status = dictionary.Read(c.path.c_str());
        EXPECT_EQ(status.Code(), c.code) << c.path;
        // The text pointer is guarded because building a std::string from null is undefined.
        const char* text = status.Text();
        EXPECT_NE(std::string(text ? text : "").find(c.path), std::string::npos) << c.path;
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_FALSE(dictionary.IsLoaded());
    }
    // A fresh dictionary without a required version accepts the file, and Read fills it just as
    // Load does.
    Traductor dictionary;
    Status status = dictionary.Read(folder_.Compile("good.dix", "1 10 = Pause").c_str());
    EXPECT_TRUE(status.Ok());
    EXPECT_STREQ(dictionary.Lookup(1, 10), "Pause");
}

TEST_F(TraductorTest, WithoutAPathLoadsBaseNameAndLanguageBesideTheProgram) {
    Traductor dictionary;
    // The default path is the program's folder, the base name, the language and ".dix" joined
    // together: "pwmissing" and "zzz" give "pwmissingzzz.dix". No such file is expected, so the
    // path can be read from the error box.
    dictionary.SetBaseName("pwmissing");
    dictionary.SetLanguage("zzz");
    ErrorCapture boxes;
    EXPECT_FALSE(dictionary.Load());
    // The link /proc/self/exe gives the running program's real path on Linux, independent of the
    // working directory.
    const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_NE(boxes.OnlyText().find(folder + "/pwmissingzzz.dix"), std::string::npos)
        << boxes.OnlyText();
}

TEST_F(TraductorTest, ReloadingAMissingFileForgetsTheOldTexts) {
    Traductor dictionary;
    LoadSource(dictionary, "1 10 = Pause");
    ErrorCapture boxes;
    // A failed load doesn't keep the previous contents: the lookup that would have answered
    // "Pause" is now empty.
    EXPECT_FALSE(dictionary.Load((folder_.Path() + "/absent.dix").c_str()));
    EXPECT_STREQ(dictionary.Lookup(1, 10), "");
}

TEST_F(TraductorTest, FindsExactEntriesAndTheFirstOfDuplicates) {
    Traductor dictionary;
    // A source line reads "tip id atm ctx = text", where atm and ctx may be left out and count as
    // 0. The two lines for 1/10 share one address, and the first one wins. Ids and variants may be
    // negative.
    LoadSource(dictionary,
               "1 10 = Pause\n"
               "1 10 = second Pause\n"
               "2 10 = Label ten\n"
               "1 -4 = negative id\n"
               "1 10 -2 = variant minus two\n"
               "4 10 0 48 = tip text\n");
    struct Case {
        int tip, id, atm, ctx;
        const char* text;
    } const cases[] = {
        {1, 10, 0, 0, "Pause"},       {2, 10, 0, 0, "Label ten"},
        {1, -4, 0, 0, "negative id"}, {1, 10, -2, 0, "variant minus two"},
        {4, 10, 0, 48, "tip text"},   {3, 10, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(dictionary.Lookup(c.tip, c.id, c.atm, c.ctx), c.text)
            << c.tip << " " << c.id << " " << c.atm << " " << c.ctx;
    }
}

TEST_F(TraductorTest, ReferencesRedirectWithTheCallersVariantAndContext) {
    Traductor dictionary;
    // A text of the exact form "#tip,id" stands for the text at that address. For 2/7 with variant
    // 3 the text is "#1,123", so the search goes on at 1/123 still with variant 3 and finds
    // "target variant 3", not the plain "target".
    LoadSource(dictionary,
               "1 5 = #1,123\n"
               "1 123 = target\n"
               "2 7 3 = #1,123\n"
               "1 123 3 = target variant 3\n"
               "1 8 = #2,60\n"
               "2 60 0 32 = label in context 32\n"
               "1 9 = #x,12\n"
               "1 11 = #1,12 and more\n"
               "1 12 = #1,12\n"
               "1 13 = #1,-7\n"
               "1 -7 = negative target\n");
    // The flags column is needed for kExactOnly, which returns the reference text itself,
    // "#1,123", instead of following it.
    struct Case {
        int tip, id, atm, ctx, flags;
        const char* text;
    } const cases[] = {
        {1, 5, 0, 0, 0, "target"},
        {1, 5, 0, 0, Traductor::kExactOnly, "#1,123"},
        {2, 7, 3, 0, 0, "target variant 3"},
        // Context 32 is missing at 1/8; its plain entry names the text to use instead.
        {1, 8, 0, 32, 0, "label in context 32"},
        // Texts that only look like references are answered as they are.
        {1, 9, 0, 0, 0, "#x,12"},
        {1, 11, 0, 0, 0, "#1,12 and more"},
        // A reference to itself ends instead of recursing for ever.
        {1, 12, 0, 0, 0, ""},
        {1, 13, 0, 0, 0, "negative target"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(dictionary.Lookup(c.tip, c.id, c.atm, c.ctx, c.flags), c.text)
            << c.tip << " " << c.id << " " << c.atm << " " << c.ctx;
    }
}

TEST_F(TraductorTest, FallbackChainForMissingAddresses) {
    Traductor dictionary;
    // Each id has only some of its addresses filled, so every expected text shows which step of
    // the chain gave it. For 1/20 with variant 5 and context 16, the context is dropped first,
    // then the absent variant 5 gives way to variant 0, which holds "plain".
    LoadSource(dictionary,
               "1 20 = plain\n"
               "1 20 2 = variant 2\n"
               "1 21 0 48 = tip of 21\n"
               "2 30 = label 30\n"
               "2 31 0 48 = label tip 31\n"
               "4 31 = caption 31\n"
               "4 32 = \n"
               "2 32 = label 32\n");
    // No case passes flags, so the whole chain is open to each lookup. An empty expected text
    // means either that the chain ran out, as for 1/99, or that an empty entry was found, as for
    // 4/32, where "label 32" must not take its place.
    struct Case {
        int tip, id, atm, ctx;
        const char* text;
    } const cases[] = {
        {1, 20, 2, 16, "variant 2"},  // context 16: the variant without context
        {1, 20, 5, 16, "plain"},      // ... whose missing variant falls back in turn
        {1, 20, 0, 32, "plain"},      // contexts 32 and 80 fall back to the plain text
        {1, 20, 0, 80, "plain"},
        {1, 20, 0, 48, ""},              // other contexts have no fallback without a variant
        {1, 20, 7, 0, "plain"},          // a missing variant falls back to variant 0
        {1, 21, 4, 48, "tip of 21"},     // variant 4 of context 48 falls back to variant 0
        {4, 30, 0, 0, "label 30"},       // a caption without entry is its label
        {4, 31, 0, 48, "label tip 31"},  // the label at the same address comes first
        {4, 31, 0, 32, "caption 31"},    // then the caption chain
        {4, 32, 0, 0, ""},               // an empty caption is still found: no fallback
        {1, 99, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(dictionary.Lookup(c.tip, c.id, c.atm, c.ctx), c.text)
            << c.tip << " " << c.id << " " << c.atm << " " << c.ctx;
    }
}

// The report depends on the end of the search, not on its first step: a text found through a
// fallback isn't missing.
TEST_F(TraductorTest, MissingTextIsReportedOnlyWhenAsked) {
    Traductor dictionary;
    LoadSource(dictionary, "1 1 = one\n");
    ErrorCapture boxes;
    EXPECT_STREQ(dictionary.Lookup(2, 77, 3, 48), "");
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_STREQ(dictionary.Lookup(2, 77, 3, 48, Traductor::kReportMissing), "");
    // The message names the id before the tip, the reverse of the argument order of Lookup.
    EXPECT_EQ(boxes.OnlyText(), "Traductor:: id:77 tip:2 atm:3 ctx:48");
    boxes.Clear();
    // With kExactOnly the plain text at 1/1 isn't tried for context 32, so the address counts as
    // missing and is reported.
    const int exactAndReport = Traductor::kExactOnly | Traductor::kReportMissing;
    EXPECT_STREQ(dictionary.Lookup(1, 1, 0, 32, exactAndReport), "");
    EXPECT_EQ(boxes.OnlyText(), "Traductor:: id:1 tip:1 atm:0 ctx:32");
    boxes.Clear();
    // The same address without kExactOnly falls back to "one", and nothing is reported.
    EXPECT_STREQ(dictionary.Lookup(1, 1, 0, 32, Traductor::kReportMissing), "one");
    EXPECT_EQ(boxes.Count(), 0);
}

// One singular and its expected plural. Some literals are split in two because a hex escape takes
// in every hex digit after it: "\xA7" directly followed by an "a" would be read as one longer
// escape.
struct PluralCase {
    // The last three letters of the base name choose the language rule: cas, cat or eng.
    const char* file;
    const char* singular;
    const char* plural;
};

// Joins the dictionary helpers of TraductorTest with the parameter, so LoadSource can be used in
// the parameterised test.
class TraductorPluralTest : public TraductorTest,
                            public ::testing::WithParamInterface<PluralCase> {};

TEST_P(TraductorPluralTest, BuildsTheMissingPluralByTheLanguagesRule) {
    const PluralCase& c = GetParam();
    Traductor dictionary;
    // Only the singular is in the dictionary, so the plural has to be built. In the cat cases the
    // ending is respelled to keep its sound: "vaca" gives "vaques" and "platja" gives "platges".
    // The added letters are lower case even after capitals, as in "PIEZAs", and with eng the
    // singular comes back unchanged.
    LoadSource(dictionary, std::string("2 1 = ") + c.singular + "\n", c.file);
    // Compared as std::string so that bytes are compared by value, not pointers; the answer is in
    // Windows-1252, where the accented letter is a single byte.
    EXPECT_EQ(std::string(dictionary.Lookup(2, 1, 0, Traductor::kContextPlural)), c.plural);
}

// Sources are UTF-8; the dictionary holds and answers Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Languages, TraductorPluralTest,
    ::testing::Values(
        PluralCase{"pwcas.dix", "pieza", "piezas"}, PluralCase{"pwcas.dix", "flor", "flores"},
        PluralCase{"pwcas.dix", "men\xC3\xBA", "men\xFAs"},
        PluralCase{"pwcas.dix", "PIEZA", "PIEZAs"},
        PluralCase{"pwcat.dix",
                   "pe\xC3\xA7"
                   "a",
                   "peces"},
        PluralCase{"pwcat.dix", "bot\xC3\xB3", "botons"}, PluralCase{"pwcat.dix", "gat", "gats"},
        PluralCase{"pwcat.dix", "pare", "pares"}, PluralCase{"pwcat.dix", "vaca", "vaques"},
        PluralCase{"pwcat.dix", "amiga", "amigues"}, PluralCase{"pwcat.dix", "platja", "platges"},
        PluralCase{"pwcat.dix", "llengua",
                   "lleng\xFC"
                   "es"},
        PluralCase{"pwcat.dix", "a", "es"}, PluralCase{"pwcat.dix", "BOT\xC3\x93", "BOTOns"},
        PluralCase{"pweng.dix", "piece", "piece"}),
    [](const ::testing::TestParamInfo<PluralCase>& param) {
        // The file and the singular together make the test name, so each pair may appear only once
        // in the list; GoogleTest needs unique names made of plain characters.
        return test_names::Identifier(std::string(param.param.file) + " " + param.param.singular);
    });

TEST_F(TraductorTest, PluralPrefersTheDictionaryAndNeedsANonBlankSingular) {
    Traductor dictionary;
    // Context 64 is the plural one. Id 1 has its own plural, id 2 has only blanks as its singular,
    // and id 3 has two variants but no plural.
    LoadSource(dictionary,
               "2 1 = pieza\n"
               "2 1 0 64 = piezas sueltas\n"
               "2 2 =   \n"
               "2 3 = flor\n"
               "2 3 2 = rosa\n",
               "pwcas.dix");
    // The stored plural wins over the "piezas" that the rule would build.
    EXPECT_STREQ(dictionary.Lookup(2, 1, 0, 64), "piezas sueltas");
    // A blank singular gives an empty answer, not a lone plural ending.
    EXPECT_STREQ(dictionary.Lookup(2, 2, 0, 64), "");
    EXPECT_STREQ(dictionary.Lookup(2, 3, 2, 64), "rosas");
    // Variant 5 doesn't exist, so the singular is first found by the usual fallback to variant 0,
    // "flor", and then gets its ending.
    EXPECT_STREQ(dictionary.Lookup(2, 3, 5, 64), "flores");
    // The rule is chosen at lookup time from the current language, so the same loaded text now
    // gives "flors" instead of "flores".
    dictionary.SetLanguage("cat");
    EXPECT_STREQ(dictionary.Lookup(2, 3, 0, 64), "flors");
}

TEST_F(TraductorTest, LanguageIsTheCodeOrTheEndOfTheBaseName) {
    Traductor dictionary;
    LoadSource(dictionary, "1 1 = x\n", "pwcat.dix");
    // The base name is taken from the loaded path without folder and extension, and the language
    // from its last three letters.
    EXPECT_STREQ(dictionary.BaseName(), "pwcat");
    EXPECT_STREQ(dictionary.Language(), "cat");
    // A language set explicitly goes before the one read from the name.
    dictionary.SetLanguage("cas");
    EXPECT_STREQ(dictionary.Language(), "cas");

    Traductor shortName;
    LoadSource(shortName, "1 1 = x\n", "en.dix");
    // A base name shorter than three letters is the language as a whole.
    EXPECT_STREQ(shortName.Language(), "en");
}

TEST_F(TraductorTest, RefusesAnotherVersionWhenOneIsRequired) {
    // A required version of 0 accepts any file. Otherwise the file's version must match: 100 is
    // refused when 200 is required.
    struct Case {
        std::string source;
        bool bitmapMark;
        uint16_t required;
        bool loads;
    } const cases[] = {
        {"@version 100\n1 1 = old", false, 200, false},
        {"1 1 = marked", true, 200, false},
        {"@version 200\n1 1 = current", false, 200, true},
        {"@version 100\n1 1 = any", false, 0, true},
        {"1 1 = marked", true, 100, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image = CompileImage(c.source);
        // Bytes 4 and 5 of the header hold the version. The letters B and M there don't count as a
        // number of their own: such a file is treated as version 100, so it passes when 100 is
        // required and fails when 200 is.
        if (c.bitmapMark) image[4] = 'B', image[5] = 'M';
        const std::string path = folder_.WriteBytes("v.dix", image);
        Traductor dictionary;
        dictionary.SetRequiredVersion(c.required);
        ErrorCapture boxes;
        EXPECT_EQ(dictionary.Load(path.c_str()), c.loads) << c.source;
        EXPECT_EQ(dictionary.IsLoaded(), c.loads);
        if (c.loads) {
            EXPECT_EQ(boxes.Count(), 0);
            // A marked file must answer 100, a file loaded under a requirement must answer that
            // version, and the one case with no requirement was compiled as 100.
            EXPECT_EQ(dictionary.FileVersion(), c.bitmapMark ? 100 : c.required ? c.required : 100);
        } else {
            // Without any dictionary the version text is unknown; the box still names the file.
            EXPECT_EQ(boxes.OnlyText(), "Error #32 " + path);
            // A refused file must leave no texts behind, although its tables are sound.
            EXPECT_STREQ(dictionary.Lookup(1, 1), "");
        }
    }
}

TEST_F(TraductorTest, VersionErrorUsesTheTextsOfTheProcessDictionary) {
    Traductor english;
    // Three texts are nested in the box: error text 32 takes text 199 as its %s, which in turn
    // takes the path and the two versions, and @IDA becomes the identity at 5/0. Versions are
    // shown in hundreds, so 100 reads as 1 and 200 as 2.
    LoadSource(english,
               "3 32 = Wrong version: %s\n"
               "1 199 = The dictionary %s has version %i, but @IDA needs version %i.\n"
               "5 0 = Piecewrangler\n");
    // The failing dictionary has no texts of its own, so the message must come from the one
    // installed here.
    SetDictionary(&english);
    const std::string old = folder_.Compile("old.dix", "@version 100\n1 1 = x\n");
    Traductor dictionary;
    dictionary.SetRequiredVersion(200);
    ErrorCapture boxes;
    EXPECT_FALSE(dictionary.Load(old.c_str()));
    EXPECT_EQ(boxes.OnlyText(), "Wrong version: The dictionary " + old +
                                    " has version 1, but Piecewrangler needs version 2.");
}

TEST_F(TraductorTest, RefusesFilesWhoseTablesDoNotFit) {
    // Two entries give two keys of four bytes, so the key table runs from 10 to 18. Id 1 lies in
    // the block and id 30000 in the long area, which lets the cases damage the offset of either
    // kind.
    const std::vector<uint8_t> good = CompileImage("1 1 = one\n1 30000 = long\n");
    // Positions in that image: index at 6, keys at 10, offsets count at 18, offsets at 22,
    // block size at 30, block "one\0" at 34, long area "long\0" at 38.
    auto patched = [&](std::size_t pos, uint32_t value) {
        // Each case damages a fresh copy in one place; the value is written over four bytes,
        // lowest byte first, as the file stores it.
        std::vector<uint8_t> image = good;
        for (int i = 0; i < 4; ++i)
            image[pos + i] = static_cast<uint8_t>(value >> (8 * i));
        return image;
    };
    // Several values sit exactly on a limit. The block "one\0" has 4 bytes, so offset 4 is the
    // first one outside it, and "long\0" has 5, so offset 5 lies at the end of the file. The huge
    // counts check the arithmetic: 0x40000000 keys of 4 bytes wrap to 0 in 32 bits and would seem
    // to fit.
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
    } const cases[] = {
        {"shorter than the header", {6, 0, 0, 0, 200}},
        {"index past the end", patched(0, 1000)},
        {"index position overflowing", patched(0, 0xFFFFFFFE)},
        {"key count past the end", patched(6, 0x40000000)},
        {"key count overflowing", patched(6, 0xFFFFFFFF)},
        {"offset count differs", patched(18, 1)},
        {"block size past the end", patched(30, 100)},
        {"block size overflowing", patched(30, 0xFFFFFFF0)},
        {"short offset past the block", patched(22, 4)},
        {"long offset past the file", patched(26, 5)},
        {"cut inside the key table", std::vector<uint8_t>(good.begin(), good.begin() + 16)},
    };
    for (const Case& c : cases) {
        const std::string path = folder_.WriteBytes("bad.dix", c.image);
        Traductor dictionary;
        ErrorCapture boxes;
        EXPECT_FALSE(dictionary.Load(path.c_str())) << c.what;
        // All the damaged images end in the same error, so the case name is printed to tell them
        // apart.
        EXPECT_EQ(boxes.OnlyText(), "Error #20 " + path) << c.what;
        EXPECT_STREQ(dictionary.Lookup(1, 1), "") << c.what;
    }
    // The undamaged image must load, which shows that the refusals above come from the patches and
    // not from the way the file is written.
    Traductor dictionary;
    EXPECT_TRUE(dictionary.Load(folder_.WriteBytes("good.dix", good).c_str()));
    EXPECT_STREQ(dictionary.Lookup(1, 30000), "long");
}

TEST_F(TraductorTest, LongTextsAreReadWholeFromTheFile) {
    // The lengths lie on and next to 500, 1000 and 2000, with an empty text and one far longer, to
    // catch a text cut or extended by one character at a read boundary.
    const int lengths[] = {0, 1, 498, 499, 500, 501, 999, 1000, 1999, 2000, 2001, 9000};
    std::string source = "1 1 = short one\n";
    for (int i = 0; i < 12; ++i) {
        // Each text repeats a letter of its own, so characters left over from another text would
        // show in the comparison.
        source += "1 " + std::to_string(30000 + i) + " = " +
                  std::string(lengths[i], static_cast<char>('a' + i)) + "\n";
    }
    Traductor dictionary;
    LoadSource(dictionary, source);
    // The second round asks for the empty text right after the one of 9000 characters, so the end
    // of each text has to be set anew.
    for (int round = 0; round < 2; ++round) {  // the buffer only grows; shorter texts still fit
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(std::string(dictionary.Lookup(1, 30000 + i)),
                      std::string(lengths[i], static_cast<char>('a' + i)))
                << lengths[i];
        }
    }
    // A short text still answers correctly after the long ones have been read.
    EXPECT_STREQ(dictionary.Lookup(1, 1), "short one");
}

TEST_F(TraductorTest, LongTextCutByTheEndOfTheFileEndsThere) {
    std::vector<uint8_t> image = CompileImage("1 30000 = abcdef\n");
    // The long area is last in the file, so the byte removed is the zero that ends "abcdef". The
    // file still loads, and the end of the file then ends the text.
    image.pop_back();  // drop the terminator
    Traductor dictionary;
    ASSERT_TRUE(dictionary.Load(folder_.WriteBytes("cut.dix", image).c_str()));
    EXPECT_STREQ(dictionary.Lookup(1, 30000), "abcdef");
}

TEST_F(TraductorTest, AccessorsWithoutADictionary) {
    EXPECT_EQ(Dictionary(), nullptr);
    EXPECT_STREQ(Text(10), "");
    EXPECT_STREQ(Label(10), "");
    EXPECT_STREQ(ControlText(10), "");
    EXPECT_STREQ(IdentityText(0), "");
    // Error texts are the exception among the accessors: without a loaded dictionary they give the
    // number, so an error can be shown before any texts are there.
    EXPECT_STREQ(ErrorText(7), "Error #7");
    // An installed dictionary that has nothing loaded is treated like none at all.
    Traductor empty;
    SetDictionary(&empty);
    EXPECT_STREQ(ErrorText(7), "Error #7");
    EXPECT_STREQ(Text(10), "");
}

TEST_F(TraductorTest, AccessorsUseTheProcessDictionary) {
    Traductor dictionary;
    // Each accessor has its own tip: 1 for general texts, 2 for labels, 3 for errors, 4 for
    // controls and 5 for identities. @IDA stands for the identity at 5/0 and is replaced wherever
    // it occurs in a general text.
    LoadSource(dictionary,
               "1 10 = @IDA is paused; @IDA waits.\n"
               "1 11 = no identity\n"
               "2 12 3 48 = label\n"
               "2 13 = only a label\n"
               "3 7 = Seven went wrong\n"
               "4 14 0 48 = tip\n"
               "5 0 = Piecewrangler\n"
               "5 1 0 16 = other identity\n");
    // SetDictionary answers the dictionary that was installed before, here none.
    EXPECT_EQ(SetDictionary(&dictionary), nullptr);
    EXPECT_EQ(Dictionary(), &dictionary);
    EXPECT_STREQ(Text(10), "Piecewrangler is paused; Piecewrangler waits.");
    EXPECT_STREQ(Text(11), "no identity");
    EXPECT_STREQ(Label(12, 3, 48), "label");
    // There is no entry at 4/13, so the control text comes from the label at 2/13.
    EXPECT_STREQ(ControlText(13), "only a label");
    EXPECT_STREQ(ControlText(14, 48), "tip");
    EXPECT_STREQ(ErrorText(7), "Seven went wrong");
    // With a loaded dictionary an unknown error gives an empty text, not "Error #8".
    EXPECT_STREQ(ErrorText(8), "");
    EXPECT_STREQ(IdentityText(1, 16), "other identity");
}

TEST_F(TraductorTest, FormatTextFormatsWithTheGeneralText) {
    Traductor dictionary;
    LoadSource(dictionary, "1 21 = Open %s in @IDA\n5 0 = Piecewrangler\n");
    // The dictionary is loaded but not yet installed, and the accessors see only the installed
    // one.
    EXPECT_STREQ(FormatText(21, "a.puz"), "");
    SetDictionary(&dictionary);
    EXPECT_STREQ(FormatText(21, "a.puz"), "Open a.puz in Piecewrangler");
}

TEST_F(TraductorTest, IdentityContainingTheMarkerIsInsertedOnce) {
    Traductor dictionary;
    // The identity itself contains the marker. Inserted text isn't searched again; otherwise each
    // replacement would bring in two new markers and the work would never end.
    LoadSource(dictionary, "1 1 = [@IDA]\n5 0 = @IDA@IDA\n");
    SetDictionary(&dictionary);
    EXPECT_STREQ(Text(1), "[@IDA@IDA]");
}

TEST_F(TraductorTest, ErrorBoxesTakeTheirTextsFromTheDictionary) {
    Traductor dictionary;
    LoadSource(dictionary, "3 3 = The file %s was not found.\n1 12 = Cannot open\n");
    SetDictionary(&dictionary);
    ErrorCapture boxes;
    // The box text is looked up when Report runs, so the same status code gives the dictionary's
    // sentence here and the bare number with its argument once the dictionary is removed.
    Status(kStatusFileNotFound, "a.puz").Report();
    EXPECT_EQ(boxes.OnlyText(), "The file a.puz was not found.");
    boxes.Clear();
    SetDictionary(nullptr);
    Status(kStatusFileNotFound, "a.puz").Report();
    EXPECT_EQ(boxes.OnlyText(), "Error #3 a.puz");
}

// The inner block ends the dictionary's life while it is still installed. Its destruction must
// clear the process pointer, or the next accessor would read a dead object.
TEST_F(TraductorTest, DestroyedProcessDictionaryIsForgotten) {
    {
        Traductor dictionary;
        LoadSource(dictionary, "3 7 = seven\n");
        SetDictionary(&dictionary);
        EXPECT_STREQ(ErrorText(7), "seven");
    }
    EXPECT_EQ(Dictionary(), nullptr);
    EXPECT_STREQ(ErrorText(7), "Error #7");
}

}  // namespace
