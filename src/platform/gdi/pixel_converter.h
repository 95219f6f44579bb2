// PixelConverter: turns pixel values of a source surface into pixel values
// of a destination DC's surface, the way a block copy between them does.
//
// From a DC (a bitmap selected in a memory DC, the screen): a one-bit
// source takes the destination's text colour for 0 and background colour
// for 1; into a one-bit destination, source pixels equal to the source DC's
// background colour become 1 and all others 0. From DIB bits (no source DC)
// the colours of the source's colour table are matched instead.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/gdi/dc.h"

namespace win {

class PixelConverter {
  public:
    // source_dc is null for DIB bits handed to SetDIBitsToDevice and friends.
    PixelConverter(const DeviceContext& dest, const Surface& source,
                   const DeviceContext* source_dc);

    bool Identity() const { return mode_ == Mode::Identity; }
    void Convert(const DWORD* in, DWORD* out, int n) const;
    DWORD Convert(DWORD value) const;

  private:
    enum class Mode { Identity, Table, ToMono, Direct, Cached };

    Mode mode_ = Mode::Identity;
    const DeviceContext& dest_;
    const Surface& source_;
    std::vector<DWORD> table_;
    DWORD source_mask_ = 0;
    DWORD mono_background_ = 0;
    mutable std::unordered_map<DWORD, DWORD> cache_;
};

}  // namespace win
