// gen-resources FILE: writes the framework's own resources (cursors, glyph
// strips, the marker resource) as a C++ source file compiled into the
// program. Every run makes the same bytes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "resource_cursors.h"
#include "resource_dib.h"
#include "resource_glyphs.h"
#include "resource_source.h"

namespace {

// The marker resource (type 1010, id 1) tells that the program itself holds
// the framework's resources.
constexpr int kMarkerId = 1;
const char* const kMarkerType = "win::MAKEINTRESOURCEA(1010)";
const ResourceBytes kMarker = {'P', 'W', 'R', 'S'};

std::vector<GeneratedResource> MakeResources() {
    std::vector<GeneratedResource> out;
    for (const CursorPicture& cursor : FrameworkCursors()) {
        out.push_back({"win::RT_CURSOR", cursor.id, CursorImage(cursor)});
    }
    for (const GlyphStrip& strip : GlyphStrips()) {
        out.push_back({"win::RT_BITMAP", strip.id, PackedBitmap(DrawStrip(strip))});
    }
    out.push_back({kMarkerType, kMarkerId, kMarker});
    return out;
}

constexpr const char* kUsage =
    "usage: gen-resources FILE\n"
    "  writes the framework's cursors, glyph strips and marker resource as C++ source\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    return WriteResourceSource(argv[1], MakeResources()) ? 0 : 1;
}
