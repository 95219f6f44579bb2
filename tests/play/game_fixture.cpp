/*
 * Brings up a headless platform, the window framework and a game table for a test, drives them
 * with simulated mouse input and clock steps, and takes them down again. StartScreen has to run
 * before OpenGame, and OpenGame sets table_, which the piece helpers rely on. The input helpers
 * end in Pump, so their messages and one idle pass are done before the test looks at the result.
 * The scratch folder and the recorded sounds and messages survive a restart of the screen.
 */
#include "game_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../graphics/jpeg_fixture.h"
#include "graphics/graphics_init.h"
#include "graphics/standard_objects.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"
#include "play/piece_renderer.h"
#include "play/piece_sprite.h"
#include "play/wpwg_msg.h"
#include "puzzle/puzzle_writer.h"
#include "ui/framework.h"

namespace play_test {

namespace fs = std::filesystem;

namespace {

constexpr int kIdleStepMs = 10;

}  // namespace

std::string GameFixture::StageDir() {
    return PW_STAGE_DIR;  // where the build stages the program's folder
}

void GameFixture::SetUp() {
    ASSERT_TRUE(fs::exists(fs::path(StageDir()) / "sample.puz"))
        << "nothing staged in " << StageDir();
    folder_ = std::make_unique<ScratchFolder>();
    for (const char* texture : {"tex_0.jpg", "tex_1.jpg", "tex_2.jpg"})
        CopyStaged(texture);
    StartScreen(kScreenWidth, kScreenHeight);
}

void GameFixture::StartScreen(int width, int height, int depth) {
    // A test that wants another screen calls this after SetUp has already started one, so the
    // running one is taken down first.
    if (started_) TearDown();
    screen_ = win::StartHeadless(width, height, depth);
    // A failure here returns with started_ still false, so the TearDown that follows does nothing.
    ASSERT_NE(screen_, nullptr);
    GraphicsInit();
    FrameworkInit(nullptr);
    app_ = std::make_unique<Application>();
    boxes_ = std::make_unique<ErrorCapture>();
    dictionary_ = std::make_unique<Traductor>();
    const std::string dix = StageDir() + "/pweng.dix";
    if (fs::exists(dix)) dictionary_->Load(dix.c_str());
    SetDictionary(dictionary_.get());
    started_ = true;
}

void GameFixture::TearDown() {
    if (!started_) return;
    started_ = false;
    // table_ does not own the table; it is cleared because the table goes with app_ on the next
    // line.
    table_ = nullptr;
    app_.reset();  // destroys the table, and with it the game
    boxes_.reset();
    // The framework was handed a bare pointer in StartScreen, so it is withdrawn before the
    // dictionary is destroyed.
    SetDictionary(nullptr);
    dictionary_.reset();
    PieceRenderer::ReleaseScratch();
    ReleaseGroupMask();
    StandardObjects::Release();
    FrameworkDone();
    // The platform was started first and goes last, after everything that was set up on top of it.
    win::PlatformShutdown();
}

std::string GameFixture::CopyStaged(const std::string& name) const {
    const fs::path to = fs::path(folder_->Root()) / name;
    // Overwriting lets a test copy a file again to get back the staged content.
    fs::copy_file(fs::path(StageDir()) / name, to, fs::copy_options::overwrite_existing);
    return to.string();
}

WPuz& GameFixture::OpenGame(const std::string& path) {
    GameFiles files;
    files.puzzle = path.c_str();
    files.folder = folder_->Root().c_str();
    table_ = CreateTable(*app_, files);
    EXPECT_NE(table_, nullptr);
    // The callback keeps this, which is sound because TearDown destroys the table before the
    // fixture goes.
    table_->SetSoundPlayer([this](TableSound sound) { sounds_.push_back(SoundName(sound)); });
    // A puzzle message runs modally: it is noted and closed at its first idle pass.
    app_->SetIdleRoutine([this] {
        table_->Controller()->IdleTick();
        ClosePuzzleMessage();
    });
    table_->Show(win::SW_SHOWNA);
    OpenFirstPuzzle(*table_, files.puzzle.c_str());
    Pump();
    return *table_;
}

void GameFixture::ClosePuzzleMessage() {
    // The cast gives null when nothing modal is open and also when the innermost window is of
    // another kind; such a window stays open.
    auto* message = dynamic_cast<WPWGMsg*>(app_->InnermostModal());
    if (message == nullptr) return;
    // The text is taken before the window is destroyed.
    puzzleMessages_.push_back(message->Message().c_str());
    message->Destroy(kCommandCancel);
}

void GameFixture::Pump() {
    win::PumpMessages();
    app_->Idle();
    // The idle pass can post messages of its own, so the queue is emptied a second time.
    win::PumpMessages();
}

void GameFixture::Wait(int ms) {
    // Time passes in whole steps, so Wait(25) advances the clock by 30 ms and Wait(0) does
    // nothing.
    for (int waited = 0; waited < ms; waited += kIdleStepMs) {
        screen_->AdvanceClock(kIdleStepMs);
        Pump();
    }
}

void GameFixture::MoveTo(int x, int y) {
    screen_->MoveMouse(x, y);
    Pump();
}

void GameFixture::Press(int button) {
    screen_->PressButton(button);
    Pump();
}

void GameFixture::Release(int button) {
    screen_->ReleaseButton(button);
    Pump();
}

void GameFixture::Lay(SPuz& piece, int x, int y) {
    Controller().Moves().MovePiece(piece, x, y, kMoveUpdateNow);
    // Depth 0 is the top, so that GrabPointOf can find the piece afterwards.
    Controller().Moves().SetGroupDepth(piece, 0);
    Pump();
}

Point GameFixture::GrabPointOf(const SPuz& piece) {
    const Rect& r = piece.cellTableRect;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            // The rectangle can include points outside the piece's shape or under other pieces, so
            // the hit test decides. Rows are scanned from the top, so the answer lies in the
            // highest row that hits, not in the middle of the piece.
            if (table_->Interaction().PieceAt(x, y) == &piece) {
                return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            }
        }
    }
    return Point{-1, -1};
}

std::string GameFixture::WritePuzzle(const PuzzleRecipe& recipe, const std::string& name) {
    PuzzleFileContent content;
    content.title = "Test picture";
    content.pictureKind = kPictureJpeg;
    content.picture = recipe.picture;
    content.giftMessage = recipe.gift;
    FieldTextBuilder fields;
    fields.Field("Tit:", "Test picture");
    // Rows come first: the default recipe gives "2#3".
    fields.Field("Med0:", std::to_string(recipe.rows) + "#" + std::to_string(recipe.columns));
    fields.Field("Rndn:", std::to_string(recipe.seed));
    if (!recipe.frame.empty()) fields.Field("BkClr:", recipe.frame);
    if (!recipe.link.empty()) fields.Field("urlG:", recipe.link);
    std::string text = fields.Text();
    // The flags follow the fields after a slash, so "NoRotable" is appended as "/NoRotable".
    if (!recipe.flags.empty()) text += "/" + recipe.flags;
    content.fieldText = text;
    const std::string path = (fs::path(folder_->Root()) / name).string();
    Status written = WritePuzzleFile(path.c_str(), content);
    // A failed write is recorded, but the path is still returned and the test goes on.
    EXPECT_TRUE(written.Ok()) << written.Text();
    return path;
}

Bytes GameFixture::SmoothJpeg(int w, int h) {
    picture_test::JpegRecipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.quality = 95;
    recipe.pixel = [w, h](int x, int y) {
        // x stays below w and y below h, so each channel stays below 240 and the casts lose
        // nothing. With w = 200, red runs from 40 to 239.
        return picture_test::Rgb{static_cast<std::uint8_t>(40 + x * 200 / w),
                                 static_cast<std::uint8_t>(40 + y * 200 / h),
                                 static_cast<std::uint8_t>(140 + (x + y) * 100 / (w + h))};
    };
    return picture_test::EncodeJpeg(recipe);
}

Bytes GameFixture::ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes, without an error.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void GameFixture::WriteBytes(const std::string& path, const Bytes& bytes) {
    // The temporary stream is closed at the end of the statement, so the file can be read back at
    // once.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

}  // namespace play_test
