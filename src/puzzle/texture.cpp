#include "puzzle/texture.h"

#include "foundation/dir_scan.h"
#include "foundation/file_stream.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_file_fields.h"

namespace pw::puzzle {

namespace {

constexpr const char* kTexturePattern = "tex_*.jpg";
constexpr win::COLORREF kWhite = 0xFFFFFF;

// Texture names come from the puzzle file; only plain names beside the program
// are looked at, so a name cannot reach into other folders.
bool TextureExists(const char* folder, const char* name) {
    if (!IsPlainFileName(name)) return false;
    FileStream file(folder, name);
    return file.Exists();
}

VString FirstListedTexture(const char* folder) {
    DirScan scan(folder, kTexturePattern);
    if (!scan.Next()) return VString();
    return VString(scan.Name());
}

}  // namespace

VString FindTextureFile(const char* folder, const char* name) {
    if (TextureExists(folder, name)) return VString(name);
    if (TextureExists(folder, kDefaultTexture)) return VString(kDefaultTexture);
    return FirstListedTexture(folder);
}

void SetTexture(TextureTable& table, const char* name, bool singleColour) {
    VString wanted(name);
    table.SetTextureName(wanted);
    if (wanted.IsBlank()) {
        table.PrepareTexture(0);
        return;
    }
    VString found = FindTextureFile(table.TextureFolder(), wanted);
    if (found.IsBlank()) {
        // The missing file's reading fails later and leaves the plain colour.
        table.SetTextureName(kDefaultTexture);
        table.UseSingleColour();
        return;
    }
    table.SetTextureName(found);
    if (!singleColour && !table.HasTwoColours()) table.SetSecondColour(kWhite);
    if (table.HasWindow()) table.PrepareTexture(0);
}

}  // namespace pw::puzzle
