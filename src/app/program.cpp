#include "app/program.h"

#include <cstdio>
#include <iostream>

#include "app/app_constants.h"
#include "app/data_folder.h"
#include "app/gift_handover.h"
#include "app/gift_leftovers.h"
#include "app/program_seal.h"
#include "app/table_description.h"
#include "app/user_language.h"
#include "foundation/scratch_block.h"
#include "graphics/graphics_init.h"
#include "graphics/standard_objects.h"
#include "platform/backend/virtual_keys.h"
#include "platform/kernel/files.h"
#include "platform/kernel/module.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "play/game.h"
#include "play/help_file.h"
#include "ui/framework.h"

namespace pw::app {
namespace {

// The dictionary format start-up accepts (2.00).
constexpr std::uint16_t kDictionaryVersion = 200;

FilePath ProgramPath() {
    char path[win::MAX_PATH * 4] = "";
    const win::DWORD length = win::GetModuleFileNameA(nullptr, path, sizeof path);
    return FilePath(length > 0 && length < sizeof path ? path : "");
}

// An Enter that started the program must not press the first box's default button.
void ForgetPressedEnter() {
    win::BYTE keys[256];
    if (!win::GetKeyboardState(keys)) return;
    keys[win::VK_RETURN] &= static_cast<win::BYTE>(~0x80);
    win::SetKeyboardState(keys);
}

// The name a sound was played by: its file's name without folder and extension.
std::string SoundName(const std::string& source) {
    return FilePath(source.c_str()).Name();
}

}  // namespace

Program::Program(ProgramOptions options)
    : options_(std::move(options)), started_(std::chrono::steady_clock::now()) {}

Program::~Program() = default;

int Program::Run() {
    if (!LoadScript()) return 2;
    if (!StartPlatform()) return 1;
    if (StartUp()) RunMessageLoop();
    SaveStateAtExit();
    if (player_) {
        player_->Finish();
        if (player_->ExitCode() != 0) exitCode_ = player_->ExitCode();
    }
    ShutDown();
    return exitCode_;
}

// The script is read before anything starts, so that a bad one runs nothing.
// On the headless screen without a script the program ends once start-up is
// done and every message it caused is handled.
bool Program::LoadScript() {
    if (!options_.platform.headless) return true;
    ScriptReader reader;
    if (options_.script == "-") {
        reader.Follow(std::cin);
    } else if (!options_.script.empty()) {
        std::string error;
        if (!reader.LoadFile(options_.script.c_str(), error)) {
            std::cerr << error << '\n';
            return false;
        }
    }
    player_ = std::make_unique<ScriptPlayer>(std::move(reader), std::cout, std::cerr);
    player_->SetStateSource([this] { return State(); });
    return true;
}

bool Program::StartPlatform() {
    if (player_) {
        const win::PlatformOptions& platform = options_.platform;
        auto screen = std::make_unique<ScriptedBackend>(platform.headless_width,
                                                        platform.headless_height, *player_);
        scriptedScreen_ = screen.get();
        platformStarted_ = win::PlatformStartupOn(std::move(screen), platform.depth) != 0;
        if (!platformStarted_) std::fputs("The headless screen cannot be started\n", stderr);
    } else {
        platformStarted_ = win::PlatformStartupWith(options_.platform) != 0;
    }
    if (!platformStarted_) scriptedScreen_ = nullptr;
    return platformStarted_;
}

bool Program::StartUp() {
    StartLibraries();
    ReadStartupRecord();
    if (!ProgramIntact() || !CreateMainWindow() || !PrepareTable()) return false;
    playableUs_ = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - started_)
                      .count();
    return true;
}

void Program::StartLibraries() {
    const win::HINSTANCE instance = win::GetModuleHandleA(nullptr);
    GraphicsInit();
    FrameworkInit(instance);
    frameworkStarted_ = true;
    // The application installs the framework's error box; the record notes
    // the boxes it shows.
    app_ = std::make_unique<Application>(instance, nullptr, options_.commandLine.c_str(),
                                         win::SW_SHOWNORMAL);
    messages_ = std::make_unique<MessageRecord>();
    // Here the graphics library is told to select each picture's own palette,
    // and bit 0x20 of the framework's option word is set.
    programPath_ = ProgramPath();
    dataFolder_ = DataFolder(programPath_.PathText(FilePath::kDrive | FilePath::kFolder));
    SetHelpFolder(dataFolder_);
}

void Program::ReadStartupRecord() {
    markers_ = ReadCommandLineMarkers(options_.commandLine);
    ForgetPressedEnter();
    language_ = options_.language.empty() ? UserLanguage() : options_.language;
    startupFiles_ = StartupFiles::Find(dataFolder_, language_.c_str());
    // Bit 18 of the table's play-options word is set here.
    LoadDictionary();
    if (options_.showStartup) ShowStartupRecord();
    // The play interface's resources: icon 200, the button strip 200 and the
    // cursors 300 and 301.
    resources_ = std::make_unique<ProgramResourceSet>();
    resources_->Load(win::GetModuleHandleA(nullptr));
}

// A damaged program says so once and goes no further.
bool Program::ProgramIntact() const {
    Status seal = CheckProgramSeal(programPath_.PathText());
    if (seal.Ok()) return true;
    seal.Report();
    return false;
}

bool Program::PrepareTable() {
    // The 16-colour display test of the drawing code asks the screen itself
    // (SixteenColourDisplay), so the display needs no probe here.
    if (!markers_.installGift) RemoveGiftLeftovers();
    StartSounds();
    MainWindow()->Show(win::SW_SHOWNA);
    if (!HandOverGift(startupFiles_->puzzle, packageVersion_.c_str())) return false;
    // The table window builds its action bar here.
    OpenFirstPuzzle(*MainWindow(), startupFiles_->puzzle.c_str());
    return true;
}

void Program::StartSounds() {
    sounds_ = std::make_unique<SoundThread>(dataFolder_);
    Status started = sounds_->Start();
    // Without its thread the game plays on in silence.
    started.Dismiss();
}

// A missing dictionary is no fault: every text then falls back.
void Program::LoadDictionary() {
    dictionary_ = std::make_unique<Traductor>();
    dictionary_->SetRequiredVersion(kDictionaryVersion);
    const VString& file = startupFiles_->dictionary;
    if (file.Length() > 0) {
        const VString name = FilePath(file).Name();
        if (name.Length() >= 3) dictionary_->SetLanguage(name.Data() + name.Length() - 3);
        dictionary_->Load(file);
    }
    SetDictionary(dictionary_.get());
}

void Program::ShowStartupRecord() const {
    std::fprintf(stderr,
                 "startup program: %s\n"
                 "startup language: %s\n"
                 "startup dictionary: %s\n"
                 "startup puzzle: %s\n"
                 "startup instalgift: %s\n"
                 "startup sfxv: %s\n",
                 programPath_.PathText().Data(), language_.c_str(),
                 startupFiles_->dictionary.Data(), startupFiles_->puzzle.Data(),
                 markers_.installGift ? "yes" : "no",
                 markers_.hasPackageVersion ? markers_.packageVersion.c_str() : "(none)");
    std::fflush(stderr);
}

// The table window with its table background (black until a puzzle names its
// colours) and its puzzle controller; it registers itself as the application's
// main window.
bool Program::CreateMainWindow() {
    if (markers_.hasPackageVersion) packageVersion_ = markers_.packageVersion;
    GameFiles files;
    files.puzzle = startupFiles_->puzzle;
    files.folder = dataFolder_;
    files.packageVersion = packageVersion_.c_str();
    WPuz* table = CreateTable(*app_, files);
    if (table == nullptr) return false;
    if (resources_) table->SetButtonStrip(&resources_->Strip());
    tableRect_ = table->GetRect(Window::kWindowOnScreen);
    return true;
}

WPuz* Program::MainWindow() const {
    return app_ ? dynamic_cast<WPuz*>(app_->MainWindow()) : nullptr;
}

void Program::RunMessageLoop() {
    app_->Run();
}

void Program::ShutDown() {
    startupFiles_.reset();
    if (sounds_) sounds_->Stop();
    sounds_.reset();
    SetHelpFolder(nullptr);
    messages_.reset();
    app_.reset();  // destroys every window: the table with its puzzle and background
    SetDictionary(nullptr);
    dictionary_.reset();
    resources_.reset();
    if (frameworkStarted_) FrameworkDone();
    frameworkStarted_ = false;
    StandardObjects::Release();
    pw::foundation::ScratchRelease();
    if (platformStarted_) win::PlatformShutdown();
    platformStarted_ = false;
    scriptedScreen_ = nullptr;
}

GameState Program::State() const {
    GameState state;
    state.table = tableRect_;
    if (const WPuz* table = MainWindow()) DescribeTable(*table, state);
    if (scriptedScreen_ != nullptr) {
        for (const win::PcmSound& sound : scriptedScreen_->Sounds())
            state.sounds.push_back(SoundName(sound.source));
    }
    if (messages_) state.messages = messages_->Texts();
    state.playableUs = playableUs_;
    return state;
}

void Program::SaveStateAtExit() {
    if (options_.dumpState.empty()) return;
    Status status = SaveGameState(options_.dumpState.c_str(), State());
    if (status.Ok()) return;
    std::fprintf(stderr, "%s: cannot write the state to %s: %s\n", kProgramName,
                 options_.dumpState.c_str(), status.Text());
    exitCode_ = 2;
}

int ProgramMain(int argc, char** argv) {
    ProgramOptions options;
    std::string error;
    switch (ParseProgramOptions(argc, argv, options, error)) {
        case OptionsOutcome::kHelp:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case OptionsOutcome::kVersion:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case OptionsOutcome::kBad:
            if (!error.empty()) std::fprintf(stderr, "%s: %s\n", kProgramName, error.c_str());
            return 2;
        case OptionsOutcome::kRun:
            break;
    }
    InstallOutOfMemoryHandler();
    Program program(std::move(options));
    return program.Run();
}

}  // namespace pw::app
