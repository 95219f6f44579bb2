// Resource data in the layout a Windows module stores: packed DIBs for
// bitmaps, cursor images (hot spot, header of twice the height, a
// black-and-white colour table, the colour rows and the AND mask rows), icon
// images (header of twice the height, colour rows, AND mask rows) and the
// icon directories that name an icon's images by size.
#pragma once

#include <cstdint>
#include <vector>

#include "resource_canvas.h"
#include "resource_cursors.h"

using ResourceBytes = std::vector<std::uint8_t>;

// A 24-bit packed DIB of the canvas, rows bottom up.
ResourceBytes PackedBitmap(const ResourceCanvas& canvas);
// A one-bit cursor image of the picture.
ResourceBytes CursorImage(const CursorPicture& cursor);
// A 24-bit icon image of the canvas: the covered pixels show, the others let
// the screen through.
ResourceBytes IconImage(const ResourceCanvas& canvas);

// One image of an icon directory: its side in pixels, the size of its data
// and the RT_ICON resource that holds it.
struct IconGroupEntry {
    int size;
    std::uint32_t bytes;
    int id;
};
// The RT_GROUP_ICON directory naming the images of one icon.
ResourceBytes IconGroup(const std::vector<IconGroupEntry>& images);
