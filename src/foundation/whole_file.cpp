/*
 * Moves a complete file to or from a byte vector and closes the stream before judging the outcome.
 * Failures come back as a Status, and a failed read may leave bytes resized or partly filled.
 */
#include "foundation/whole_file.h"

#include <algorithm>

#include "foundation/file_stream.h"
#include "foundation/status_codes.h"

namespace pw::foundation {

Status ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes) {
    FileStream stream(path);
    Status status = stream.Open(FileStream::kReadOnly);
    if (status.Failed()) return status;
    // A negative size is treated as an empty file.
    bytes.resize(static_cast<std::size_t>(std::max(stream.Size(), 0L)));
    const long got = stream.Read(bytes.data(), static_cast<long>(bytes.size()));
    Status closed = stream.Close();
    if (closed.Failed()) return closed;
    // A failed close is answered ahead of a short read.
    if (got != static_cast<long>(bytes.size())) return Status(kStatusSystemError, path);
    return StatusOk;
}

Status WriteWholeFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    FileStream stream(path);
    Status status = stream.Open(FileStream::kCreate);
    if (status.Failed()) return status;
    status = stream.Write(bytes.data(), static_cast<long>(bytes.size()));
    Status closed = stream.Close();
    // The close counts only if the write succeeded, so the first failure is the one answered.
    if (status.Ok()) status = closed;
    closed.Dismiss();  // a failed close after a failed write adds nothing
    if (status.Failed()) stream.Delete().Dismiss();  // the write's failure is what counts
    return status;
}

}  // namespace pw::foundation
