// The block-transfer engine behind BitBlt, StretchBlt, PatBlt and the DIB
// drawing calls.
#pragma once

#include "platform/gdi/dc.h"

namespace win {

struct BlitRequest {
    LONG x = 0;  // destination rectangle, logical coordinates of the DC
    LONG y = 0;
    LONG width = 0;  // negative: mirrored (with a stretch)
    LONG height = 0;
    const Surface* source = nullptr;           // null for operations without source
    const DeviceContext* source_dc = nullptr;  // null for DIB bits
    LONG src_x = 0;                            // source rectangle, surface coordinates
    LONG src_y = 0;
    LONG src_width = 0;
    LONG src_height = 0;
    DWORD rop = 0;
};

// Equal sizes copy pixel for pixel; other sizes stretch by nearest pixel.
BOOL Blit(DeviceContext& dest, const BlitRequest& request);

}  // namespace win
