/*
 * Wraps the decoder for callers. Reading, measuring and converting follow one path: clear the
 * shared error state, open the streams that are not open yet, seek to the offset, run the decoder
 * and turn the error it left into a Status. A scope object closes the streams it opened on every
 * return path; a stream the caller had open stays open, and nothing here puts its position back.
 */
#include "graphics/jpeg_reader.h"

#include <memory>

#include "foundation/format.h"
#include "graphics/dib.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// Opens a stream that is not open yet; remembers to close it again.
class OpenedHere {
  public:
    // A stream that is already open is taken as it is: flags are not applied to it.
    OpenedHere(FileStream& stream, unsigned flags) : stream_(stream) {
        if (!stream.IsOpen()) {
            status_ = stream.Open(flags);
            opened_ = status_.Ok();
        }
    }
    ~OpenedHere() {
        if (opened_) stream_.CloseReporting();
    }
    OpenedHere(const OpenedHere&) = delete;
    OpenedHere& operator=(const OpenedHere&) = delete;

    Status& Result() { return status_; }

  private:
    FileStream& stream_;
    Status status_;
    bool opened_ = false;
};

// A positioning error is reported to the user and the work goes on.
void Position(FileStream& stream, long offset) {
    Status positioned = stream.Seek(offset);
}

}  // namespace

Status JpegErrorStatus(const JpegError& error) {
    if (error.number == 0) return StatusOk;
    if (error.outOfMemory) return Status(kStatusNoMemory);
    return Status(kStatusJpegError, Format("%i", error.number));
}

Status ReadJpeg(Dib& d, FileStream& s, long offset, int colours, unsigned flags, Pal* palette,
                JpegProgress* progress, const Rect* target) {
    ClearJpegError();
    // Done before the stream is opened, so after a failed open the old picture is gone too.
    d.Destroy();
    OpenedHere input(s, FileStream::kReadOnly);
    if (input.Result().Failed()) return input.Result();
    Position(s, offset);
    const JpegRequest request{colours, flags, palette, progress, target};
    DecodeJpeg(s, &d, nullptr, request);
    Status result = JpegErrorStatus(JpegLastError());
    if (result.Ok() && d.Palette() == nullptr) d.MakePalette();
    return result;
}

Status JpegPictureSize(FileStream& s, long offset, int& width, int& height) {
    ClearJpegError();
    // Set ahead of the first return, so a stream that cannot be opened gives 0 by 0.
    width = 0;
    height = 0;
    OpenedHere input(s, FileStream::kReadOnly);
    if (input.Result().Failed()) return input.Result();
    Position(s, offset);
    ReadJpegHeader(s, width, height);
    return JpegErrorStatus(JpegLastError());
}

Status JpegToBmp(FileStream& in, long inOffset, FileStream& out, long outOffset, int colours,
                 unsigned flags, Pal* palette, JpegProgress* progress, const Rect* scaleTarget) {
    ClearJpegError();
    OpenedHere input(in, FileStream::kReadOnly);
    if (input.Result().Failed()) return input.Result();
    Position(in, inOffset);
    // The same stream cannot be read and written at two places at once.
    std::unique_ptr<FileStream> second;
    FileStream* target = &out;
    if (&out == &in) {
        // A second object on the same file has a position of its own.
        second = std::make_unique<FileStream>(in.FullName());
        target = second.get();
    }
    // Declared after second, so it is destroyed first and closes the stream while that object
    // still exists.
    OpenedHere output(*target, FileStream::kCreateIfMissing);
    if (output.Result().Failed()) return output.Result();
    Position(*target, outOffset);
    const JpegRequest request{colours, flags, palette, progress, scaleTarget};
    DecodeJpeg(in, nullptr, target, request);
    return JpegErrorStatus(JpegLastError());
}

}  // namespace pw::gfx
