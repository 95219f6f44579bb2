// Opening a puzzle on the table: the staged sample is cut and scattered over the
// table, away from the preview area and the board; a file that cannot be played
// shows one box and leaves an empty table that still works, and the file as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game_fixture.h"
#include "platform/user/user.h"
#include "puzzle/puzzle_file.h"

namespace {

using namespace play_test;

class PuzOpenTest : public GameFixture {};

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Meets(const Rect& a, const Rect& b) {
    Rect meet{};
    return meet.Intersect(a, b);
}

std::string WindowTitle(const WPuz& table) {
    char text[256] = {};
    win::GetWindowTextA(table.SystemWindow(), text, sizeof text);
    return text;
}

Rect BodyOf(const SPuz& piece) {
    return MakeRect(piece.bodyTablePosition.x, piece.bodyTablePosition.y, piece.body.width,
                    piece.body.height);
}

TEST_F(PuzOpenTest, TheSamplePuzzleIsCutAndScatteredOverTheTable) {
    WPuz& table = OpenSample();
    EXPECT_EQ(Boxes().size(), 0u);
    ASSERT_EQ(ThePuzzle().PieceCount(), 60);
    EXPECT_EQ(WindowTitle(table), "Piecewrangler: Hills and houses");
    // The picture takes half the table; the board shows it at half size.
    const Rect client = MakeRect(0, 0, table.ClientWidth(), table.ClientHeight());
    EXPECT_EQ(ThePuzzle().pictureWidth, 800);
    EXPECT_EQ(ThePuzzle().pictureHeight, 480);
    EXPECT_EQ(table.BoardRect(), MakeRect(0, 0, 402, 242));
    // So much picture needs the preview area too (and leaves pieces lying over
    // each other): the pieces' bodies lie on the table and off the board.
    int overBoard = 0;
    for (const SPuz& piece : ThePuzzle().pieces) {
        EXPECT_TRUE(Inside(BodyOf(piece), client)) << piece.index;
        EXPECT_FALSE(Meets(BodyOf(piece), table.BoardRect())) << piece.index;
        if (Meets(piece.cellTableRect, table.BoardRect())) ++overBoard;
    }
    EXPECT_EQ(table.PiecesOverBoard(), overBoard);
    EXPECT_TRUE(Controller().Score().IsTicking());
}

TEST_F(PuzOpenTest, ASmallerPictureIsScatteredAwayFromThePreviewAreaAsWell) {
    StartScreen(1600, 1200);
    WPuz& table = OpenSample();
    // 800 x 480 is a fifth of this table: it keeps its size.
    EXPECT_EQ(ThePuzzle().pictureWidth, 800);
    EXPECT_EQ(table.PreviewArea(), MakeRect(1600 - 804, 0, 804, 484));
    std::vector<Rect> avoided;
    table.ExcludedAreas(avoided, 0);
    ASSERT_EQ(avoided.size(), 3u);  // the preview area, the score window and the board
    for (const SPuz& piece : ThePuzzle().pieces) {
        EXPECT_TRUE(Inside(piece.cellTableRect, MakeRect(0, 0, 1600, 1200))) << piece.index;
        for (const Rect& area : avoided)
            EXPECT_FALSE(Meets(piece.cellTableRect, area)) << piece.index;
    }
    EXPECT_EQ(table.PiecesOverBoard(), 0);
}

// What is done to the copy of the sample before it is opened.
enum class Damage { kMissing, kNotAPuzzle, kTruncated, kCorruptPicture, kOtherExtension };

struct DamageCase {
    const char* name;
    Damage damage;
    StatusCode code;
};

class PuzOpenDamagedTest : public PuzOpenTest, public ::testing::WithParamInterface<DamageCase> {
  protected:
    std::string Damaged(Damage damage) {
        const std::string path = CopyStaged("sample.puz");
        Bytes bytes = ReadBytes(path);
        switch (damage) {
            case Damage::kMissing:
                std::remove(path.c_str());
                break;
            case Damage::kNotAPuzzle:
                WriteBytes(path, Bytes(400, 'x'));
                break;
            case Damage::kTruncated:
                bytes.resize(bytes.size() / 2);
                WriteBytes(path, bytes);
                break;
            case Damage::kCorruptPicture: {
                PuzzleDocument document;
                Status read = ReadPuzzleHeader(path.c_str(), document);
                EXPECT_TRUE(read.Ok());
                const std::size_t at = document.record.pictureOffset;
                std::memset(bytes.data() + at, 0, 64);
                WriteBytes(path, bytes);
                break;
            }
            case Damage::kOtherExtension: {
                const std::string other = path.substr(0, path.size() - 3) + "jpg";
                std::rename(path.c_str(), other.c_str());
                return other;
            }
        }
        return path;
    }
};

TEST_P(PuzOpenDamagedTest, OneBoxAnEmptyTableThatStillWorksAndTheFileAsItWas) {
    const std::string path = Damaged(GetParam().damage);
    const Bytes before = ReadBytes(path);
    WPuz& table = OpenGame(path);
    ASSERT_EQ(Boxes().size(), 1u);
    // The box starts with the code's text (a file name or a number may follow).
    const std::string text = ErrorText(GetParam().code);
    EXPECT_EQ(Boxes().front().text.substr(0, 12), text.substr(0, 12)) << Boxes().front().text;
    EXPECT_FALSE(Controller().HasPieces());
    EXPECT_EQ(WindowTitle(table), "Piecewrangler");
    EXPECT_EQ(ReadBytes(path), before);
    // Still usable: it paints, and presses and a hint do nothing.
    win::InvalidateRect(table.SystemWindow(), nullptr, win::FALSE);
    Pump();
    MoveTo(300, 300);
    Press();
    Release();
    EXPECT_FALSE(Controller().HintMove());
    EXPECT_EQ(Boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PuzOpenDamagedTest,
    ::testing::Values(DamageCase{"Missing", Damage::kMissing, kStatusPuzzleMissing},
                      DamageCase{"NotAPuzzle", Damage::kNotAPuzzle, kStatusBadFileKind},
                      DamageCase{"Truncated", Damage::kTruncated, kStatusBadFileKind},
                      DamageCase{"CorruptPicture", Damage::kCorruptPicture, kStatusJpegError},
                      DamageCase{"OtherExtension", Damage::kOtherExtension, kStatusBadFileKind}),
    [](const ::testing::TestParamInfo<DamageCase>& c) { return std::string(c.param.name); });

}  // namespace
