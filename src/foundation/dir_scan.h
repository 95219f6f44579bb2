// DirScan: one listing of a folder in progress, entry by entry.
//
// Patterns have their Windows meaning, ignoring case: "*.*" is every name,
// "sfx*." a name beginning with "sfx" and without extension.
#pragma once

#include "foundation/file_path.h"
#include "foundation/vstring.h"
#include "platform/kernel/directory.h"

namespace pw::foundation {

class DirScan {
  public:
    enum Flags : unsigned { kFolders = 0x1 };  // list folders (never "." or "..") instead of files

    DirScan(const char* folder, const char* pattern, unsigned flags = 0);
    // The folder is the path's drive and folder, the pattern its name and extension.
    explicit DirScan(const FilePath& path, unsigned flags = 0);
    ~DirScan();

    DirScan(const DirScan&) = delete;
    DirScan& operator=(const DirScan&) = delete;

    // Moves to the next fitting entry; false when the search cannot start or
    // has no further entry.
    bool Next();
    const char* Name() const { return entry_.cFileName; }
    // The entry's win::FILE_ATTRIBUTE_ bits; a symbolic link carries
    // FILE_ATTRIBUTE_REPARSE_POINT besides its target's.
    win::DWORD Attributes() const { return entry_.dwFileAttributes; }
    // folder + "/" + name.
    VString FullPath() const;

  private:
    bool Fits() const;
    bool Advance();
    void EndSearch();

    VString folder_;
    VString pattern_;
    unsigned flags_;
    win::HANDLE search_ = nullptr;
    bool finished_ = false;
    win::WIN32_FIND_DATAA entry_{};
};

}  // namespace pw::foundation
