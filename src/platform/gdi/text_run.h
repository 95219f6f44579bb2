// One line of text drawn at a logical point: the shared core of TextOutA,
// ExtTextOutA and DrawTextA.
#pragma once

#include <cstddef>

#include "platform/gdi/font.h"

namespace win {

struct TextRun {
    const char* text = nullptr;
    std::size_t length = 0;
    const INT* advances = nullptr;  // per character, or null for the font's
    UINT align = 0;                 // TA_ flags (TA_UPDATECP is handled by the caller)
    const RECT* clip = nullptr;     // logical; text stays inside it
    const RECT* opaque = nullptr;   // logical; filled with the background colour first
    LONG underline_begin = -1;      // characters [begin, end) get an extra underline
    LONG underline_end = -1;
};

// The advance width of the run (with the DC's character extra).
LONG TextRunWidth(const DeviceContext& dc, const RealizedFont& font, const char* text,
                  std::size_t length, const INT* advances);

// Draws the run with its reference point (by align) at logical (x, y) and
// answers the run's width. The caller holds the DC as a DrawingDC.
LONG DrawTextRun(DeviceContext& dc, LONG x, LONG y, const TextRun& run);

}  // namespace win
