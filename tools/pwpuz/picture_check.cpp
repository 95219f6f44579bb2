/*
 * Decodes the picture once into a throwaway bitmap, between the start and shutdown of a headless
 * platform, and keeps only the status.
 */
#include "picture_check.h"

#include "graphics/dib.h"
#include "graphics/graphics_init.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "puzzle/dib_picture_decoder.h"

using namespace pw::puzzle;

Status DecodePicture(const EncodedPicture& picture) {
    win::StartHeadless(64, 64, 32);
    GraphicsInit();
    Status status;
    {
        // The inner block destroys the bitmap before the platform shuts down.
        Dib dib;
        DibPictureDecoder decoder(dib);
        PicturePalette unused;
        status = decoder.Decode(picture, DisplayColours::kFull, unused);
    }
    win::PlatformShutdown();
    return status;
}
