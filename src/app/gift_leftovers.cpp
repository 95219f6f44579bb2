#include "app/gift_leftovers.h"

#include <strings.h>

#include <string>
#include <vector>

#include "app/layer_namespace.h"
#include "foundation/dir_scan.h"
#include "foundation/file_path.h"
#include "foundation/program_folder.h"
#include "foundation/vstring.h"
#include "platform/kernel/files.h"
#include "platform/kernel/temp_files.h"

namespace pw::app {

namespace {

constexpr const char* kPackageFiles[] = {
    "_pwg.exe",  "pwg.puz",  "tex_def.jpg", "click1.wav", "click2.wav",
    "fxr2r.wav", "gira.wav", "toca.wav",    "xoc.wav",    "fin.wav",
};

bool IsLink(const DirScan& scan) {
    return (scan.Attributes() & win::FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Only plain files of a package: no link, no folder, no other name.
bool HoldsOnlyPackageFiles(const char* folder) {
    DirScan files(folder, "*.*");
    while (files.Next())
        if (IsLink(files) || !IsGiftPackageFile(files.Name())) return false;
    DirScan folders(folder, "*.*", DirScan::kFolders);
    return !folders.Next();
}

void DeleteFiles(const char* folder) {
    std::vector<VString> paths;
    DirScan files(folder, "*.*");
    while (files.Next())
        paths.push_back(files.FullPath());
    for (const VString& path : paths)
        win::DeleteFileA(path);  // a refusal leaves the file, and the folder stays
}

// The same folder, however it is spelt: the same text without regard to
// case, or the same folder once links are resolved.
bool SameFolder(const char* a, const char* b) {
    const VString first = FilePath(a).PathText();
    const VString second = FilePath(b).PathText();
    if (strcasecmp(first, second) == 0) return true;
    const std::string real = win::CanonicalPath(a);
    return !real.empty() && real == win::CanonicalPath(b);
}

VString TempFolder() {
    char folder[win::MAX_PATH] = "";
    const win::DWORD length = win::GetTempPathA(sizeof folder, folder);
    return length > 0 && length < sizeof folder ? VString(folder) : VString();
}

}  // namespace

bool IsGiftPackageFile(const char* name) {
    for (const char* known : kPackageFiles)
        if (strcasecmp(name, known) == 0) return true;
    const FilePath path(name);
    return strncasecmp(path.Name(), "pw", 2) == 0 && strcasecmp(path.Extension(), "dix") == 0;
}

int RemoveGiftLeftovers(const char* tempFolder, const char* programFolder) {
    // Without its own folder the program could not tell it from the others.
    if (programFolder == nullptr || *programFolder == '\0') return 0;
    std::vector<VString> emptied;
    DirScan folders(tempFolder, "sfx*.", DirScan::kFolders);
    while (folders.Next()) {
        if (IsLink(folders)) continue;
        const VString folder = folders.FullPath();
        if (SameFolder(folder, programFolder) || !HoldsOnlyPackageFiles(folder)) continue;
        DeleteFiles(folder);
        emptied.push_back(folder);
    }
    int removed = 0;
    for (const VString& folder : emptied)
        if (win::RemoveDirectoryA(folder)) ++removed;
    return removed;
}

int RemoveGiftLeftovers() {
    const VString temp = TempFolder();
    if (temp.Length() == 0) return 0;
    return RemoveGiftLeftovers(temp, ProgramFolder());
}

}  // namespace pw::app
