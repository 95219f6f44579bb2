// gen-resources FILE: writes the framework's own resources (cursors, glyph
// strips, the marker resource) as a C++ source file compiled into the
// framework.
// gen-resources --program FILE: the same for the game's own resources (its
// icon, button strip and cursors), compiled into the play library.
// gen-resources --icons FOLDER: the game's icon as PNG pictures in the
// layout of a desktop icon theme (FOLDER/16x16/apps/piecewrangler.png, ...).
// Every run makes the same bytes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "resource_cursors.h"
#include "resource_dib.h"
#include "resource_glyphs.h"
#include "resource_png.h"
#include "resource_program.h"
#include "resource_source.h"

namespace {

// The marker resource (type 1010, id 1) tells that the program itself holds
// the framework's resources.
constexpr int kMarkerId = 1;
const char* const kMarkerType = "win::MAKEINTRESOURCEA(1010)";
const ResourceBytes kMarker = {'P', 'W', 'R', 'S'};

// Points per pixel side of the drawing the theme's smooth icons are made from.
constexpr int kIconSamples = 4;
constexpr const char* kIconName = "piecewrangler.png";

const ResourceSourceTarget kFrameworkTarget = {
    "the framework's cursors, glyph strips and marker resource", "ui/framework_resources.h",
    "pw::ui", "RegisterFrameworkResources"};
const ResourceSourceTarget kProgramTarget = {"the game's icon, button strip and cursors",
                                             "play/program_resources.h", "pw::play",
                                             "RegisterProgramResources"};

void AddCursors(std::vector<GeneratedResource>& out, const std::vector<CursorPicture>& cursors) {
    for (const CursorPicture& cursor : cursors)
        out.push_back({"win::RT_CURSOR", cursor.id, CursorImage(cursor)});
}

std::vector<GeneratedResource> FrameworkResources() {
    std::vector<GeneratedResource> out;
    AddCursors(out, FrameworkCursors());
    for (const GlyphStrip& strip : GlyphStrips()) {
        out.push_back({"win::RT_BITMAP", strip.id, PackedBitmap(DrawStrip(strip))});
    }
    out.push_back({kMarkerType, kMarkerId, kMarker});
    return out;
}

// The icon's images are RT_ICON resources numbered after the icon (201,
// 202, ...), named by size in the RT_GROUP_ICON directory of the icon.
std::vector<GeneratedResource> ProgramResources() {
    std::vector<GeneratedResource> out;
    std::vector<IconGroupEntry> images;
    for (int size : kProgramIconSizes) {
        const int id = kProgramIconId + 1 + static_cast<int>(images.size());
        ResourceBytes image = IconImage(ProgramIcon(size));
        images.push_back({size, static_cast<std::uint32_t>(image.size()), id});
        out.push_back({"win::RT_ICON", id, std::move(image)});
    }
    out.push_back({"win::RT_GROUP_ICON", kProgramIconId, IconGroup(images)});
    const GlyphStrip& strip = ProgramStrip();
    out.push_back({"win::RT_BITMAP", strip.id, PackedBitmap(DrawStrip(strip))});
    AddCursors(out, ProgramCursors());
    return out;
}

bool WriteThemeIcons(const std::string& folder) {
    for (int size : kThemeIconSizes) {
        const std::filesystem::path dir = std::filesystem::path(folder) /
                                          (std::to_string(size) + "x" + std::to_string(size)) /
                                          "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) {
            std::fprintf(stderr, "gen-resources: cannot make %s: %s\n", dir.c_str(),
                         error.message().c_str());
            return false;
        }
        if (!WriteArgbPng(dir / kIconName, size, size, ProgramIconArgb(size, kIconSamples))) {
            return false;
        }
    }
    return true;
}

constexpr const char* kUsage =
    "usage: gen-resources FILE\n"
    "       gen-resources --program FILE\n"
    "       gen-resources --icons FOLDER\n"
    "  FILE: writes the framework's cursors, glyph strips and marker resource as C++ source\n"
    "  --program FILE: writes the game's icon, button strip and cursors as C++ source\n"
    "  --icons FOLDER: writes the game's icon as PNG pictures of an icon theme\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (argc == 2 && argv[1][0] != '-') {
        return WriteResourceSource(argv[1], kFrameworkTarget, FrameworkResources()) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--program") == 0) {
        return WriteResourceSource(argv[2], kProgramTarget, ProgramResources()) ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) {
        return WriteThemeIcons(argv[2]) ? 0 : 1;
    }
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}
