#include "picture_check.h"

#include "graphics/dib.h"
#include "graphics/graphics_init.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "puzzle/dib_picture_decoder.h"

using namespace pw::puzzle;

bool PictureDecodes(const EncodedPicture& picture, std::string& why) {
    win::StartHeadless(64, 64, 32);
    GraphicsInit();
    bool decodes = false;
    {
        Dib dib;
        DibPictureDecoder decoder(dib);
        PicturePalette unused;
        Status status = decoder.Decode(picture, DisplayColours::kFull, unused);
        decodes = status.Ok();
        if (!decodes) why = status.Text();
    }
    win::PlatformShutdown();
    return decodes;
}
