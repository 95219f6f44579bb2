// gen-assets OUTDIR (or --help): writes the sample pictures, the table textures, the sound
// effects and the sample puzzle into OUTDIR. Every run makes the same bytes.
#include <cstdio>
#include <string>

#include "pictures.h"
#include "platform/startup/platform_startup.h"
#include "sample_puzzle.h"
#include "sounds.h"
#include "textures.h"
#include "tool_messages.h"

namespace {

constexpr const char* kUsage =
    "usage: gen-assets OUTDIR\n"
    "  writes the sample pictures, the table textures, the sounds and sample.puz into OUTDIR\n";

constexpr int kPictureQuality = 90;
constexpr int kTextureQuality = 92;

// A picture to write: make is called only when its turn comes, so just one image is held at a
// time.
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
        // The drawing functions return an empty image when their canvas could not be made; width 0
        // is that sign.
        if (pixels.width == 0) {
            ToolFailure(std::string("no bitmap for ") + image.fileName);
            return false;
        }
        // The first failure ends the run, and files already written stay in the folder.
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
    if (argc == 2 && IsHelpRequest(argv[1])) {
        std::printf("%s", kUsage);
        return 0;
    }
    // Status 2 stands for a wrong call, 1 for work that failed.
    if (argc != 2) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    StartToolMessages("gen-assets");
    const std::string folder = argv[1];
    win::PlatformOptions options;
    options.headless = true;
    // The platform has to be up before any picture is made, since the canvases draw through its
    // GDI.
    if (!win::PlatformStartupWith(options))
        return ToolFailure("the drawing platform did not start");
    // The order matters: the puzzle is given the path of landscape.jpg, which WriteImages writes
    // first. Each part runs only if the one before it succeeded.
    const bool done =
        WriteImages(folder) && WriteSounds(folder) &&
        WriteSamplePuzzle(folder + "/" + kSamplePuzzleName, folder + "/landscape.jpg");
    // Reached after a failed write as well, so the platform is shut down either way.
    win::PlatformShutdown();
    return done ? 0 : 1;
}
