// Small helpers for the drawing tests: DIB sections of any format and a
// memory DC that owns the bitmap selected in it.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi_test {

struct DibRecipe {
    int width = 10;
    int height = 10;
    int bits = 32;
    bool top_down = true;
    std::vector<win::RGBQUAD> colours;  // indexed formats
    bool bitfields = false;
    win::DWORD masks[3] = {0, 0, 0};
};

// A BITMAPINFO with room for 256 colours (or three masks).
struct DibInfo {
    explicit DibInfo(const DibRecipe& recipe) {
        std::memset(storage, 0, sizeof(storage));
        win::BITMAPINFOHEADER& h = Info()->bmiHeader;
        h.biSize = sizeof(win::BITMAPINFOHEADER);
        h.biWidth = recipe.width;
        h.biHeight = recipe.top_down ? -recipe.height : recipe.height;
        h.biPlanes = 1;
        h.biBitCount = static_cast<win::WORD>(recipe.bits);
        h.biCompression = recipe.bitfields ? win::BI_BITFIELDS : win::BI_RGB;
        h.biClrUsed = static_cast<win::DWORD>(recipe.colours.size());
        win::BYTE* after = storage + sizeof(win::BITMAPINFOHEADER);
        if (recipe.bitfields) std::memcpy(after, recipe.masks, sizeof(recipe.masks));
        if (!recipe.colours.empty()) {
            std::memcpy(after, recipe.colours.data(), recipe.colours.size() * sizeof(win::RGBQUAD));
        }
    }
    win::BITMAPINFO* Info() { return reinterpret_cast<win::BITMAPINFO*>(storage); }
    alignas(8) win::BYTE storage[sizeof(win::BITMAPINFOHEADER) + 256 * sizeof(win::RGBQUAD)];
};

inline win::HBITMAP MakeDib(const DibRecipe& recipe, void** bits = nullptr) {
    DibInfo info(recipe);
    void* ignored = nullptr;
    return win::CreateDIBSection(nullptr, info.Info(), win::DIB_RGB_COLORS,
                                 bits != nullptr ? bits : &ignored, nullptr, 0);
}

inline std::vector<win::RGBQUAD> Greys(int count) {
    std::vector<win::RGBQUAD> table;
    for (int i = 0; i < count; ++i) {
        const auto level = static_cast<win::BYTE>(i * 255 / (count - 1));
        table.push_back(win::RGBQUAD{level, level, level, 0});
    }
    return table;
}

// A section of w x h at `bits` per pixel; the indexed formats get a grey
// ramp, black first and white last.
inline DibRecipe SizedDib(int w, int h, int bits = 32, bool top_down = true) {
    DibRecipe recipe;
    recipe.width = w;
    recipe.height = h;
    recipe.bits = bits;
    recipe.top_down = top_down;
    if (bits <= 8) recipe.colours = Greys(1 << bits);
    return recipe;
}

// A memory DC with its own bitmap selected; both deleted at the end.
class MemoryDC {
  public:
    explicit MemoryDC(win::HBITMAP bitmap) : bitmap_(bitmap) { Select(); }
    explicit MemoryDC(const DibRecipe& recipe) {
        bitmap_ = MakeDib(recipe, &bits_);
        Select();
    }
    ~MemoryDC() {
        win::SelectObject(dc_, old_);
        win::DeleteDC(dc_);
        win::DeleteObject(bitmap_);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;

    win::HDC dc() const { return dc_; }
    win::HBITMAP bitmap() const { return bitmap_; }
    void* bits() const { return bits_; }
    win::DWORD* pixels32() const { return static_cast<win::DWORD*>(bits_); }

  private:
    void Select() {
        dc_ = win::CreateCompatibleDC(nullptr);
        old_ = win::SelectObject(dc_, bitmap_);
    }

    win::HBITMAP bitmap_ = nullptr;
    win::HDC dc_ = nullptr;
    win::HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

// A one-bit bitmap from rows of '0'/'1' characters.
inline win::HBITMAP MonoBitmap(const std::vector<const char*>& rows) {
    const int width = static_cast<int>(std::strlen(rows[0]));
    const int height = static_cast<int>(rows.size());
    const int stride = ((width + 15) / 16) * 2;
    std::vector<win::BYTE> bits(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rows[y][x] == '1')
                bits[y * stride + x / 8] |= static_cast<win::BYTE>(0x80 >> (x % 8));
        }
    }
    return win::CreateBitmap(width, height, 1, 1, bits.data());
}

// Bounding box of the pixels of the w x h area at (0, 0) that are not white
// (left/top past right/bottom when every pixel is white).
inline win::RECT InkBox(win::HDC dc, int w, int h) {
    win::RECT r{w, h, 0, 0};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (win::GetPixel(dc, x, y) == win::RGB(255, 255, 255)) continue;
            r.left = std::min<win::LONG>(r.left, x);
            r.top = std::min<win::LONG>(r.top, y);
            r.right = std::max<win::LONG>(r.right, x + 1);
            r.bottom = std::max<win::LONG>(r.bottom, y + 1);
        }
    }
    return r;
}

}  // namespace gdi_test
