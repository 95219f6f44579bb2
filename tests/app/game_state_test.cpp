/*
 * Checks the JSON text that GameStateJson makes of a GameState and the file that SaveGameState
 * writes. The text is read back with ReadJson, and the tests compare the kinds, the order of the
 * keys and the values in the resulting tree. FullState supplies the filled state for both the
 * field-by-field test and the test of the saved file.
 */
#include "app/game_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "json_reader.h"

using namespace pw::app;

namespace {

using Kind = JsonValue::Kind;

// A text that does not parse is reported with the reader's error, but the test goes on with
// whatever was read up to that point.
JsonValue Parsed(const std::string& text) {
    JsonValue value;
    std::string error;
    EXPECT_TRUE(ReadJson(text, value, error)) << error << "\n" << text;
    return value;
}

// The ASSERT lines leave only this helper, not the test that called it. They keep the loop from
// using a null pointer or an index beyond the elements.
void ExpectNumbers(const JsonValue* value, const std::vector<std::int64_t>& numbers,
                   const char* what) {
    ASSERT_NE(value, nullptr) << what;
    ASSERT_EQ(value->kind, Kind::kArray) << what;
    ASSERT_EQ(value->elements.size(), numbers.size()) << what;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(value->elements[i].kind, Kind::kNumber) << what << " " << i;
        EXPECT_EQ(value->elements[i].number, numbers[i]) << what << " " << i;
    }
}

// The order matters here: Keys() lists the members as they stand in the text, and the vectors are
// compared element by element.
const std::vector<std::string> kTopKeys = {"solved",   "score",   "clock_ms", "rows",
                                           "cols",     "table",   "board",    "sounds",
                                           "messages", "startup", "pieces"};
const std::vector<std::string> kPieceKeys = {"index",      "body",   "rotation", "group", "depth",
                                             "neighbours", "joined", "pinned",   "grab"};

// The first piece has all its fields set and the second only its index, so one state covers a
// piece with a grab point and one without.
GameState FullState() {
    GameState state;
    state.solved = true;
    state.score = 1234;
    state.clockMs = 61000;
    state.rows = 2;
    state.cols = 3;
    state.table = Rect{0, 0, 1024, 738};
    state.board = Rect{10, 20, 322, 242};
    state.sounds = {"click1", "toca"};
    // JSON allows no raw bytes below 0x20 in a string and the reader refuses them, so the newline,
    // the tab and the byte 7 come back only if the writer escapes them.
    state.messages = {"Line one\nline \"two\"\\", "caf\xC3\xA9\t!", std::string("bell\x07")};
    state.decodeUs = 5200;
    state.playableUs = 48000;
    PieceState first;
    first.index = 0;
    first.body = Rect{-5, 7, 66, 50};
    first.rotation = 3;
    first.group = 4;
    first.depth = 1;
    first.neighbours = {-1, -1, 1, 3};
    first.joined = 0x4;
    first.pinned = true;
    first.grab = Point{12, -3};
    PieceState second;
    second.index = 1;
    state.pieces = {first, second};
    return state;
}

}  // namespace

TEST(GameStateTest, EmptyStateHasTheWholeShapeWithEmptyValues) {
    const JsonValue json = Parsed(GameStateJson(GameState{}));
    ASSERT_EQ(json.kind, Kind::kObject);
    EXPECT_EQ(json.Keys(), kTopKeys);
    EXPECT_EQ(json.Find("solved")->kind, Kind::kBool);
    EXPECT_FALSE(json.Find("solved")->boolean);
    for (const char* key : {"score", "clock_ms", "rows", "cols"}) {
        EXPECT_EQ(json.Find(key)->kind, Kind::kNumber) << key;
        EXPECT_EQ(json.Find(key)->number, 0) << key;
    }
    ExpectNumbers(json.Find("table"), {0, 0, 0, 0}, "table");
    // A board that was not set is written as null, unlike the table, which is written as four
    // zeros.
    EXPECT_EQ(json.Find("board")->kind, Kind::kNull);
    for (const char* key : {"sounds", "messages", "pieces"}) {
        EXPECT_EQ(json.Find(key)->kind, Kind::kArray) << key;
        EXPECT_TRUE(json.Find(key)->elements.empty()) << key;
    }
    const JsonValue* startup = json.Find("startup");
    ASSERT_EQ(startup->kind, Kind::kObject);
    // Only the names and order of the startup times are fixed for an empty state; their values are
    // not checked here.
    EXPECT_EQ(startup->Keys(), (std::vector<std::string>{"decode_us", "playable_us"}));
}

TEST(GameStateTest, EveryFieldComesBackFromTheText) {
    const JsonValue json = Parsed(GameStateJson(FullState()));
    EXPECT_TRUE(json.Find("solved")->boolean);
    EXPECT_EQ(json.Find("score")->number, 1234);
    EXPECT_EQ(json.Find("clock_ms")->number, 61000);
    EXPECT_EQ(json.Find("rows")->number, 2);
    EXPECT_EQ(json.Find("cols")->number, 3);
    ExpectNumbers(json.Find("table"), {0, 0, 1024, 738}, "table");
    ExpectNumbers(json.Find("board"), {10, 20, 322, 242}, "board");
    const JsonValue* sounds = json.Find("sounds");
    ASSERT_EQ(sounds->elements.size(), 2u);
    EXPECT_EQ(sounds->elements[1].text, "toca");
    const JsonValue* messages = json.Find("messages");
    ASSERT_EQ(messages->elements.size(), 3u);
    EXPECT_EQ(messages->elements[0].text, "Line one\nline \"two\"\\");
    EXPECT_EQ(messages->elements[1].text, "caf\xC3\xA9\t!");
    EXPECT_EQ(messages->elements[2].text, "bell\x07");
    EXPECT_EQ(json.Find("startup")->Find("decode_us")->number, 5200);
    EXPECT_EQ(json.Find("startup")->Find("playable_us")->number, 48000);

    const JsonValue* pieces = json.Find("pieces");
    ASSERT_EQ(pieces->elements.size(), 2u);
    const JsonValue& first = pieces->elements[0];
    EXPECT_EQ(first.Keys(), kPieceKeys);
    EXPECT_EQ(first.Find("index")->number, 0);
    ExpectNumbers(first.Find("body"), {-5, 7, 66, 50}, "body");
    EXPECT_EQ(first.Find("rotation")->number, 3);
    EXPECT_EQ(first.Find("group")->number, 4);
    EXPECT_EQ(first.Find("depth")->number, 1);
    ExpectNumbers(first.Find("neighbours"), {-1, -1, 1, 3}, "neighbours");
    EXPECT_EQ(first.Find("joined")->number, 4);
    EXPECT_TRUE(first.Find("pinned")->boolean);
    ExpectNumbers(first.Find("grab"), {12, -3}, "grab");
    const JsonValue& second = pieces->elements[1];
    EXPECT_EQ(second.Keys(), kPieceKeys);
    // A piece without a grab point still has the key, with null as its value, so the list of keys
    // is the same for both pieces.
    EXPECT_EQ(second.Find("grab")->kind, Kind::kNull);
    EXPECT_FALSE(second.Find("pinned")->boolean);
}

TEST(GameStateTest, SavedFileHoldsOneLineOfTheText) {
    ScratchFolder folder;
    const std::string path = folder.Path("state.json");
    // Saving over an existing file shows that the old content is replaced and not added to.
    folder.Write("state.json", "an older and much longer content that must go entirely");
    const GameState state = FullState();
    ASSERT_TRUE(SaveGameState(path.c_str(), state).Ok());
    EXPECT_EQ(ScratchFolder::Contents(path), GameStateJson(state) + "\n");
}

TEST(GameStateTest, UnwritableFileIsAnError) {
    ScratchFolder folder;
    // Nobody creates these folders, so this also fixes that SaveGameState does not make missing
    // folders itself.
    Status status = SaveGameState(folder.Path("no/such/folder/state.json").c_str(), GameState{});
    EXPECT_TRUE(status.Failed());
    status.Dismiss();
}
