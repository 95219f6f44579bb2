/*
 * Finds a readable document for a help file and gives it to the desktop's opener. WinHelpA
 * validates the request, asks HelpDocumentFor for a path and passes it to StartOpener. Commands
 * other than HELP_QUIT all lead to the same document.
 */
#include "platform/shell/win_help.h"

#include <sys/stat.h>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/shell/shell_execute.h"
#include "platform/user/message_box.h"

namespace win {
namespace {

bool IsFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The path without its extension (the dot must be in the last name).
std::string Stem(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.find_last_of("/\\");
    // In "docs.d/readme" the last dot belongs to the folder, so the path is returned whole;
    // cutting there would leave "docs".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace

std::string HelpDocumentFor(const std::string& help_file) {
    std::string stem = Stem(help_file);
    for (const char* extension : {".html", ".htm", ".pdf", ".txt"})
        if (IsFile(stem + extension)) return stem + extension;
    return IsFile(help_file) ? help_file : "";
}

BOOL WinHelpA(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR) {
    // Tested before the name, so quitting succeeds even with a null help file.
    if (uCommand == HELP_QUIT) return TRUE;
    if (lpszHelp == nullptr || *lpszHelp == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string document = HelpDocumentFor(lpszHelp);
    if (document.empty()) {
        std::string text = std::string("Cannot find the help file ") + lpszHelp + ".";
        MessageBoxA(hWndMain, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        // Set after the message box, so that nothing done while showing it can replace the error
        // the caller reads.
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // Keeps the opener from reading a relative name with a leading dash as an option.
    if (document[0] == '-') document = "./" + document;
    if (!StartOpener(document)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

}  // namespace win
