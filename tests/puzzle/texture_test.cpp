// The texture choice: which file a puzzle's table gets, and how finding one or
// none changes the table's colours.
#include "puzzle/texture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace pw::puzzle;

namespace {

namespace fs = std::filesystem;

// Records what the choice did to the table.
class RecordingTable : public TextureTable {
  public:
    VString TextureFolder() const override { return folder.c_str(); }
    void SetTextureName(const char* text) override { name = text; }
    bool HasTwoColours() const override { return twoColours; }
    void SetSecondColour(win::COLORREF colour) override {
        secondColour = colour;
        // As a side effect HasTwoColours answers true from here on, so a tint shows up in both
        // twoColours and secondColour.
        twoColours = true;
    }
    void UseSingleColour() override {
        ++singleColourCalls;
        twoColours = false;
    }
    bool HasWindow() const override { return window; }
    void PrepareTexture(int height) override { preparedHeights.push_back(height); }

    std::string folder;
    std::string name = "unset";
    bool twoColours = false;
    // Differs from plain white, 0xFFFFFF, so a test can tell a colour left alone from one set to
    // white.
    win::COLORREF secondColour = 0xFFFFFFFF;
    int singleColourCalls = 0;
    bool window = true;
    std::vector<int> preparedHeights;
};

class TextureChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique letters over the six X characters in place, so it needs a
        // writable string; afterwards pattern holds the path of the folder it created.
        std::string pattern = (fs::path(::testing::TempDir()) / "texturesXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        table_.folder = folder_.string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The content is no real picture. The temporary stream closes at the end of the statement, so
    // the file is complete before the next call.
    void Touch(const char* name) { std::ofstream(folder_ / name) << "jpeg"; }

    fs::path folder_;
    RecordingTable table_;
};

TEST_F(TextureChoice, FindsTheNamedFileThenTheDefaultThenAnyTexture) {
    struct Case {
        std::vector<const char*> files;
        const char* wanted;
        const char* found;
    };
    // With tex_gone.jpg missing, tex_0.jpg is the answer when it is there, otherwise tex_sand.jpg.
    // Neither sand.jpg, without the prefix, nor tex_sand.png, with another extension, counts as a
    // texture, so that row expects an empty name.
    const Case cases[] = {
        {{"tex_0.jpg", "tex_wood.jpg"}, "tex_wood.jpg", "tex_wood.jpg"},
        {{"tex_0.jpg", "tex_wood.jpg"}, "tex_gone.jpg", "tex_0.jpg"},
        {{"tex_sand.jpg", "picture.jpg"}, "tex_gone.jpg", "tex_sand.jpg"},
        {{"tex_sand.jpg"}, "tex_0.jpg", "tex_sand.jpg"},
        {{"sand.jpg", "tex_sand.png"}, "tex_0.jpg", ""},
        {{}, "tex_0.jpg", ""},
        // A name reaching out of the folder is never looked up.
        {{"tex_0.jpg"}, "../tex_x.jpg", "tex_0.jpg"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, or a file from an earlier row could be found in a later one.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        for (const char* file : c.files)
            Touch(file);
        EXPECT_STREQ(FindTextureFile(folder_.c_str(), c.wanted).c_str(), c.found) << c.wanted;
    }
}

TEST_F(TextureChoice, MissingNamedTextureGetsTheDefault) {
    Touch("tex_0.jpg");
    SetTexture(table_, "tex_marble.jpg", false);
    EXPECT_EQ(table_.name, "tex_0.jpg");
    EXPECT_EQ(table_.preparedHeights, std::vector<int>{0});
}

TEST_F(TextureChoice, OnlyListedTextureIsTakenWhateverThePuzzleNames) {
    Touch("tex_grain.jpg");
    SetTexture(table_, "tex_marble.jpg", false);
    EXPECT_EQ(table_.name, "tex_grain.jpg");
}

TEST_F(TextureChoice, FoundTextureIsTintedTowardsWhiteUnlessOneColourWasGiven) {
    struct Case {
        bool singleColour;
        bool twoColoursBefore;
        bool expectTwoColours;
        win::COLORREF expectSecond;
    };
    // Row one starts with one colour and ends with two, the second going from 0xFFFFFFFF to
    // 0xFFFFFF. In the other rows the second colour keeps its starting value, which shows that it
    // was not written.
    const Case cases[] = {
        {false, false, true, 0xFFFFFF},    // no "BkClr:": colour 1 to white
        {true, false, false, 0xFFFFFFFF},  // one colour: untinted by white
        {false, true, true, 0xFFFFFFFF},   // two colours: the second stays
    };
    Touch("tex_0.jpg");
    for (const Case& c : cases) {
        // All rows share one table, and the first leaves two colours set, so both fields are put
        // back before each call.
        table_.twoColours = c.twoColoursBefore;
        table_.secondColour = 0xFFFFFFFF;
        SetTexture(table_, "tex_0.jpg", c.singleColour);
        EXPECT_EQ(table_.twoColours, c.expectTwoColours) << c.singleColour;
        EXPECT_EQ(table_.secondColour, c.expectSecond) << c.singleColour;
        EXPECT_EQ(table_.singleColourCalls, 0);
    }
}

TEST_F(TextureChoice, NoTextureAnywhereLeavesAPlainColour) {
    // Starts with two colours, so that the false expected below can only come from
    // UseSingleColour.
    table_.twoColours = true;
    SetTexture(table_, "tex_0.jpg", false);
    EXPECT_EQ(table_.singleColourCalls, 1);
    EXPECT_FALSE(table_.twoColours);
    // The name began as "unset", so the wanted name is stored even though no file was found.
    EXPECT_EQ(table_.name, "tex_0.jpg");
    EXPECT_TRUE(table_.preparedHeights.empty());
}

TEST_F(TextureChoice, BlankNamePreparesAtOnceWithoutLookingForFiles) {
    Touch("tex_0.jpg");
    // Without a window a found texture is not prepared, yet the blank name is. The file in the
    // folder changes nothing: no tint and no switch to a single colour follows.
    table_.window = false;
    SetTexture(table_, "  ", false);
    EXPECT_EQ(table_.preparedHeights, std::vector<int>{0});
    EXPECT_FALSE(table_.twoColours);
    EXPECT_EQ(table_.singleColourCalls, 0);
}

TEST_F(TextureChoice, FoundTextureIsPreparedOnlyForATableWithItsWindow) {
    Touch("tex_0.jpg");
    table_.window = false;
    SetTexture(table_, "tex_0.jpg", false);
    EXPECT_TRUE(table_.preparedHeights.empty());
    table_.window = true;
    SetTexture(table_, "tex_0.jpg", false);
    // A single entry proves that the first call, made without a window, added none.
    EXPECT_EQ(table_.preparedHeights, std::vector<int>{0});
}

}  // namespace
