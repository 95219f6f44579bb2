#include "ui/registry_classes.h"

#include <string>

#include "foundation/text_helpers.h"
#include "platform/kernel/registry.h"

namespace pw::ui {

namespace {

// The class's key, opened where the classes live; null when it is in neither place.
win::HKEY OpenClass(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    win::HKEY key = nullptr;
    if (win::RegOpenKeyA(win::HKEY_CLASSES_ROOT, name, &key) == win::ERROR_SUCCESS) return key;
    const std::string path = std::string("SOFTWARE\\Classes\\") + name;
    if (win::RegOpenKeyA(win::HKEY_CURRENT_USER, path.c_str(), &key) == win::ERROR_SUCCESS) {
        return key;
    }
    return nullptr;
}

// The default value of the class's subkey; empty when anything is missing.
std::string ClassValue(const char* name, const char* subkey) {
    const win::HKEY key = OpenClass(name);
    if (key == nullptr) return "";
    std::string value;
    win::LONG size = 0;
    if (win::RegQueryValueA(key, subkey, nullptr, &size) == win::ERROR_SUCCESS && size > 1) {
        value.resize(static_cast<size_t>(size));
        if (win::RegQueryValueA(key, subkey, value.data(), &size) == win::ERROR_SUCCESS) {
            value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
        } else {
            value.clear();
        }
    }
    win::RegCloseKey(key);
    return value;
}

void RemoveAll(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The program a command names (quoted or up to the first blank), up to its last folder
// separator.
std::string FolderOfProgram(const std::string& command) {
    std::string program;
    if (!command.empty() && command.front() == '"') {
        program = command.substr(1, command.find('"', 1) - 1);
    } else {
        program = command.substr(0, command.find_first_of(" \t"));
    }
    const size_t slash = program.find_last_of("\\/");
    return slash == std::string::npos ? "" : program.substr(0, slash + 1);
}

}  // namespace

VString AssociatedProgram(const char* fileClass, bool fullCommand) {
    std::string command = ClassValue(fileClass, "shell\\open\\command");
    RemoveAll(command, "\"%1\"");  // the quoted placeholder goes with its quotes
    RemoveAll(command, "%1");
    command = Trimmed(command);
    return VString((fullCommand ? command : FolderOfProgram(command)).c_str());
}

int ClassCurrentVersion(const char* progId) {
    return static_cast<int>(ParseNumber(ClassValue(progId, "CurVersion").c_str()));
}

}  // namespace pw::ui
