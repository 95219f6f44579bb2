/*
 * Finds the help document for the current language and opens it. The language comes from the
 * dictionary and the folder from a setting shared by all calls; the search steps through the
 * fallback languages until a document is found.
 */
#include "play/help_file.h"

#include <cstring>

#include "foundation/file_path.h"
#include "foundation/program_folder.h"
#include "platform/shell/win_help.h"
#include "play/layer_namespace.h"
#include "ui/application.h"
#include "ui/traductor.h"
#include "ui/window.h"

namespace pw::play {

namespace {

constexpr char kHelpBaseName[] = "pwrg";

VString gHelpFolder;  // empty: the program's folder

// For "eng" the name is "pwrgeng.hlp"; a blank language gives "pwrg.hlp".
VString Candidate(const char* folder, const char* language) {
    VString name(kHelpBaseName);
    name.Append(language);
    name.Append(".hlp");
    return FilePath(folder, name).PathText();
}

// The language to try after the one given: Catalan readers get Spanish,
// everyone else English, and English the file without a language.
const char* NextLanguage(const char* language) {
    if (std::strcmp(language, "cat") == 0) return "cas";
    if (std::strcmp(language, "eng") != 0) return "eng";
    return "";
}

}  // namespace

VString HelpPath(const char* folder, const char* language) {
    VString code(language);
    for (;;) {
        VString candidate = Candidate(folder, code);
        // The blank code is accepted without a check, which ends the loop: "cat" goes on to "cas",
        // "eng" and at last the plain name.
        if (code.Length() == 0 || !win::HelpDocumentFor(candidate.Data()).empty()) return candidate;
        code = NextLanguage(code);
    }
}

void SetHelpFolder(const char* folder) {
    gHelpFolder = folder;
}

VString HelpPath() {
    const Traductor* dictionary = Dictionary();
    // Without a dictionary the language is blank, and the plain name is used at once.
    const VString language = dictionary != nullptr ? dictionary->Language() : VString();
    return HelpPath(gHelpFolder.Length() > 0 ? gHelpFolder : ProgramFolder(), language);
}

bool ShowHelp(int topic, Window* window, win::UINT command) {
    // A command other than 0 is passed on unchanged, together with the topic.
    if (command == 0) command = topic != 0 ? win::HELP_CONTEXT : win::HELP_CONTENTS;
    const Application* application = Application::Current();
    if (window == nullptr && application != nullptr) window = application->MainWindow();
    const win::HWND owner = window != nullptr ? window->SystemWindow() : nullptr;
    return win::WinHelpA(owner, HelpPath(), command, static_cast<win::ULONG_PTR>(topic)) !=
           win::FALSE;
}

}  // namespace pw::play
