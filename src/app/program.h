// Program: the game from start to end. Start-up brings up the libraries and
// the long-lived objects in a fixed order (each step needs the ones before
// it), the message loop runs until the program quits, and shutdown takes
// everything down again in the opposite order.
//
// The table window (WPuz) is the main window; it owns the puzzle controller
// and the table background.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line_markers.h"
#include "app/game_state.h"
#include "app/layer_namespace.h"
#include "app/message_record.h"
#include "app/program_options.h"
#include "app/script_player.h"
#include "app/scripted_backend.h"
#include "app/startup_files.h"
#include "foundation/file_path.h"
#include "play/program_resource_set.h"
#include "play/sound_thread.h"
#include "play/wpuz.h"
#include "ui/application.h"
#include "ui/traductor.h"

namespace pw::app {

class Program {
  public:
    explicit Program(ProgramOptions options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up, the message loop and shutdown. Answers 0, also when start-up
    // ends early (a damaged program); 1 when no screen can be opened; 2 when
    // a test option fails (a bad script, a state file that cannot be written).
    int Run();

  private:
    bool LoadScript();
    bool StartPlatform();
    // False when the program is to end without its message loop.
    bool StartUp();
    // Graphics, the window framework and the application object.
    void StartLibraries();
    // The command line, the start-up files and the dictionary.
    void ReadStartupRecord();
    void LoadDictionary();
    bool ProgramIntact() const;
    // The steps from the main window to the first puzzle; false when an
    // installed copy of the game has taken the puzzle.
    bool PrepareTable();
    void StartSounds();
    void ShowStartupRecord() const;
    bool CreateMainWindow();
    // The table window, the main window, while it lives.
    WPuz* MainWindow() const;
    void RunMessageLoop();
    void ShutDown();

    GameState State() const;
    void SaveStateAtExit();

    ProgramOptions options_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<ScriptPlayer> player_;
    ScriptedBackend* scriptedScreen_ = nullptr;  // owned by the platform while it runs
    bool platformStarted_ = false;
    std::unique_ptr<Application> app_;
    bool frameworkStarted_ = false;
    std::unique_ptr<MessageRecord> messages_;
    FilePath programPath_;
    VString dataFolder_;  // every data file is sought here (DataFolder)
    CommandLineMarkers markers_;
    std::string language_;
    std::optional<StartupFiles> startupFiles_;
    std::unique_ptr<Traductor> dictionary_;
    std::unique_ptr<ProgramResourceSet> resources_;
    Rect tableRect_{0, 0, 0, 0};  // where the main window was made
    std::unique_ptr<SoundThread> sounds_;
    std::string packageVersion_;  // handed on with the gift hand-over
    std::int64_t playableUs_ = 0;
    int exitCode_ = 0;
};

// The entry point: reads the command line and runs the program, or answers
// --help and --version; a bad option is explained and answers 2.
int ProgramMain(int argc, char** argv);

}  // namespace pw::app
