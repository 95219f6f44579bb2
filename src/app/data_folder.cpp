#include "app/data_folder.h"

#include <string>

#include "foundation/dir_scan.h"
#include "foundation/file_path.h"
#include "platform/kernel/files.h"

namespace pw::app {
namespace {

// The files that only a data folder holds: other files (a shell, a library)
// may lie beside an installed program too.
constexpr const char* kDataPatterns[] = {"*.puz", "*.dix"};

bool HoldsData(const char* folder) {
    for (const char* pattern : kDataPatterns) {
        DirScan scan(folder, pattern);
        if (scan.Next()) return true;
    }
    return false;
}

bool IsFolder(const std::string& path) {
    const win::DWORD attributes = win::GetFileAttributesA(path.c_str());
    return attributes != win::INVALID_FILE_ATTRIBUTES &&
           (attributes & win::FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// "<parent>/share/piecewrangler": the program's folder split as a path gives
// its parent as the folder part.
std::string InstalledFolder(const char* programFolder) {
    std::string own = programFolder;
    while (own.size() > 1 && own.back() == '/')
        own.pop_back();
    const FilePath folder(own.c_str());
    const VString parent = folder.PathText(FilePath::kDrive | FilePath::kFolder);
    std::string out = parent.Length() > 0 ? parent.Data() : ".";
    if (out.back() != '/') out += '/';
    out += kInstalledDataFolder + 3;  // without "../"
    return out;
}

}  // namespace

VString DataFolder(const char* programFolder) {
    if (HoldsData(programFolder)) return VString(programFolder);
    const std::string installed = InstalledFolder(programFolder);
    if (IsFolder(installed)) return VString(installed.c_str());
    return VString(programFolder);
}

}  // namespace pw::app
