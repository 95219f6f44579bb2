/*
 * Decodes a PNG or JPEG file into a bitmap and hands back the bytes of a BMP made from it.
 * WriteBmp writes to a stream, so the BMP goes through a temporary file and is read back into
 * memory. The first step that fails ends the work, and its status is the answer.
 */
#include "picture_convert.h"

#include "foundation/file_stream.h"
#include "foundation/temp_file_stream.h"
#include "graphics/bmp_file.h"
#include "graphics/dib.h"
#include "graphics/graphics_init.h"
#include "graphics/jpeg_reader.h"
#include "graphics/png_reader.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"

using namespace pw::gfx;

namespace {

// Four colour components mark an ink-based JPEG, CMYK or YCCK; greyscale has one and ordinary
// colour three.
constexpr int kInkComponents = 4;

Status DecodeFile(Dib& dib, const char* path, const ProbedPicture& picture) {
    FileStream in(path);
    if (picture.format == ProbedFormat::kPng) return ReadPng(dib, in, 0);
    return ReadJpeg(dib, in, 0, kJpegFullColour, 0);
}

Status ReadBack(TempFileStream& temp, std::vector<std::uint8_t>& bytes) {
    const long size = temp.Size();
    // A negative size counts as empty here.
    bytes.assign(static_cast<std::size_t>(size > 0 ? size : 0), 0);
    Status positioned = temp.Seek(0);
    if (positioned.Failed()) return positioned;
    if (temp.Read(bytes.data(), size) != size) return Status(kStatusShortWrite, temp.FullName());
    return StatusOk;
}

Status WriteAsBmp(Dib& dib, std::vector<std::uint8_t>& bmp) {
    TempFileStream temp;
    if (!temp.IsOpen()) return Status(kStatusSystemError, "no temporary file for the picture");
    Status status = WriteBmp(dib, temp, 0);
    // Read back before the file is closed.
    if (status.Ok()) status = ReadBack(temp, bmp);
    Status closed = temp.Close();
    // The bytes are already in memory, so a failed close does not spoil the result.
    closed.Dismiss();
    return status;
}

}  // namespace

bool NeedsConversion(const ProbedPicture& picture) {
    if (picture.format == ProbedFormat::kPng) return true;
    return picture.format == ProbedFormat::kJpeg && picture.components == kInkComponents;
}

Status ConvertToBmp(const char* path, const ProbedPicture& picture,
                    std::vector<std::uint8_t>& bmp) {
    win::StartHeadless(64, 64, 32);
    GraphicsInit();
    Status status;
    {
        // The block ends the bitmap's life before PlatformShutdown.
        Dib dib;
        status = DecodeFile(dib, path, picture);
        if (status.Ok()) status = WriteAsBmp(dib, bmp);
    }
    win::PlatformShutdown();
    return status;
}
