// Handing a gifted puzzle over to the copy of the game installed on the
// machine. The installed game is found through its document class; it is
// started with the puzzle and answers through WIN.INI:
//
//     installed-game-command [/sfxv:<package version>] @instalgift @<puzzle file>
//
// and then writes DonePack in the section PiecewranglerSetup: kDonePackWorking
// while it works, kDonePackTaken once it has the puzzle, kDonePackDeclined
// when this program is to play it. The section is removed before and after
// every attempt, so that a stale answer never decides one.
#pragma once

#include "app/command_line_markers.h"
#include "app/layer_namespace.h"
#include "foundation/vstring.h"
#include "platform/kernel/win_types.h"

namespace pw::app {

inline constexpr char kPuzzleClass[] = "Piecewrangler_Puzzle";
// The oldest installed game that takes gifts.
inline constexpr int kFirstGiftTakingVersion = 260;

// The answer in WIN.INI.
inline constexpr char kSetupSection[] = "PiecewranglerSetup";
inline constexpr char kDonePackKey[] = "DonePack";
enum DonePack : int {
    kDonePackWorking = 1,
    kDonePackTaken = 2,
    kDonePackDeclined = 3,
};

// How often the installed game's answer is read, and how long it may take
// without saying kDonePackWorking; real time, as the installed game keeps it.
struct HandOverTiming {
    win::DWORD poll = 500;
    win::DWORD patience = 60000;
};

// The command line that offers the puzzle to the installed game's command.
// The version and the puzzle's name are quoted when they hold blanks or
// quotes, so that each reaches the installed game as one argument.
VString GiftCommandLine(const char* openCommand, const char* packageVersion,
                        const char* puzzleFile);

// Offers the puzzle to an installed game of at least kFirstGiftTakingVersion
// and waits for its answer (blocking, in steps of the poll time). True when
// this program is to open the puzzle: no puzzle file, no installed game or too
// old a one, a game that does not start, declines, ends or stays silent for
// the patience without saying it works. False when the installed game has
// taken it. packageVersion is the text after "/sfxv:", or empty.
bool HandOverGift(const char* puzzleFile, const char* packageVersion,
                  const HandOverTiming& timing = {});

}  // namespace pw::app
