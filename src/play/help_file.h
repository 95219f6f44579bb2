// The help file: "pwrg" + the dictionary's language + ".hlp" beside the
// program, falling back from Catalan to Spanish, from any other language to
// English and from English to the name without a language.
//
//     ShowHelp(kHelpPieces);   // opens the help at its start on this platform
#pragma once

#include "foundation/vstring.h"
#include "platform/kernel/win_types.h"
#include "play/layer_namespace.h"

namespace pw::ui {
class Window;
}

namespace pw::play {

// Help topics.
inline constexpr int kHelpScoreWindow = 111;
inline constexpr int kHelpPieces = 112;
inline constexpr int kHelpPlaying = 151;

// The help file for the language found in folder. A file counts as found when
// it, or the readable document that stands in for it (win::HelpDocumentFor),
// exists; when none does, the name without a language.
VString HelpPath(const char* folder, const char* language);
// Start-up names the folder the help pages lie in (the game's data folder);
// until then, and after SetHelpFolder(nullptr), the program's folder.
void SetHelpFolder(const char* folder);

// HelpPath of the help folder and the current dictionary's language.
VString HelpPath();

// win::WinHelpA with HelpPath(): command 0 means HELP_CONTEXT for a topic and
// HELP_CONTENTS for topic 0; without a window, the application's main window
// owns the help. The platform reports a missing file itself.
bool ShowHelp(int topic, Window* window = nullptr, win::UINT command = 0);

}  // namespace pw::play
