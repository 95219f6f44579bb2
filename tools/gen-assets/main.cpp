// gen-assets OUTDIR: writes the sample pictures, the table textures, the sound
// effects and the sample puzzle into OUTDIR. Every run makes the same bytes.
#include <cstdio>
#include <string>

#include "pictures.h"
#include "platform/startup/platform_startup.h"
#include "sample_puzzle.h"
#include "sounds.h"
#include "textures.h"

namespace {

constexpr int kPictureQuality = 90;
constexpr int kTextureQuality = 92;

struct NamedImage {
    const char* fileName;
    RgbImage (*make)();
    int quality;
};

const NamedImage kImages[] = {
    {"landscape.jpg", DrawLandscape, kPictureQuality},
    {"mosaic.jpg", DrawMosaic, kPictureQuality},
    {"flowers.jpg", DrawFlowers, kPictureQuality},
    {"tex_0.jpg", MakeClothTexture, kTextureQuality},
    {"tex_1.jpg", MakeWoodTexture, kTextureQuality},
    {"tex_2.jpg", MakeMarbleTexture, kTextureQuality},
};

bool WriteImages(const std::string& folder) {
    for (const NamedImage& image : kImages) {
        const RgbImage pixels = image.make();
        if (pixels.width == 0) {
            std::fprintf(stderr, "gen-assets: no bitmap for %s\n", image.fileName);
            return false;
        }
        if (!WriteJpeg(folder + "/" + image.fileName, pixels, image.quality)) return false;
    }
    return true;
}

bool WriteSounds(const std::string& folder) {
    for (const SoundEffect& effect : SoundEffects()) {
        if (!WriteWave(folder + "/" + effect.fileName, effect.make())) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-assets OUTDIR\n");
        return 2;
    }
    const std::string folder = argv[1];
    win::PlatformOptions options;
    options.headless = true;
    if (!win::PlatformStartupWith(options)) {
        std::fprintf(stderr, "gen-assets: the drawing platform did not start\n");
        return 1;
    }
    const bool done =
        WriteImages(folder) && WriteSounds(folder) &&
        WriteSamplePuzzle(folder + "/" + kSamplePuzzleName, folder + "/landscape.jpg");
    win::PlatformShutdown();
    return done ? 0 : 1;
}
