// Text output and measuring in the DC's font, text colour, background colour
// and background mode. Text is Windows-1252.
#pragma once

#include "platform/gdi/font.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text_layout.h"

namespace win {

inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
int SetTextCharacterExtra(HDC hdc, int extra);
int GetTextCharacterExtra(HDC hdc);

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);
// ETO_OPAQUE fills rect with the background colour first; ETO_CLIPPED keeps
// the text inside rect. dx, when given, holds the advance of each character.
BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* dx);
// count -1: the text is zero-terminated. Answers the height of the text
// (with DT_VCENTER or DT_BOTTOM: from the rectangle's top to the bottom of
// the text); DT_CALCRECT measures into rect without drawing.
int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size);
// Also answers how many characters fit in max_extent (when fit is given) and
// the extent after each character (when dx is given).
BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int count, int max_extent, LPINT fit, LPINT dx,
                           LPSIZE size);
// The advance of each character first .. last.
BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths);
BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics);
// Copies the face name; answers the characters copied, the terminating zero
// included (with a null buffer: the size needed).
int GetTextFaceA(HDC hdc, int count, LPSTR face);

}  // namespace win
