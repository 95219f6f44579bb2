// Line breaking and placement for DrawTextA, independent of any font: the
// caller supplies the width of a run of text and the line height.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/win_types.h"

namespace win {

inline constexpr UINT DT_TOP = 0x00000000;
inline constexpr UINT DT_LEFT = 0x00000000;
inline constexpr UINT DT_CENTER = 0x00000001;
inline constexpr UINT DT_RIGHT = 0x00000002;
inline constexpr UINT DT_VCENTER = 0x00000004;
inline constexpr UINT DT_BOTTOM = 0x00000008;
inline constexpr UINT DT_WORDBREAK = 0x00000010;
inline constexpr UINT DT_SINGLELINE = 0x00000020;
inline constexpr UINT DT_EXPANDTABS = 0x00000040;
inline constexpr UINT DT_TABSTOP = 0x00000080;
inline constexpr UINT DT_NOCLIP = 0x00000100;
inline constexpr UINT DT_EXTERNALLEADING = 0x00000200;
inline constexpr UINT DT_CALCRECT = 0x00000400;
inline constexpr UINT DT_NOPREFIX = 0x00000800;

// What the layout needs to know of the font.
struct TextMetricsForLayout {
    std::function<LONG(std::string_view)> width;  // advance width of a run (no tabs)
    LONG line_height = 0;
    LONG tab_width = 0;  // distance between tab stops; 0 = tabs are plain characters
};

// A run of one line, drawn at x (relative to the line's start).
struct TextPiece {
    std::size_t begin = 0;  // in TextLayout::text
    std::size_t end = 0;
    LONG x = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    LONG width = 0;
    LONG x = 0;  // left of the line, relative to the rectangle's left
    LONG y = 0;  // top of the line, relative to the rectangle's top
};

struct TextLayout {
    std::string text;                           // the text shown: prefixes removed
    std::size_t underline = std::string::npos;  // index in text of the prefixed character
    std::vector<TextLine> lines;
    LONG width = 0;   // of the widest line
    LONG height = 0;  // of all lines
};

// Breaks text into lines for a rectangle `box_width` x `box_height` by the
// DT_ flags and places every line (alignment, vertical centring, bottom).
TextLayout LayOutText(std::string_view text, UINT format, LONG box_width, LONG box_height,
                      const TextMetricsForLayout& metrics);

// Removes "&" prefixes: "&&" shows one "&", "&x" shows x underlined (the
// last such character is the one underlined).
std::string StripPrefixes(std::string_view text, std::size_t* underline);

}  // namespace win
