/*
 * Serialises canvases and cursor pictures into byte vectors. The builders append fields strictly
 * in the order they are stored: an info header, a colour table for one-bit images, then pixel
 * rows, with a mask after them for icons and cursors. The sizes in the header are computed
 * separately from the rows, so a change to the row layout must be made in both places.
 */
#include "resource_dib.h"

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;

// Appends to a vector it does not own, low byte first, so 40 as a Dword becomes 28 00 00 00 in
// hex. It keeps no position of its own, so its calls can be mixed with direct push_back calls on
// the same vector.
class LittleEndian {
  public:
    explicit LittleEndian(ResourceBytes& out) : out_(out) {}
    void Word(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void Dword(std::uint32_t v) {
        Word(static_cast<std::uint16_t>(v));
        Word(static_cast<std::uint16_t>(v >> 16));
    }

  private:
    ResourceBytes& out_;
};

// Rounds a row up to whole 32-bit units, as DIB rows require. A 24-bit row of 19 pixels has 456
// bits, which gives 15 units or 60 bytes.
std::uint32_t RowBytes(int width, int bitCount) {
    return static_cast<std::uint32_t>((width * bitCount + 31) / 32 * 4);
}

// The stored height is passed apart from the picture's height because icons and cursors state
// twice their height. A positive value also declares the rows bottom up.
void InfoHeader(ResourceBytes& out, int width, int storedHeight, int bitCount, int colours,
                std::uint32_t imageBytes) {
    LittleEndian le(out);
    le.Dword(kInfoHeaderSize);
    le.Dword(static_cast<std::uint32_t>(width));
    le.Dword(static_cast<std::uint32_t>(storedHeight));
    le.Word(1);  // planes
    le.Word(static_cast<std::uint16_t>(bitCount));
    le.Dword(0);  // no compression
    le.Dword(imageBytes);
    le.Dword(0);
    le.Dword(0);
    le.Dword(static_cast<std::uint32_t>(colours));
    le.Dword(0);
}

// One-bit rows, bottom up, of the pixels for which bit(x, y) is true.
template <typename Bit>
void OneBitRows(ResourceBytes& out, int width, int height, Bit bit) {
    const std::uint32_t rowBytes = RowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        // Allocated at the padded length and zeroed, so the padding needs no further step.
        ResourceBytes row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (bit(x, y)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

char PixelOf(const CursorPicture& cursor, int x, int y) {
    if (y >= static_cast<int>(cursor.rows.size())) return ' ';
    const std::string& row = cursor.rows[y];
    return x < static_cast<int>(row.size()) ? row[x] : ' ';
}

// 24-bit rows, bottom up, of colour(x, y) (0xRRGGBB).
template <typename Colour>
void ColourRows(ResourceBytes& out, int width, int height, Colour colour) {
    const std::uint32_t rowBytes = RowBytes(width, 24);
    for (int y = height - 1; y >= 0; --y) {
        ResourceBytes row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = colour(x, y);
            // DIB pixels are stored blue, green, red, the reverse of reading 0xRRGGBB from left to
            // right.
            row[x * 3] = static_cast<std::uint8_t>(rgb);
            row[x * 3 + 1] = static_cast<std::uint8_t>(rgb >> 8);
            row[x * 3 + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// Icon directory sizes are bytes; 0 stands for 256.
std::uint8_t DirectorySize(int pixels) {
    return static_cast<std::uint8_t>(pixels >= 256 ? 0 : pixels);
}

}  // namespace

ResourceBytes PackedBitmap(const ResourceCanvas& canvas) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    ResourceBytes out;
    InfoHeader(out, width, height, 24, 0, RowBytes(width, 24) * height);
    ColourRows(out, width, height, [&](int x, int y) { return canvas.Pixel(x, y); });
    return out;
}

ResourceBytes IconImage(const ResourceCanvas& canvas) {
    const int width = canvas.Width();
    const int height = canvas.Height();
    ResourceBytes out;
    // The doubled height and the image size both count the colour rows and the mask rows together.
    InfoHeader(out, width, 2 * height, 24, 0, (RowBytes(width, 24) + RowBytes(width, 1)) * height);
    // Black where the screen shows through, so that the XOR leaves it as it is.
    ColourRows(out, width, height,
               [&](int x, int y) { return canvas.Covered(x, y) ? canvas.Pixel(x, y) : 0u; });
    // A set mask bit keeps the screen pixel, hence the negation.
    OneBitRows(out, width, height, [&](int x, int y) { return !canvas.Covered(x, y); });
    return out;
}

// Writes a 6-byte header and 14 bytes per image, so three images take 48 bytes. An entry ends in a
// 16-bit resource id where an .ico file would have a file offset. The bytes field must match the
// length of the image data stored under that id.
ResourceBytes IconGroup(const std::vector<IconGroupEntry>& images) {
    ResourceBytes out;
    LittleEndian le(out);
    le.Word(0);  // reserved
    le.Word(1);  // icons
    le.Word(static_cast<std::uint16_t>(images.size()));
    for (const IconGroupEntry& image : images) {
        out.push_back(DirectorySize(image.size));
        out.push_back(DirectorySize(image.size));
        out.push_back(0);  // colour count: more than 256
        out.push_back(0);
        le.Word(1);   // planes
        le.Word(24);  // bits per pixel
        le.Dword(image.bytes);
        le.Word(static_cast<std::uint16_t>(image.id));
    }
    return out;
}

ResourceBytes CursorImage(const CursorPicture& cursor) {
    ResourceBytes out;
    LittleEndian le(out);
    le.Word(static_cast<std::uint16_t>(cursor.hotX));
    le.Word(static_cast<std::uint16_t>(cursor.hotY));
    InfoHeader(out, kCursorSize, 2 * kCursorSize, 1, 2, 2 * RowBytes(kCursorSize, 1) * kCursorSize);
    le.Dword(0x000000);  // colour 0: black
    le.Dword(0xFFFFFF);  // colour 1: white
    // The two bit planes together encode three states: '.' is 1 here and 0 in the mask (white),
    // '#' is 0 in both (black), and ' ' is 0 here and 1 in the mask (transparent).
    OneBitRows(out, kCursorSize, kCursorSize,
               [&](int x, int y) { return PixelOf(cursor, x, y) == '.'; });
    OneBitRows(out, kCursorSize, kCursorSize,
               [&](int x, int y) { return PixelOf(cursor, x, y) == ' '; });
    return out;
}
