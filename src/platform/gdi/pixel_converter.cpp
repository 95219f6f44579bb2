/*
 * Converts pixel values between two surfaces for block copies. The constructor picks one mode from
 * the two formats and from whether the source has a DC, and prepares what that mode needs; both
 * Convert methods then just follow it. The converter keeps references to the destination DC and
 * the source surface, so both must outlive it.
 */
#include "platform/gdi/pixel_converter.h"

#include "platform/gdi/colour_map.h"
#include "platform/gdi/paint.h"

namespace win {

PixelConverter::PixelConverter(const DeviceContext& dest, const Surface& source,
                               const DeviceContext* source_dc)
    : dest_(dest), source_(source), source_mask_(source.ValueMask()) {
    const Surface& target = *dest.surface;
    // Tested first, so one-bit to one-bit copies keep their bits and ignore text, background and
    // table colours.
    if (source.Monochrome() && target.Monochrome()) {
        mode_ = Mode::Identity;
    } else if (source.Monochrome() && source_dc != nullptr) {
        mode_ = Mode::Table;
        table_ = {PixelForColour(dest, dest.state.text_colour),
                  PixelForColour(dest, dest.state.bk_colour)};
    } else if (target.Monochrome() && source_dc != nullptr) {
        mode_ = Mode::ToMono;
        // Masked like the pixels it is compared with in Convert, so bits outside the source format
        // cannot spoil the match.
        mono_background_ = PixelForColour(*source_dc, source_dc->state.bk_colour) & source_mask_;
    } else if (source.SameFormat(target)) {
        mode_ = Mode::Identity;
    } else if (source.Indexed()) {
        mode_ = Mode::Table;
        const ColourTable& colours = source.Colours();
        // One slot for each value the format can hold, 16 at 4 bits, so a masked pixel cannot
        // index past the end even if the colour table is shorter. Missing colours become black.
        table_.resize(std::size_t{1} << source.Bits());
        for (std::size_t i = 0; i < table_.size(); ++i) {
            const COLORREF c = i < colours.size() ? ColourOfQuad(colours[i]) : RGB(0, 0, 0);
            table_[i] = ImageColourToPixel(dest, c);
        }
    } else if (!target.Indexed()) {
        mode_ = Mode::Direct;
    } else {
        // A direct-colour source into an indexed target has too many values for a table, so
        // results are remembered as they occur.
        mode_ = Mode::Cached;
    }
}

DWORD PixelConverter::Convert(DWORD value) const {
    switch (mode_) {
        case Mode::Identity:
            return value;
        case Mode::Table:
            return table_[value & source_mask_];
        case Mode::ToMono:
            return (value & source_mask_) == mono_background_ ? 1u : 0u;
        case Mode::Direct:
            return dest_.surface->ValueOf(source_.ColourOf(value));
        case Mode::Cached: {
            // Keyed on the masked value, so pixels differing only in unused bits share an entry.
            // Filling the cache changes the object although the method is const, so threads must
            // not share a converter without a lock.
            const DWORD key = value & source_mask_;
            auto it = cache_.find(key);
            if (it != cache_.end()) return it->second;
            const DWORD converted = ImageColourToPixel(dest_, source_.ColourOf(key));
            cache_.emplace(key, converted);
            return converted;
        }
    }
    return value;
}

void PixelConverter::Convert(const DWORD* in, DWORD* out, int n) const {
    switch (mode_) {
        case Mode::Identity:
            // The buffers may be the same, since each pixel is read before its own slot is
            // written.
            if (in != out) {
                for (int i = 0; i < n; ++i)
                    out[i] = in[i];
            }
            return;
        case Mode::Table:
            for (int i = 0; i < n; ++i)
                out[i] = table_[in[i] & source_mask_];
            return;
        case Mode::ToMono:
            for (int i = 0; i < n; ++i)
                out[i] = (in[i] & source_mask_) == mono_background_;
            return;
        default:
            for (int i = 0; i < n; ++i)
                out[i] = Convert(in[i]);
            return;
    }
}

}  // namespace win
