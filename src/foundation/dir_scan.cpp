/*
 * Lists a folder through the Win32 find functions, one entry per Next call. Next draws raw entries
 * from Advance, which opens the search lazily, and skips those that Fits rejects. The current
 * entry lives in entry_, which the accessors read, so they describe an entry only after Next has
 * returned true.
 */
#include "foundation/dir_scan.h"

#include <cstring>

namespace pw::foundation {

DirScan::DirScan(const char* folder, const char* pattern, unsigned flags)
    : folder_(folder), pattern_(pattern), flags_(flags) {}

DirScan::DirScan(const FilePath& path, unsigned flags)
    : folder_(path.PathText(FilePath::kDrive | FilePath::kFolder)),
      pattern_(path.PathText(FilePath::kName | FilePath::kExtension)),
      flags_(flags) {}

DirScan::~DirScan() {
    EndSearch();
}

void DirScan::EndSearch() {
    if (search_ != nullptr) win::FindClose(search_);
    search_ = nullptr;
    // Keeps a later Next from starting the search again, because search_ is null both before the
    // start and after the end.
    finished_ = true;
}

bool DirScan::Fits() const {
    bool isFolder = (entry_.dwFileAttributes & win::FILE_ATTRIBUTE_DIRECTORY) != 0;
    if ((flags_ & kFolders) == 0) return !isFolder;
    return isFolder && std::strcmp(entry_.cFileName, ".") != 0 &&
           std::strcmp(entry_.cFileName, "..") != 0;
}

// Steps to the next entry of the search, starting it on the first call.
bool DirScan::Advance() {
    if (finished_) return false;
    if (search_ == nullptr) {
        // An empty folder means the current one, not the root.
        VString text = folder_.Length() > 0 ? folder_ : VString(".");
        text.JoinWith(pattern_, '/');
        win::HANDLE search = win::FindFirstFileA(text, &entry_);
        if (search == win::INVALID_HANDLE_VALUE) {
            // search_ stays null, so the destructor has no handle to close.
            finished_ = true;
            return false;
        }
        search_ = search;
        return true;
    }
    if (!win::FindNextFileA(search_, &entry_)) {
        EndSearch();
        return false;
    }
    return true;
}

bool DirScan::Next() {
    while (Advance()) {
        if (Fits()) return true;
    }
    // Leaves Name() empty after the last entry instead of repeating a stale one.
    std::memset(&entry_, 0, sizeof entry_);
    return false;
}

VString DirScan::FullPath() const {
    VString path(folder_);
    path.JoinWith(entry_.cFileName, '/');
    return path;
}

}  // namespace pw::foundation
