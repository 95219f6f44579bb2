/*
 * Finds and installs the dictionary for error texts. LoadToolDictionary tries the copy beside the
 * program, then the staged one, and stops at the first that reads well; the process's dictionary
 * is set only after a successful read.
 */
#include "tool_dictionary.h"

#include "foundation/file_path.h"
#include "foundation/file_stream.h"
#include "platform/kernel/module.h"
#include "ui/traductor.h"

using namespace pw::ui;

namespace {

constexpr const char* kDictionaryName = "pweng.dix";

std::string BesideTheProgram() {
    char program[4096] = "";
    const win::DWORD length = win::GetModuleFileNameA(nullptr, program, sizeof program);
    // A length that fills the buffer means the path was cut off.
    if (length == 0 || length >= sizeof program) return "";
    const VString folder = FilePath(program).PathText(FilePath::kDrive | FilePath::kFolder);
    return FilePath(folder, kDictionaryName).PathText().c_str();
}

Traductor& ToolDictionary() {
    // Static because SetDictionary is handed its address, which must stay valid after the load
    // returns.
    static Traductor dictionary;
    return dictionary;
}

}  // namespace

std::string LoadToolDictionary() {
    for (const std::string& path : {BesideTheProgram(), std::string(PW_STAGED_DICTIONARY)}) {
        if (path.empty() || !FileStream(path.c_str()).Exists()) continue;
        Traductor& dictionary = ToolDictionary();
        dictionary.SetLanguage("eng");
        Status status = dictionary.Read(path.c_str());
        if (status.Failed()) {
            status.Dismiss();  // a damaged copy: the next one may do
            continue;
        }
        SetDictionary(&dictionary);
        return path;
    }
    return "";
}
