// Resource data in the layout a Windows module stores: packed DIBs for
// bitmaps, and cursor images (hot spot, header of twice the height, a
// black-and-white colour table, the colour rows and the AND mask rows).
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
