/*
 * Opens font files through FreeType, derives Windows-style metrics and renders glyphs into
 * coverage bitmaps. FontFace::Get looks a key up in a process-wide registry and opens a new face
 * on a miss; Open computes the metrics and then sets the pixel size that follows from them. Glyphs
 * are rendered on first use by GlyphFor and kept as long as the face. The registry lock guards
 * lookup and opening, and each face's own lock guards its glyph cache and its FreeType glyph slot.
 */
#include "platform/gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "platform/kernel/cp1252.h"

namespace win {

namespace {

// The process's FreeType library and its open faces.
class FaceRegistry {
  public:
    static FaceRegistry& Instance() {
        static FaceRegistry registry;
        return registry;
    }

    FT_Library Library() const { return library_; }
    std::mutex& Lock() { return lock_; }
    std::vector<std::shared_ptr<FontFace>>& Faces() { return faces_; }
    std::vector<FontFaceKey>& Keys() { return keys_; }

    ~FaceRegistry() {
        // The registry's faces must go first: their destructors call FT_Done_Face, which needs a
        // live library.
        faces_.clear();
        if (library_) FT_Done_FreeType(library_);
    }

  private:
    FaceRegistry() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }

    FT_Library library_ = nullptr;
    std::mutex lock_;
    // Runs parallel to faces_: the key at index i belongs to the face at index i, so both must
    // grow together.
    std::vector<FontFaceKey> keys_;
    std::vector<std::shared_ptr<FontFace>> faces_;
};

// Divides nothing itself; it rounds a quotient to the nearest whole number, halves away from zero,
// so 2.5 gives 3 and -2.5 gives -3.
LONG RoundDiv(double value) {
    return static_cast<LONG>(std::lround(value));
}

// The average character width of Latin text (font units): the lower-case
// letters and the space weighted by their frequency, as the OS/2 table of
// the classic faces computes it.
double WeightedAverageWidth(FT_Face face) {
    // Weights for 'a' to 'z' and then the space. They add up to 1000, hence the division at the
    // end.
    static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                     56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    double sum = 0;
    for (int i = 0; i < 27; ++i) {
        FT_ULong c = i < 26 ? static_cast<FT_ULong>('a' + i) : ' ';
        FT_UInt index = FT_Get_Char_Index(face, c);
        FT_Fixed advance = 0;
        // One missing letter makes the average meaningless, so 0 tells ComputeMetrics to keep the
        // value from the OS/2 table.
        if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
        sum += static_cast<double>(advance) * kWeights[i];
    }
    return sum / 1000;
}

}  // namespace

struct FontFace::Impl {
    FT_Face face = nullptr;
    double scale = 0;  // pixels per font unit
};

std::shared_ptr<FontFace> FontFace::Get(const FontFaceKey& key) {
    FaceRegistry& registry = FaceRegistry::Instance();
    std::lock_guard<std::mutex> guard(registry.Lock());
    for (std::size_t i = 0; i < registry.Keys().size(); ++i) {
        if (registry.Keys()[i] == key) return registry.Faces()[i];
    }
    std::shared_ptr<FontFace> face(new FontFace(key));
    // A failed open is not recorded, so the next request for the same key tries again. Dropping
    // the local pointer closes whatever Open had opened.
    if (!registry.Library() || !face->Open()) return nullptr;
    registry.Keys().push_back(key);
    registry.Faces().push_back(face);
    return face;
}

FontFace::FontFace(const FontFaceKey& key) : key_(key), impl_(std::make_unique<Impl>()) {}

FontFace::~FontFace() {
    if (impl_->face) FT_Done_Face(impl_->face);
}

bool FontFace::Open() {
    FT_Library library = FaceRegistry::Instance().Library();
    if (FT_New_Face(library, key_.file.path.c_str(), key_.file.index, &impl_->face) != 0) {
        // Keeps the destructor from closing a face that was not opened.
        impl_->face = nullptr;
        return false;
    }
    FT_Select_Charmap(impl_->face, FT_ENCODING_UNICODE);
    ComputeMetrics();
    // Must come after ComputeMetrics, which settles the em size when just a cell height was asked
    // for. Width 0 means the same as the height.
    return FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(metrics_.em)) == 0;
}

// Windows measures a TrueType face by its OS/2 table: the cell is
// usWinAscent + usWinDescent, the em square is the character height.
void FontFace::ComputeMetrics() {
    FT_Face face = impl_->face;
    double units = face->units_per_EM ? face->units_per_EM : 2048;
    // FreeType counts the descender as negative below the baseline; the sign is turned so that
    // ascent + descent is the cell. The underline position is negated below for the same reason.
    double ascent = face->ascender, descent = -face->descender, avg = 0;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
        avg = os2->xAvgCharWidth;
    }
    if (double weighted = WeightedAverageWidth(face); weighted > 0) avg = weighted;
    LONG em = key_.em_pixels;
    if (em <= 0) {
        LONG cell = key_.cell_pixels > 0 ? key_.cell_pixels : 16;
        em = std::max<LONG>(1, RoundDiv(cell * units / (ascent + descent)));
    }
    double scale = em / units;
    impl_->scale = scale;
    FontFaceMetrics& m = metrics_;
    m.em = em;
    // A cell height asked for is kept exactly, the em square follows from it.
    LONG height = key_.em_pixels > 0     ? std::max<LONG>(1, RoundDiv((ascent + descent) * scale))
                  : key_.cell_pixels > 0 ? key_.cell_pixels
                                         : 16;
    double cell_scale = height / (ascent + descent);
    // The small subtraction stops floating-point noise just above a whole number from adding a
    // row. Taking descent as the remainder makes the two add up to the cell height exactly.
    m.ascent = std::min<LONG>(height, static_cast<LONG>(std::ceil(ascent * cell_scale - 1e-6)));
    m.descent = height - m.ascent;
    m.internal_leading = std::max<LONG>(0, height - em);
    double line_gap = face->height - (face->ascender - face->descender);
    m.external_leading = std::max<LONG>(0, RoundDiv(line_gap * scale));
    m.average_width = std::max<LONG>(1, RoundDiv(avg * scale));
    m.max_width = std::max<LONG>(1, RoundDiv((face->bbox.xMax - face->bbox.xMin) * scale));
    m.underline_position = std::max<LONG>(1, RoundDiv(-face->underline_position * scale));
    m.underline_thickness = std::max<LONG>(1, RoundDiv(face->underline_thickness * scale));
    // Without any average from the file, half the em replaces the 1 that the line above the
    // underline and width steps would leave.
    if (avg == 0) m.average_width = std::max<LONG>(1, em / 2);
}

const Glyph& FontFace::GlyphFor(unsigned char c) {
    std::lock_guard<std::mutex> guard(lock_);
    // Each glyph has its own allocation and a filled slot is not replaced, so the returned
    // reference stays good after the lock is released. A glyph that failed to render is cached
    // too, as an empty one with no advance.
    std::unique_ptr<Glyph>& slot = glyphs_[c];
    if (!slot) {
        slot = std::make_unique<Glyph>();
        if (c >= 0x20) Render(c, *slot);
    }
    return *slot;
}

// Must be called without lock_ held, since GlyphFor takes it for each character. Measuring also
// renders and caches the glyphs.
LONG FontFace::Width(const char* text, std::size_t length) {
    LONG width = 0;
    for (std::size_t i = 0; i < length; ++i) {
        width += GlyphFor(static_cast<unsigned char>(text[i])).advance;
    }
    return width;
}

namespace {

void CopyCoverage(const FT_Bitmap& bitmap, Glyph& out) {
    out.width = static_cast<LONG>(bitmap.width);
    out.height = static_cast<LONG>(bitmap.rows);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (LONG y = 0; y < out.height; ++y) {
        // Rows are pitch bytes apart, which can be more than the width because of padding.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        BYTE* dst = out.coverage.data() + static_cast<std::size_t>(y) * out.width;
        for (LONG x = 0; x < out.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // One bit per pixel, leftmost in the high bit: x = 10 reads byte 1 with mask 0x80
                // >> 2 = 0x20.
                dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            } else {
                dst[x] = row[x];
            }
        }
    }
}

}  // namespace

// Runs under lock_, because FreeType loads each glyph into the face's single slot. A character the
// font lacks gets index 0, the font's missing-glyph shape.
void FontFace::Render(unsigned char c, Glyph& out) {
    FT_Face face = impl_->face;
    FT_UInt index = FT_Get_Char_Index(face, cp1252::ToUnicode(c));
    FT_Int32 flags = key_.antialiased ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | flags) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    // Both styles change the outline, so they have to come before rendering. Emboldening also
    // widens the advance, which is why that is read last.
    if (key_.file.embolden) FT_GlyphSlot_Embolden(slot);
    if (key_.file.oblique) FT_GlyphSlot_Oblique(slot);
    FT_Render_Mode mode = key_.antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    if (FT_Render_Glyph(slot, mode) != 0) return;
    CopyCoverage(slot->bitmap, out);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // The advance is in 1/64 pixel and is rounded to the nearest pixel: 480 (7.5 pixels) gives 8,
    // 479 gives 7.
    out.advance = static_cast<LONG>((slot->advance.x + 32) >> 6);
}

}  // namespace win
