// A font file opened with FreeType at one pixel size and style, with its
// Windows-style metrics and a cache of its rendered Windows-1252 glyphs.
// Faces are shared: every logical font with the same file, size and style
// uses one FontFace, so glyphs are rendered once per process.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gdi/font_match.h"
#include "platform/kernel/win_types.h"

namespace win {

// A rendered glyph: coverage 0 .. 255 per pixel, rows top to bottom.
struct Glyph {
    std::vector<BYTE> coverage;
    LONG width = 0;
    LONG height = 0;
    LONG left = 0;  // from the pen position to the first column
    LONG top = 0;   // rows above the baseline of the first row
    LONG advance = 0;
};

struct FontFaceKey {
    FontFile file;
    LONG em_pixels = 0;    // character height (the em square) in pixels; 0 = from cell height
    LONG cell_pixels = 0;  // wanted ascent + descent, used when em_pixels is 0
    bool antialiased = false;
    bool operator==(const FontFaceKey&) const = default;
};

struct FontFaceMetrics {
    LONG ascent = 0;
    LONG descent = 0;
    LONG internal_leading = 0;
    LONG external_leading = 0;
    LONG average_width = 0;
    LONG max_width = 0;
    LONG em = 0;
    LONG underline_position = 0;  // rows below the baseline
    LONG underline_thickness = 1;
};

class FontFace {
  public:
    // The shared face for the key, opened on first use; null when FreeType
    // cannot open the file.
    static std::shared_ptr<FontFace> Get(const FontFaceKey& key);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontFaceMetrics& Metrics() const { return metrics_; }
    const std::string& Family() const { return key_.file.family; }
    // The glyph of a Windows-1252 character; control characters are empty
    // and take no room.
    const Glyph& GlyphFor(unsigned char c);
    // Sum of the advances of the characters.
    LONG Width(const char* text, std::size_t length);

  private:
    struct Impl;
    explicit FontFace(const FontFaceKey& key);
    bool Open();
    void ComputeMetrics();
    void Render(unsigned char c, Glyph& out);

    FontFaceKey key_;
    std::unique_ptr<Impl> impl_;
    FontFaceMetrics metrics_;
    std::mutex lock_;
    std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

}  // namespace win
