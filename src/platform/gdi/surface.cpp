/*
 * Stores bitmap pixels at 1 to 32 bits each and converts between raw pixel values and colours.
 * Create allocates memory that the surface frees, while Wrap uses memory that the caller must keep
 * alive. Both run the constructor, which fills in missing masks or colours and then works out the
 * channel shifts used by ColourOf and ValueOf. Indexed formats convert through the colour table by
 * nearest match, the others by masks. The pixel and row functions do not check x, so callers must
 * stay within the width.
 */
#include "platform/gdi/surface.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace win {

namespace {

constexpr int kMaxDimension = 1 << 15;
// Refuses sizes that only a corrupt header asks for, before touching memory.
constexpr std::size_t kMaxBytes = std::size_t{1} << 29;

bool ValidBits(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Builds a grey ramp from black to white. With 4 bits the step is 17, so index 1 is level 17 and
// index 15 is 255; with 1 bit the two entries are 0 and 255.
std::shared_ptr<ColourTable> DefaultColours(int bits) {
    const int count = 1 << bits;
    auto table = std::make_shared<ColourTable>(count);
    for (int i = 0; i < count; ++i) {
        const BYTE level = static_cast<BYTE>(i * 255 / (count - 1));
        (*table)[i] = RGBQUAD{level, level, level, 0};
    }
    return table;
}

// Zero is answered separately because countr_zero would return 32, and shifting a 32-bit value by
// that much is undefined.
int LowestBit(DWORD mask) {
    return mask == 0 ? 0 : std::countr_zero(mask);
}

// Counts the ones upward from the lowest set bit: 0x07E0 shifted down by 5 is 0x3F, which gives 6.
int BitRun(DWORD mask) {
    return mask == 0 ? 0 : std::countr_one(mask >> LowestBit(mask));
}

bool Contiguous(DWORD mask) {
    // A solid run of ones plus one is a single bit: 0x3F + 1 is 0x40. A mask of 0x0500 shifts down
    // to 5, and 6 has two bits, so it is refused. The 64-bit addition keeps a full 32-bit mask
    // from wrapping to zero.
    return mask == 0 || std::has_single_bit((mask >> LowestBit(mask)) + 1ull);
}

BYTE ExpandChannel(DWORD value, int shift, int bits) {
    if (bits == 0) return 0;
    // A 32-bit channel is handled apart because shifting a DWORD by 32 is undefined.
    const DWORD all = bits >= 32 ? ~DWORD{0} : (DWORD{1} << bits) - 1u;
    const DWORD raw = (value >> shift) & all;
    // Narrow channels move up to the top of the byte with zeros below, so 5-bit 31 becomes 248.
    // Wider ones lose their low bits: 10-bit 1023 becomes 255.
    return static_cast<BYTE>(bits >= 8 ? raw >> (bits - 8) : raw << (8 - bits));
}

// The reverse of ExpandChannel. Level 200 in 5 bits is 25, which expands to 200 again, while 203
// also packs to 25 and loses its low bits.
DWORD PackChannel(BYTE level, int shift, int bits) {
    if (bits == 0) return 0;
    const DWORD raw = bits >= 8 ? static_cast<DWORD>(level) << (bits - 8) : level >> (8 - bits);
    return raw << shift;
}

}  // namespace

// Accepts masks that fit in the pixel, do not overlap and are each one unbroken run. A single
// channel may be zero, but not all three. For 16 bits, a red mask of 0xFF0000 fails because it
// lies outside the pixel.
bool ValidChannelMasks(const ChannelMasks& masks, int bits) {
    const std::uint64_t pixel = bits >= 32 ? 0xFFFFFFFFull : (1ull << bits) - 1;
    const DWORD all = masks.red | masks.green | masks.blue;
    if (all == 0 || (all & ~pixel) != 0) return false;
    if ((masks.red & masks.green) != 0 || (masks.red & masks.blue) != 0 ||
        (masks.green & masks.blue) != 0) {
        return false;
    }
    return Contiguous(masks.red) && Contiguous(masks.green) && Contiguous(masks.blue);
}

SurfaceFormat SurfaceFormat::Direct32() {
    SurfaceFormat f;
    f.bits = 32;
    f.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    return f;
}

SurfaceFormat SurfaceFormat::Rgb555() {
    SurfaceFormat f;
    f.bits = 16;
    f.masks = {0x7C00, 0x03E0, 0x001F};
    return f;
}

SurfaceFormat SurfaceFormat::Rgb565() {
    SurfaceFormat f;
    f.bits = 16;
    f.masks = {0xF800, 0x07E0, 0x001F};
    // Marks masks that have to be stated. Rgb555 leaves it unset, and its masks are also what the
    // constructor assumes for 16 bits when none are given.
    f.bitfields = true;
    return f;
}

SurfaceFormat SurfaceFormat::Indexed(int bits) {
    SurfaceFormat f;
    f.bits = bits;
    return f;
}

Surface::Surface(int width, int height, const SurfaceFormat& format,
                 std::shared_ptr<ColourTable> colours)
    : width_(width),
      height_(height),
      format_(format),
      stride_(StrideFor(width, format.bits)),
      colours_(std::move(colours)) {
    // At 24 bits these masks replace whatever was passed, because pixel access always stores the
    // lowest byte first, which makes it blue. At 16 and 32 bits a zero red mask is taken to mean
    // that no masks were given.
    if (format_.bits == 24) format_.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    if (format_.bits == 16 && format_.masks.red == 0) format_.masks = SurfaceFormat::Rgb555().masks;
    if (format_.bits == 32 && format_.masks.red == 0)
        format_.masks = SurfaceFormat::Direct32().masks;
    if (Indexed() && !colours_) colours_ = DefaultColours(format_.bits);
    // Must come after the masks are settled, since the shifts are computed from them once.
    ComputeShifts();
}

Surface::~Surface() {
    // Memory from the aligned operator new[] must be released by the matching aligned form, with
    // the same alignment of 64 as in Create. Wrapped memory is left to its owner.
    if (owns_memory_) ::operator delete[](memory_, std::align_val_t{64});
}

void Surface::ComputeShifts() {
    // The order red, green, blue fixes indices 0, 1 and 2, on which ColourOf and ValueOf rely.
    const DWORD masks[3] = {format_.masks.red, format_.masks.green, format_.masks.blue};
    for (int i = 0; i < 3; ++i) {
        shift_[i] = LowestBit(masks[i]);
        width_bits_[i] = BitRun(masks[i]);
    }
}

// Returns null for a bad size, an unsupported depth or failed allocation. The new pixels are all
// zero.
std::shared_ptr<Surface> Surface::Create(int width, int height, const SurfaceFormat& format,
                                         std::shared_ptr<ColourTable> colours) {
    if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension) return nullptr;
    if (!ValidBits(format.bits)) return nullptr;
    std::shared_ptr<Surface> surface(new Surface(width, height, format, std::move(colours)));
    const std::size_t size = surface->ByteSize();
    // The side limit alone is not enough: 32768 by 32768 at 32 bits passes it but would need 4
    // GiB.
    if (size > kMaxBytes) return nullptr;
    // The nothrow form reports failure as null, which the next line passes on to the caller.
    BYTE* memory = static_cast<BYTE*>(::operator new[](size, std::align_val_t{64}, std::nothrow));
    if (memory == nullptr) return nullptr;
    std::memset(memory, 0, size);
    surface->memory_ = memory;
    // Set only once the memory is in place, so the returns above leave nothing for the destructor
    // to free.
    surface->owns_memory_ = true;
    return surface;
}

// The memory must hold every row at the stride that StrideFor gives for this width and depth. Its
// contents are left as they are, and the byte limit of Create is not applied because nothing is
// allocated.
std::shared_ptr<Surface> Surface::Wrap(void* memory, int width, int height,
                                       const SurfaceFormat& format,
                                       std::shared_ptr<ColourTable> colours) {
    if (memory == nullptr || width < 1 || height < 1 || width > kMaxDimension ||
        height > kMaxDimension || !ValidBits(format.bits)) {
        return nullptr;
    }
    std::shared_ptr<Surface> surface(new Surface(width, height, format, std::move(colours)));
    surface->memory_ = static_cast<BYTE*>(memory);
    return surface;
}

DWORD Surface::PixelValue(int x, int y) const {
    const BYTE* row = Row(y);
    switch (format_.bits) {
        case 1:
            // The leftmost pixel is the top bit of its byte. For x = 10 this reads byte 1 and
            // shifts right by 5.
            return (row[x >> 3] >> (7 - (x & 7))) & 1u;
        case 4:
            // Even columns are in the high half of the byte and odd ones in the low half, so x = 5
            // is the low half of byte 2.
            return (x & 1) ? row[x >> 1] & 0x0Fu : row[x >> 1] >> 4;
        case 8:
            return row[x];
        case 16: {
            WORD v;
            // Copying the bytes avoids reading through a cast pointer that may be misaligned, as
            // wrapped memory can have any alignment.
            std::memcpy(&v, row + x * 2, 2);
            return v;
        }
        case 24: {
            const BYTE* p = row + x * 3;
            return p[0] | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16);
        }
        default: {
            DWORD v;
            std::memcpy(&v, row + x * 4, 4);
            return v;
        }
    }
}

// Stores the low bits of the value that fit the depth and drops the rest. At 32 bits the value is
// stored whole, including bits outside the channel masks.
void Surface::SetPixelValue(int x, int y, DWORD value) {
    BYTE* row = Row(y);
    switch (format_.bits) {
        case 1: {
            const BYTE bit = static_cast<BYTE>(0x80 >> (x & 7));
            // Eight pixels share this byte, so just one bit is changed and the others are written
            // back. The 4-bit case does the same with half bytes.
            row[x >> 3] = static_cast<BYTE>((value & 1) ? row[x >> 3] | bit : row[x >> 3] & ~bit);
            break;
        }
        case 4: {
            BYTE& b = row[x >> 1];
            b = (x & 1) ? static_cast<BYTE>((b & 0xF0) | (value & 0x0F))
                        : static_cast<BYTE>((b & 0x0F) | ((value & 0x0F) << 4));
            break;
        }
        case 8:
            row[x] = static_cast<BYTE>(value);
            break;
        case 16: {
            const WORD v = static_cast<WORD>(value);
            std::memcpy(row + x * 2, &v, 2);
            break;
        }
        case 24: {
            BYTE* p = row + x * 3;
            p[0] = static_cast<BYTE>(value);
            p[1] = static_cast<BYTE>(value >> 8);
            p[2] = static_cast<BYTE>(value >> 16);
            break;
        }
        default:
            std::memcpy(row + x * 4, &value, 4);
            break;
    }
}

// Reads n raw values into out, which must have room for them; n must not be negative because it is
// cast to an unsigned size. The depth is chosen once per row, except at 1 and 4 bits, which go
// pixel by pixel through PixelValue.
void Surface::ReadRow(int x, int y, int n, DWORD* out) const {
    const BYTE* row = Row(y);
    switch (format_.bits) {
        case 32:
            std::memcpy(out, row + x * 4, static_cast<std::size_t>(n) * 4);
            return;
        case 24: {
            const BYTE* p = row + x * 3;
            for (int i = 0; i < n; ++i, p += 3) {
                out[i] = p[0] | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16);
            }
            return;
        }
        case 16: {
            const BYTE* p = row + x * 2;
            for (int i = 0; i < n; ++i, p += 2)
                out[i] = p[0] | (static_cast<DWORD>(p[1]) << 8);
            return;
        }
        case 8:
            for (int i = 0; i < n; ++i)
                out[i] = row[x + i];
            return;
        default:
            for (int i = 0; i < n; ++i)
                out[i] = PixelValue(x + i, y);
            return;
    }
}

// The counterpart of ReadRow: each value is cut to the pixel's depth. At 1 and 4 bits
// SetPixelValue is used, so neighbours sharing the first or last byte survive.
void Surface::WriteRow(int x, int y, int n, const DWORD* in) {
    BYTE* row = Row(y);
    switch (format_.bits) {
        case 32:
            std::memcpy(row + x * 4, in, static_cast<std::size_t>(n) * 4);
            return;
        case 24: {
            BYTE* p = row + x * 3;
            for (int i = 0; i < n; ++i, p += 3) {
                p[0] = static_cast<BYTE>(in[i]);
                p[1] = static_cast<BYTE>(in[i] >> 8);
                p[2] = static_cast<BYTE>(in[i] >> 16);
            }
            return;
        }
        case 16: {
            BYTE* p = row + x * 2;
            for (int i = 0; i < n; ++i, p += 2) {
                p[0] = static_cast<BYTE>(in[i]);
                p[1] = static_cast<BYTE>(in[i] >> 8);
            }
            return;
        }
        case 8:
            for (int i = 0; i < n; ++i)
                row[x + i] = static_cast<BYTE>(in[i]);
            return;
        default:
            for (int i = 0; i < n; ++i)
                SetPixelValue(x + i, y, in[i]);
            return;
    }
}

DWORD Surface::ValueMask() const {
    switch (format_.bits) {
        case 1:
            return 0x1;
        case 4:
            return 0xF;
        case 8:
            return 0xFF;
        // All 16 bits count, even for 5-5-5 masks that leave the top bit unused. At 32 bits only
        // the masked bits count, so the standard format gives 0xFFFFFF without the top byte.
        case 16:
            return 0xFFFF;
        case 24:
            return 0xFFFFFF;
        default:
            return format_.masks.red | format_.masks.green | format_.masks.blue;
    }
}

COLORREF Surface::ColourOf(DWORD value) const {
    if (Indexed()) {
        const ColourTable& table = Colours();
        // A colour table may be shorter than the depth allows; pixel values past its end read as
        // black.
        if (value >= table.size()) return RGB(0, 0, 0);
        return ColourOfQuad(table[value]);
    }
    return RGB(ExpandChannel(value, shift_[0], width_bits_[0]),
               ExpandChannel(value, shift_[1], width_bits_[1]),
               ExpandChannel(value, shift_[2], width_bits_[2]));
}

DWORD Surface::ValueOf(COLORREF colour) const {
    // The mask drops the top byte of the COLORREF, which can carry palette flags and is not part
    // of the colour.
    if (Indexed()) return static_cast<DWORD>(NearestColourIndex(Colours(), colour & 0xFFFFFF));
    return PackChannel(GetRValue(colour), shift_[0], width_bits_[0]) |
           PackChannel(GetGValue(colour), shift_[1], width_bits_[1]) |
           PackChannel(GetBValue(colour), shift_[2], width_bits_[2]);
}

const ColourTable& Surface::Colours() const {
    // Static, so the returned reference stays valid for surfaces that have no colour table.
    static const ColourTable kEmpty;
    return colours_ ? *colours_ : kEmpty;
}

bool Surface::SameFormat(const Surface& other) const {
    if (format_.bits != other.format_.bits) return false;
    // A shared table is recognised by its pointer, which saves comparing the entries; separate
    // tables with equal entries also match.
    if (Indexed()) return colours_ == other.colours_ || Colours() == other.Colours();
    return format_.masks.red == other.format_.masks.red &&
           format_.masks.green == other.format_.masks.green &&
           format_.masks.blue == other.format_.masks.blue;
}

namespace {

// The squared distance is enough for comparing, so no root is taken. Its maximum, 3 * 255 * 255 =
// 195075, fits easily in an int.
int Distance(int r1, int g1, int b1, int r2, int g2, int b2) {
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

}  // namespace

// Returns the lowest index among equally near entries, since a later one must be strictly nearer
// to win. An empty table gives 0, so the result is not proof that the entry exists.
int NearestColourIndex(const ColourTable& table, COLORREF colour) {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    int best = 0;
    int best_distance = INT_MAX;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int d = Distance(r, g, b, table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue);
        if (d < best_distance) {
            best_distance = d;
            best = static_cast<int>(i);
            if (d == 0) break;
        }
    }
    return best;
}

// The same search over palette entries. A count of zero or less returns 0 without reading entries.
int NearestColourIndex(const PALETTEENTRY* entries, int count, COLORREF colour) {
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    int best = 0;
    int best_distance = INT_MAX;
    for (int i = 0; i < count; ++i) {
        const int d = Distance(r, g, b, entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
        if (d < best_distance) {
            best_distance = d;
            best = i;
            if (d == 0) break;
        }
    }
    return best;
}

RGBQUAD QuadOf(COLORREF colour) {
    // RGBQUAD stores blue first, whereas a COLORREF has red in its lowest byte, so the channels
    // are placed one by one.
    return RGBQUAD{GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
}

COLORREF ColourOfQuad(const RGBQUAD& quad) {
    return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

}  // namespace win
