// Pens: CreatePen, CreatePenIndirect and ExtCreatePen, and how a pen draws
// (its width, colour and dash pattern).
#pragma once

#include <vector>

#include "platform/gdi/gdi.h"

namespace win {

inline constexpr UINT PS_SOLID = 0;
inline constexpr UINT PS_DASH = 1;
inline constexpr UINT PS_DOT = 2;
inline constexpr UINT PS_DASHDOT = 3;
inline constexpr UINT PS_DASHDOTDOT = 4;
inline constexpr UINT PS_NULL = 5;
inline constexpr UINT PS_INSIDEFRAME = 6;
inline constexpr UINT PS_USERSTYLE = 7;
inline constexpr UINT PS_ALTERNATE = 8;
inline constexpr UINT PS_STYLE_MASK = 0x0000000F;

inline constexpr UINT PS_ENDCAP_ROUND = 0x00000000;
inline constexpr UINT PS_ENDCAP_SQUARE = 0x00000100;
inline constexpr UINT PS_ENDCAP_FLAT = 0x00000200;
inline constexpr UINT PS_ENDCAP_MASK = 0x00000F00;
inline constexpr UINT PS_JOIN_ROUND = 0x00000000;
inline constexpr UINT PS_JOIN_BEVEL = 0x00001000;
inline constexpr UINT PS_JOIN_MITER = 0x00002000;
inline constexpr UINT PS_JOIN_MASK = 0x0000F000;
inline constexpr UINT PS_COSMETIC = 0x00000000;
inline constexpr UINT PS_GEOMETRIC = 0x00010000;
inline constexpr UINT PS_TYPE_MASK = 0x000F0000;

HPEN CreatePen(int style, int width, COLORREF colour);
HPEN CreatePenIndirect(const LOGPEN* pen);
// Solid, null, dashed and alternate pens; a brush of style BS_SOLID or
// BS_NULL gives the colour (other brush styles draw in the brush colour).
// User styles are not supported (NULL, ERROR_INVALID_PARAMETER).
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count,
                  const DWORD* style_entries);

// How the pen selected in a DC draws.
struct PenStroke {
    bool null = true;
    LONG width = 1;  // pixels, at least 1
    COLORREF colour = 0;
    bool inside_frame = false;
    // On/off run lengths in pixels, starting with "on"; empty = solid.
    std::vector<LONG> dashes;
};

PenStroke StrokeForPen(HPEN pen);

}  // namespace win
