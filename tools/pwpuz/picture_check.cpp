#include "picture_check.h"

#include "foundation/file_stream.h"
#include "graphics/bmp_file.h"
#include "graphics/dib.h"
#include "graphics/graphics_init.h"
#include "graphics/jpeg_reader.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"

using namespace pw::gfx;

namespace {

Status Decode(const char* path, bool bmp) {
    FileStream stream(path);
    Status status = stream.Open(FileStream::kReadOnly);
    if (status.Failed()) return status;
    Dib dib;
    status = bmp ? ReadBmp(dib, stream, 0) : ReadJpeg(dib, stream, 0, kJpegFullColour, 0);
    stream.Close().Dismiss();  // only read: a failed close loses nothing
    return status;
}

}  // namespace

bool PictureDecodes(const char* path, bool bmp, std::string& why) {
    win::StartHeadless(64, 64, 32);
    GraphicsInit();
    Status status = Decode(path, bmp);
    const bool decodes = !status.Failed();
    if (!decodes) why = status.Text();
    win::PlatformShutdown();
    return decodes;
}
