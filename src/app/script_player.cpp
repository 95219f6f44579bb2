/*
 * Plays a script against the scripted screen, one command at a time, from within the program's
 * idle calls. OnIdle is a small state machine on phase_: a command read in kReady puts its input
 * into the backend, the program gets control back to handle it, and the next idle call writes "ok"
 * and reads on. Waits move the virtual clock in steps, and the end of the script, a quit or a
 * failure leads to kEnding. Finish, called after the message loop, writes the "ok" still owed.
 */
#include "app/script_player.h"

#include <algorithm>
#include <cstdlib>

#include "platform/backend/virtual_keys.h"
#include "platform/user/messages.h"

namespace pw::app {
namespace {

// How often an idle program is asked again to end before the player gives up
// on it: a program that stays after that many close requests is broken.
constexpr int kEndRounds = 20;

}  // namespace

// The streams are held by reference and must outlive the player.
ScriptPlayer::ScriptPlayer(ScriptReader reader, std::ostream& out, std::ostream& errors)
    : reader_(std::move(reader)), out_(out), errors_(errors) {}

// backend_ must be set before the first call. The loop goes on while there is nothing for the
// program to do, so several commands can run within one idle call.
void ScriptPlayer::OnIdle(win::DWORD timeout) {
    for (;;) {
        switch (phase_) {
            case Phase::kWaiting:
                if (WaitGoesOn(timeout)) return;
                Acknowledge();
                break;
            case Phase::kRunning:
                Acknowledge();
                break;
            case Phase::kEnding:
                KeepEnding();
                return;
            case Phase::kReady: {
                ScriptStep step;
                std::string error;
                if (!reader_.Next(step, error)) {
                    // An empty error means the script is simply over, which ends the program
                    // without setting a failure code.
                    if (!error.empty()) {
                        Fail(error);
                    } else {
                        phase_ = Phase::kEnding;
                    }
                    break;
                }
                std::string problem;
                if (!Execute(step.command, problem)) {
                    Fail(ScriptError(step.line, problem));
                    break;
                }
                // With events waiting, the program must handle them before the command counts as
                // done. Without them the loop comes round to kRunning and acknowledges at once.
                if (phase_ == Phase::kRunning && backend_->PendingEvents() > 0) return;
                break;
            }
        }
    }
}

void ScriptPlayer::Finish() {
    // A quit is acknowledged only here, once the program has really ended. A command still running
    // or waiting when the program closes gets its "ok" too; after a failure nothing is owed.
    if (phase_ == Phase::kRunning || phase_ == Phase::kWaiting || quitPending_) Acknowledge();
    quitPending_ = false;
}

bool ScriptPlayer::Execute(const ScriptCommand& command, std::string& problem) {
    // Set before the switch, so that wait and quit can replace it with their own phase.
    phase_ = Phase::kRunning;
    switch (command.verb) {
        case ScriptVerb::kMove: {
            const win::SIZE screen = backend_->ScreenSize();
            // The parser has already refused negative numbers, so only the far edges are left: on
            // a screen 1024 wide, 1023 is the last valid x.
            if (command.x >= screen.cx || command.y >= screen.cy) {
                problem = "the point " + std::to_string(command.x) + "," +
                          std::to_string(command.y) + " is outside the " +
                          std::to_string(screen.cx) + "x" + std::to_string(screen.cy) + " screen";
                return false;
            }
            backend_->MoveMouse(command.x, command.y);
            return true;
        }
        case ScriptVerb::kPress:
            backend_->PressButton(command.button);
            return true;
        case ScriptVerb::kRelease:
            backend_->ReleaseButton(command.button);
            return true;
        case ScriptVerb::kClick:
            Click(command.button, 1);
            return true;
        case ScriptVerb::kDoubleClick:
            Click(command.button, 2);
            return true;
        case ScriptVerb::kKey:
            PressKeys(command.keys);
            return true;
        case ScriptVerb::kType:
            backend_->TypeText(command.text);
            return true;
        case ScriptVerb::kWait:
            waitStart_ = backend_->Now();
            waitLength_ = command.milliseconds;
            phase_ = Phase::kWaiting;
            return true;
        case ScriptVerb::kShot:
            if (backend_->SaveScreenshot(command.text.c_str())) return true;
            problem = "cannot write the screenshot " + command.text;
            return false;
        case ScriptVerb::kDump: {
            // Without a state callback a default GameState is written.
            Status status = SaveGameState(command.text.c_str(), state_ ? state_() : GameState{});
            if (status.Ok()) return true;
            problem = "cannot write the state to " + command.text + ": " + status.Text();
            return false;
        }
        case ScriptVerb::kQuit:
            quitPending_ = true;
            phase_ = Phase::kEnding;
            return true;
    }
    return true;
}

// Keys are released in reverse order, so modifiers stay down around the key: ctrl+r gives ctrl
// down, r down, r up, ctrl up.
void ScriptPlayer::PressKeys(const std::vector<win::UINT>& keys) {
    for (win::UINT key : keys)
        backend_->PressKey(key);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        backend_->ReleaseKey(*key);
}

void ScriptPlayer::Click(int button, int times) {
    for (int i = 0; i < times; ++i) {
        backend_->PressButton(button);
        backend_->ReleaseButton(button);
    }
}

// Moves the virtual clock on towards the end of the wait, no further than the
// program's own wait (its next timer), so that everything falling due on the
// way is handled in order. False once the wait is over.
bool ScriptPlayer::WaitGoesOn(win::DWORD timeout) {
    // Unsigned subtraction keeps the time passed right even when the clock wraps round to zero.
    const win::DWORD passed = backend_->Now() - waitStart_;
    if (passed >= waitLength_) return false;
    // The lower bound of 1 keeps a timeout of 0 from stalling the wait; the upper one cuts a long
    // or endless timeout to what is left. With "wait 100" and a timeout of 40 each time, the steps
    // are 40, 40 and 20.
    const win::DWORD step = std::clamp<win::DWORD>(timeout, 1, waitLength_ - passed);
    backend_->AdvanceClock(step);
    return true;
}

void ScriptPlayer::Acknowledge() {
    phase_ = Phase::kReady;
    out_ << "ok\n" << std::flush;
}

// Moving to kEnding here means the failed command gets no "ok".
void ScriptPlayer::Fail(const std::string& error) {
    errors_ << error << '\n' << std::flush;
    exitCode_ = 2;
    phase_ = Phase::kEnding;
}

void ScriptPlayer::KeepEnding() {
    ++endRounds_;
    if (endRounds_ > kEndRounds) {
        errors_ << "script: the program does not end after its script\n" << std::flush;
        std::abort();
    }
    // The first round only posts the quit message; later ones also ask through the backend. A quit
    // message ends just the loop that takes it, so nested loops need a new one each round.
    if (endRounds_ > 1) backend_->RequestQuit();
    win::PostQuitMessage(0);
}

}  // namespace pw::app
