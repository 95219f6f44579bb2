// SetTexture: which texture picture the table shows for an opened puzzle, and
// how finding one (or none) changes the table's colours.
//
// Texture files are JPEG pictures beside the program: "tex_0.jpg" is the
// default, any "tex_*.jpg" will do when the named one is missing.
#pragma once

#include "foundation/vstring.h"
#include "platform/gdi/gdi.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

// The table background as the texture choice sees it. The play layer's table
// background implements it.
class TextureTable {
  public:
    virtual ~TextureTable() = default;

    // The folder the texture files are looked up in.
    virtual VString TextureFolder() const = 0;
    virtual void SetTextureName(const char* name) = 0;
    // The two-colour flag: a second colour is in use.
    virtual bool HasTwoColours() const = 0;
    // Makes colour the second colour and sets the two-colour flag.
    virtual void SetSecondColour(win::COLORREF colour) = 0;
    // Colour 1 becomes the single colour the table shows (the average of two
    // colours in use) and the two-colour flag is cleared.
    virtual void UseSingleColour() = 0;
    virtual bool HasWindow() const = 0;
    // Builds the tile; height 0 is the window's client height.
    virtual void PrepareTexture(int height) = 0;
};

// The texture of folder that a puzzle naming name gets: name itself, else
// "tex_0.jpg", else the first "tex_*.jpg" the folder lists; empty when there
// is none. A name with a folder part is never looked up.
VString FindTextureFile(const char* folder, const char* name);

// Called once per opened puzzle with its "Texture:" value ("tex_0.jpg" when it
// names none). singleColour: "BkClr:" gave one table colour only.
void SetTexture(TextureTable& table, const char* name, bool singleColour);

}  // namespace pw::puzzle
