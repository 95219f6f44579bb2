/*
 * Keeps one system file handle for a path and opens it on demand. A handle above 0 means open, so
 * closing sets it back to 0. Read and Write close again only what they opened themselves; since
 * each opening starts at position 0, a sequence of calls that relies on the position needs an
 * explicit Open first. Most failures become a Status carrying the full name, while CloseReporting
 * shows a failed close itself.
 */
#include "foundation/file_stream.h"

#include <cerrno>

#include "foundation/format.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace pw::foundation {

namespace {

// The dictionary text of a failed open, followed by the file's name.
constexpr int kOpenFailureText = 12;

// A failure that has been shown already: the caller sees the code, nobody
// sees a second box.
Status Reported(Status status) {
    status.Report();
    return status;
}

}  // namespace

Status Status::FromWinError(win::DWORD error, const FileStream& stream) {
    return FromWinError(error, stream.FullName());
}

FileStream::~FileStream() {
    // In a destructor the virtual IsOpen and Close resolve to this class, so only handle_ is
    // closed here; what a derived class holds open is its own to release.
    CloseReporting();
}

void FileStream::CloseReporting() {
    if (IsOpen()) Close().Report();
}

void FileStream::SetPath(const char* fullName) {
    // Closed while the old path is still set, because a failing Close puts FullName into its
    // message.
    CloseReporting();
    path_.SetFull(fullName);
}

Status FileStream::OpenByName(const VString& name, unsigned style) {
    win::OFSTRUCT info{};
    win::HFILE handle = win::OpenFile(name, &info, style | win::OF_SHARE_DENY_NONE);
    // A failure leaves handle_ untouched, so callers must have it at 0 beforehand for the stream
    // to count as closed.
    if (handle == win::HFILE_ERROR) {
        return Status::FromWinError(info.nErrCode, kOpenFailureText, name);
    }
    handle_ = handle;
    return StatusOk;
}

Status FileStream::Open(unsigned flags) {
    CloseReporting();
    VString name = FullName();
    // Creating empties an existing file, so kCreateIfMissing turns into kCreate only after Exists
    // has said no.
    if ((flags & kCreateIfMissing) && !(flags & kCreate) && !Exists()) flags |= kCreate;
    // Creating takes precedence over kReadOnly: the stream ends up open for reading and writing.
    if (flags & kCreate) {
        Status created = OpenByName(name, win::OF_CREATE | win::OF_READWRITE);
        if (created.Failed()) return created;
        win::_lclose(handle_);
        // Reset so that a failing second open leaves the stream closed rather than holding a stale
        // handle.
        handle_ = 0;
        // Opened once more so that it stays open for reading and writing.
        return OpenByName(name, win::OF_READWRITE);
    }
    return OpenByName(name, (flags & kReadOnly) ? win::OF_READ : win::OF_READWRITE);
}

Status FileStream::Close() {
    if (!IsOpen()) return StatusOk;
    win::HFILE handle = handle_;
    // Cleared before the system call, so even a failed close leaves the stream closed and the
    // handle is not closed twice.
    handle_ = 0;
    if (win::_lclose(handle) == win::HFILE_ERROR) {
        VString name = FullName();
        return Status(kStatusSystemError, Format("Error close(%s)(Doserr=%i)", name.c_str(),
                                                 static_cast<int>(win::GetLastError())));
    }
    return StatusOk;
}

Status FileStream::Write(const void* data, long count) {
    if (count <= 0) return StatusOk;
    bool openedHere = !IsOpen();
    if (openedHere) {
        // This opening does not empty an existing file: the data overwrites its start and any
        // bytes beyond remain.
        Status opened = Open(kCreateIfMissing);
        if (opened.Failed()) return Reported(opened);
    }
    win::UINT written =
        win::_lwrite(handle_, static_cast<const char*>(data), static_cast<win::UINT>(count));
    Status result;
    // A failing _lwrite answers HFILE_ERROR, which as an unsigned number differs from count too,
    // so it also ends as kStatusShortWrite.
    if (written != static_cast<win::UINT>(count)) result = Status(kStatusShortWrite, FullName());
    if (openedHere) CloseReporting();
    return result;
}

long FileStream::Read(void* buffer, long count) {
    if (count <= 0) return 0;
    bool openedHere = !IsOpen();
    if (openedHere && Open(kReadOnly).Failed()) return -1;
    win::UINT got = win::_lread(handle_, buffer, static_cast<win::UINT>(count));
    if (openedHere) CloseReporting();
    // The error value is compared as unsigned, the type _lread answers, so that it becomes -1 and
    // not a huge byte count.
    return got == static_cast<win::UINT>(win::HFILE_ERROR) ? -1 : static_cast<long>(got);
}

Status FileStream::Seek(long offset) {
    if (!IsOpen()) return Status::FromWinError(win::ERROR_INVALID_HANDLE, *this);
    if (win::_llseek(handle_, static_cast<win::LONG>(offset), win::FILE_BEGIN) ==
        win::HFILE_ERROR) {
        return Status::FromWinError(win::GetLastError(), *this);
    }
    return StatusOk;
}

long FileStream::Position() const {
    if (!IsOpen()) return -1;
    return win::_llseek(handle_, 0, win::FILE_CURRENT);
}

bool FileStream::Exists() const {
    win::DWORD attributes = win::GetFileAttributesA(FullName());
    // A directory of that name does not count as an existing file.
    return attributes != win::INVALID_FILE_ATTRIBUTES &&
           (attributes & win::FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FileStream::CanAccess(unsigned mode) const {
    // The C runtime's access modes.
    constexpr int kReadAccess = 4;
    constexpr int kWriteAccess = 2;
    // Without mode bits this stays 0, which asks _access only whether the name exists.
    int wanted = 0;
    if (mode & kMayRead) wanted |= kReadAccess;
    if (mode & kMayWrite) wanted |= kWriteAccess;
    return win::_access(FullName(), wanted) == 0;
}

bool FileStream::SetWritable(bool writable) {
    VString name = FullName();
    // The present attributes are read first so that the others, such as hidden, survive the
    // change.
    win::DWORD attributes = win::GetFileAttributesA(name);
    if (attributes == win::INVALID_FILE_ATTRIBUTES) return false;
    if (writable) {
        attributes &= ~win::FILE_ATTRIBUTE_READONLY;
    } else {
        attributes |= win::FILE_ATTRIBUTE_READONLY;
    }
    return win::SetFileAttributesA(name, attributes) != win::FALSE;
}

long FileStream::Size() const {
    if (IsOpen()) {
        // The size is the position of the end, so the current position is noted here and restored
        // before answering.
        win::LONG position = win::_llseek(handle_, 0, win::FILE_CURRENT);
        win::LONG end = win::_llseek(handle_, 0, win::FILE_END);
        win::_llseek(handle_, position, win::FILE_BEGIN);
        return end < 0 ? 0 : end;
    }
    win::WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!win::GetFileAttributesExA(FullName(), win::GetFileExInfoStandard, &data)) return 0;
    return static_cast<long>(data.nFileSizeLow);
}

Status FileStream::Delete() {
    CloseReporting();
    VString name = FullName();
    if (!win::DeleteFileA(name)) {
        return Status::FromCError(static_cast<int>(win::GetLastError()), "", name);
    }
    return StatusOk;
}

Status FileStream::SetSize(long size) {
    // On a closed stream this is -1, and the Seek below then fails and ends the call before the
    // handle is used.
    long position = Position();
    Status status = Seek(size);
    if (status.Failed()) return status;
    if (win::_chsize(handle_, size) != 0) {
        VString name = FullName();
        // Saved before seeking back, which could change errno.
        int error = errno;
        // The failed resize is the error to answer; the open handle can seek back.
        Seek(position).Dismiss();
        return Status::FromCError(error, "chsize", name);
    }
    // The old position returns even if it is now past the end: at 100, shrinking to 40 leaves the
    // stream at 100.
    return Seek(position);
}

// Reads a two-byte length, low byte first, then that many characters: the bytes 5 and 1 mean 5 +
// 256 = 261. The stream must be open, otherwise the second Read would start at 0 again and take
// the length bytes as text.
long VString::ReadCounted(FileStream& stream) {
    unsigned char counted[2] = {0, 0};
    if (stream.Read(counted, 2) != 2) {
        Clear();
        return stream.Position();
    }
    int length = counted[0] | (counted[1] << 8);
    if (length > kMaxLength) length = kMaxLength;
    Reserve(length);
    long got = stream.Read(Buffer(), length);
    // A short read keeps the characters that arrived; a failed one gives an empty text.
    SetLength(got > 0 ? static_cast<int>(got) : 0);
    return stream.Position();
}

}  // namespace pw::foundation
