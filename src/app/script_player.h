// ScriptPlayer: plays a test script on the headless backend as if a person
// worked the mouse and the keyboard. The backend asks it for work whenever
// the program has nothing due (ScriptedBackend::WaitEvents), so the commands
// reach the program through the backend's input queue in every message loop:
// the main one, a modal box's, a menu's or a drag's.
//
// After each command has been handled (its input taken and every message it
// caused dispatched, a wait's time passed), "ok" goes to the output on a
// line of its own. At the end of the script the program is asked to quit:
// first the quit message, then, while it still runs, the close request a
// person would give its windows. A bad line or a command that cannot be
// carried out ends it the same way with exit code 2 and
// "script:LINE: what is wrong" on the error stream.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/game_state.h"
#include "app/layer_namespace.h"
#include "app/script_reader.h"
#include "platform/backend/headless/headless_backend.h"

namespace pw::app {

class ScriptPlayer {
  public:
    using StateSource = std::function<GameState()>;

    ScriptPlayer(ScriptReader reader, std::ostream& out, std::ostream& errors);

    void Attach(win::HeadlessBackend* backend) { backend_ = backend; }
    // What the dump command writes.
    void SetStateSource(StateSource source) { state_ = std::move(source); }

    // The program has nothing due and would wait up to timeout: the player
    // gives it the next command's input, lets time pass or asks it to end.
    void OnIdle(win::DWORD timeout);
    // The program ends: the command it was handling is acknowledged.
    void Finish();

    int ExitCode() const { return exitCode_; }

  private:
    enum class Phase { kReady, kRunning, kWaiting, kEnding };

    // False with what is wrong in problem.
    bool Execute(const ScriptCommand& command, std::string& problem);
    void PressKeys(const std::vector<win::UINT>& keys);
    void Click(int button, int times);
    bool WaitGoesOn(win::DWORD timeout);
    void Acknowledge();
    void Fail(const std::string& error);
    void KeepEnding();

    ScriptReader reader_;
    std::ostream& out_;
    std::ostream& errors_;
    win::HeadlessBackend* backend_ = nullptr;
    StateSource state_;
    Phase phase_ = Phase::kReady;
    bool quitPending_ = false;  // the quit command waits for its "ok"
    win::DWORD waitStart_ = 0;
    win::DWORD waitLength_ = 0;
    int endRounds_ = 0;
    int exitCode_ = 0;
};

}  // namespace pw::app
