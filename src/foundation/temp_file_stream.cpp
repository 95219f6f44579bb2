/*
 * Constructing the stream asks the system for a unique name, takes that as the path and opens it;
 * Close undoes this by closing first and deleting second. An empty path means there is no file to
 * delete, and the destructor relies on that to avoid a second Close.
 */
#include "foundation/temp_file_stream.h"

#include "platform/kernel/files.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/temp_files.h"

namespace pw::foundation {

VString TempFileStream::NewTempFileName(VString& folder) {
    win::DWORD size = 260;
    for (;;) {
        folder.Reserve(static_cast<int>(size));
        win::DWORD length = win::GetTempPathA(size, folder.Buffer());
        // On success the length leaves out the terminator, so it is below size; a failure gives 0
        // and an empty folder.
        if (length < size) {
            folder.SetLength(static_cast<int>(length));
            break;
        }
        // Too small: the answer is the size needed.
        if (length > VString::kMaxLength) return VString();
        size = length;
    }
    char name[win::MAX_PATH];
    if (win::GetTempFileNameA(folder, "tmp", 0, name) == 0) return VString();
    return VString(name);
}

TempFileStream::TempFileStream() {
    VString folder;
    VString name = NewTempFileName(folder);
    if (name.Length() == 0) {
        Status::FromWinError(win::GetLastError(), folder).Report();
        return;
    }
    SetPath(name);
    Status opened = Open(kCreateIfMissing | kCreate | kReadOnly);
    if (opened.Failed()) {
        opened.Report();
        // GetTempFileNameA with the number 0 has already created the file, so a failed open must
        // remove it.
        win::DeleteFileA(name);
        SetPath(nullptr);
    }
}

TempFileStream::~TempFileStream() {
    if (Path().PathText().Length() > 0) Close().Report();
}

Status TempFileStream::Close() {
    Status closed = FileStream::Close();
    VString name = FullName();
    if (name.Length() > 0) win::DeleteFileA(name);
    SetPath(nullptr);
    return closed;
}

}  // namespace pw::foundation
