// FileStream: a file by name that opens itself on demand. Every failure of
// the system comes back as a Status; failures inside operations that answer
// no Status (the automatic open and close around a single Read or Write, the
// close in SetPath, Delete and the destructor) are reported at once.
#pragma once

#include "foundation/file_path.h"
#include "foundation/status.h"
#include "foundation/vstring.h"
#include "platform/kernel/files.h"

namespace pw::foundation {

class FileStream {
  public:
    enum OpenFlags : unsigned {
        kCreateIfMissing = 0x01,  // create the file when it does not exist
        kCreate = 0x02,           // create it, emptying an existing one
        kReadOnly = 0x04,         // read access only (otherwise reading and writing)
    };
    enum AccessMode : unsigned {
        kMayRead = 0x01,
        kMayWrite = 0x02,
    };

    FileStream() = default;
    explicit FileStream(const char* fullName) : path_(fullName) {}
    FileStream(const char* folder, const char* name) : path_(folder, name) {}
    explicit FileStream(const FilePath& path) : path_(path) {}
    virtual ~FileStream();

    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    virtual Status Open(unsigned flags);
    virtual Status Close();
    // Writes count bytes at the current position (count <= 0 writes nothing);
    // a short write is kStatusShortWrite.
    virtual Status Write(const void* data, long count);
    // Answers the bytes read, or -1 when the system fails.
    virtual long Read(void* buffer, long count);

    virtual Status Seek(long offset);
    // The current position; -1 when the stream is closed.
    virtual long Position() const;
    bool Exists() const;
    // Whether the file may be read and/or written (AccessMode bits).
    bool CanAccess(unsigned mode) const;
    bool SetWritable(bool writable);
    // The open file's size, or the named file's (0 when it does not exist).
    virtual long Size() const;
    Status Delete();
    // Truncates or extends the open file, keeping the position.
    virtual Status SetSize(long size);

    // Closes when open; a failure is reported at once, not answered. For the closes
    // whose failure changes nothing the caller could act on.
    void CloseReporting();

    void SetPath(const char* fullName);
    const FilePath& Path() const { return path_; }
    VString FullName() const { return path_.PathText(FilePath::kAll); }
    virtual bool IsOpen() const { return handle_ > 0; }
    win::HFILE Handle() const { return handle_; }

  protected:
    Status OpenByName(const VString& name, unsigned style);

  private:
    win::HFILE handle_ = 0;
    FilePath path_;
};

}  // namespace pw::foundation
