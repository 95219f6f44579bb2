// A fixture for the tests of the game on its table: a headless screen with a
// virtual clock, the window framework with one application, the English dictionary,
// and a scratch folder holding a copy of the staged sample puzzle and the textures,
// so that the staged files are never touched. The sounds the table plays and the
// boxes it shows are recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"
#include "platform/startup/headless_start.h"
#include "play/game.h"
#include "play/puz.h"
#include "play/wpuz.h"
#include "ui/application.h"
#include "ui/traductor.h"

namespace play_test {

using namespace pw::play;
using Bytes = std::vector<std::uint8_t>;

inline Point P(int x, int y) {
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

class GameFixture : public ::testing::Test {
  protected:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    void SetUp() override;
    void TearDown() override;

    // Starts on a screen of that size (SetUp starts the default one).
    void StartScreen(int width, int height, int depth = 32);
    // The staged folder; the test is skipped when the assets were not made.
    static std::string StageDir();
    // Copies a staged file into the scratch folder; answers its path there.
    std::string CopyStaged(const std::string& name) const;
    // The table with the puzzle at path opened (empty: none).
    WPuz& OpenGame(const std::string& path);
    WPuz& OpenSample() { return OpenGame(CopyStaged("sample.puz")); }

    void ClosePuzzleMessage();
    // Handles every waiting message, then one idle pass.
    void Pump();
    // Lets ms of virtual time pass with an idle pass every 10 ms.
    void Wait(int ms);
    // The mouse, in table coordinates (the table covers the screen).
    void MoveTo(int x, int y);
    void Press(int button = 0);
    void Release(int button = 0);

    Puz& Controller() { return *table_->Controller(); }
    Puzzle& ThePuzzle() { return Controller().GetPuzzle(); }
    SPuz& Piece(int index) { return ThePuzzle().pieces[index]; }
    // Lays the piece at a body position, on top of the others.
    void Lay(SPuz& piece, int x, int y);
    // A table point over the piece where it is on top, or (-1, -1).
    Point GrabPointOf(const SPuz& piece);
    std::vector<std::string> SoundNames() const { return sounds_; }
    const std::vector<CapturedBox>& Boxes() const { return boxes_->Boxes(); }
    // The puzzle messages shown (and closed at once), in order.
    const std::vector<std::string>& PuzzleMessages() const { return puzzleMessages_; }

    // A puzzle file in the scratch folder with the picture (JPEG data), the grid
    // and further fields; answers its path.
    struct PuzzleRecipe {
        Bytes picture;
        int rows = 2;
        int columns = 3;
        std::string gift;   // the gift message, its moment first ("1...")
        std::string flags;  // flag words, "/" between them ("NoRotable")
        std::string frame;  // "BkClr:" value, empty for none
        std::string link;   // "urlG:" value, empty for none
        std::uint32_t seed = 4711;
    };
    std::string WritePuzzle(const PuzzleRecipe& recipe, const std::string& name = "test.puz");
    static PuzzleRecipe Recipe(Bytes picture, int rows, int columns) {
        PuzzleRecipe recipe;
        recipe.picture = std::move(picture);
        recipe.rows = rows;
        recipe.columns = columns;
        return recipe;
    }
    // A JPEG picture of w x h whose colours change smoothly across it.
    static Bytes SmoothJpeg(int w, int h);

    static Bytes ReadBytes(const std::string& path);
    static void WriteBytes(const std::string& path, const Bytes& bytes);

    std::unique_ptr<ScratchFolder> folder_;
    win::HeadlessBackend* screen_ = nullptr;
    std::unique_ptr<Application> app_;
    std::unique_ptr<ErrorCapture> boxes_;
    std::unique_ptr<Traductor> dictionary_;
    WPuz* table_ = nullptr;
    std::vector<std::string> sounds_;
    std::vector<std::string> puzzleMessages_;
    bool started_ = false;
};

}  // namespace play_test
