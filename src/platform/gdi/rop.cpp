/*
 * Combines a row of destination pixels with a source and a pattern row as an eight-bit truth table
 * directs. ApplyRopRow picks the loop by operation code: the listed codes get a short expression
 * of their own, the others go through GenericRow, which evaluates the table itself. The pattern
 * may be an array or one solid value, and that choice is made once per row, outside the pixel
 * loops. Results are written over dest, and nothing is kept between calls.
 */
#include "platform/gdi/rop.h"

#include <cstring>

namespace win {

namespace {

// Rows are short loops of independent DWORD operations the compiler turns
// into vector code; every kernel is one such loop.
template <typename Op>
void SourceRow(DWORD* __restrict dest, const DWORD* __restrict src, int n, Op op) {
    for (int i = 0; i < n; ++i)
        dest[i] = op(src[i], dest[i]);
}

template <typename Op>
void PatternArrayRow(DWORD* __restrict dest, const DWORD* __restrict pat, int n, Op op) {
    for (int i = 0; i < n; ++i)
        dest[i] = op(pat[i], dest[i]);
}

template <typename Op>
void PatternSolidRow(DWORD* __restrict dest, DWORD pat, int n, Op op) {
    for (int i = 0; i < n; ++i)
        dest[i] = op(pat, dest[i]);
}

template <typename Op>
void PatternRowAny(DWORD* dest, const PatternRow& pattern, int n, Op op) {
    // A solid pattern has null values, so this test must come before any read of the array.
    if (pattern.values != nullptr) {
        PatternArrayRow(dest, pattern.values, n, op);
    } else {
        PatternSolidRow(dest, pattern.solid, n, op);
    }
}

template <typename Op>
void FullRow(DWORD* __restrict dest, const DWORD* __restrict src, const PatternRow& pattern, int n,
             Op op) {
    if (pattern.values != nullptr) {
        const DWORD* __restrict pat = pattern.values;
        for (int i = 0; i < n; ++i)
            dest[i] = op(pat[i], src[i], dest[i]);
    } else {
        const DWORD pat = pattern.solid;
        for (int i = 0; i < n; ++i)
            dest[i] = op(pat, src[i], dest[i]);
    }
}

void Fill(DWORD* dest, DWORD value, int n) {
    for (int i = 0; i < n; ++i)
        dest[i] = value;
}

// Any operation: the truth table as selection masks. For each (p, s) pair
// the result is a function of d alone, m0 ^ (d & (m0 ^ m1)); s and then p
// select among those four.
struct GenericOp {
    // Widens each table bit to a full word, so that 32 bit positions are looked up at once. For
    // 0xB8 (binary 10111000) m[3], m[4], m[5] and m[7] are all ones and the others zero.
    explicit GenericOp(BYTE rop) {
        for (int i = 0; i < 8; ++i)
            m[i] = ((rop >> i) & 1) ? ~0u : 0u;
    }
    DWORD operator()(DWORD p, DWORD s, DWORD d) const {
        // The form a ^ (k & (a ^ b)) takes b where k is 1 and a where k is 0. The digits in the
        // names are p and s: with 0xB8, f01 uses m[2] = 0 and m[3] = ~0 and so equals d, while f10
        // is all ones.
        const DWORD f00 = m[0] ^ (d & (m[0] ^ m[1]));
        const DWORD f01 = m[2] ^ (d & (m[2] ^ m[3]));
        const DWORD f10 = m[4] ^ (d & (m[4] ^ m[5]));
        const DWORD f11 = m[6] ^ (d & (m[6] ^ m[7]));
        const DWORD f0 = f00 ^ (s & (f00 ^ f01));
        const DWORD f1 = f10 ^ (s & (f10 ^ f11));
        return f0 ^ (p & (f0 ^ f1));
    }
    DWORD m[8];
};

void GenericRow(BYTE rop, DWORD* dest, const DWORD* src, const PatternRow& pattern, int n) {
    const GenericOp op(rop);
    if (src != nullptr) {
        FullRow(dest, src, pattern, n, op);
    } else {
        // The source is passed as 0 here. That is right only for tables that ignore s, where f00
        // equals f01 and f10 equals f11, so a null src must come with such an operation.
        PatternRowAny(dest, pattern, n, [&op](DWORD p, DWORD d) { return op(p, 0, d); });
    }
}

}  // namespace

// These are the codes with a case of their own in ApplyRopRow. The two lists must change together,
// or the answer no longer matches the path taken.
bool RopHasFastPath(BYTE rop) {
    switch (rop) {
        case 0xCC:
        case 0x88:
        case 0x66:
        case 0xEE:
        case 0x33:
        case 0x55:
        case 0xF0:
        case 0x5A:
        case 0x00:
        case 0xFF:
        case 0xA0:
        case 0xAE:
        case 0xA8:
        case 0x22:
        case 0xAC:
        case 0xAA:
            return true;
        default:
            return false;
    }
}

void ApplyRopRow(BYTE rop, DWORD* dest, const DWORD* src, const PatternRow& pattern, int n) {
    // Besides skipping empty rows, this keeps a negative n from becoming a huge size_t in the
    // copies below.
    if (n <= 0) return;
    switch (rop) {
        case 0xAA:  // D: nothing changes
            return;
        case 0xCC:  // SRCCOPY
            if (dest != src) std::memmove(dest, src, static_cast<std::size_t>(n) * sizeof(DWORD));
            return;
        // 0x88 has bits 3 and 7 set: s = 1 and d = 1 with either p, so the pattern drops out.
        case 0x88:  // SRCAND
            SourceRow(dest, src, n, [](DWORD s, DWORD d) { return d & s; });
            return;
        case 0x66:  // SRCINVERT
            SourceRow(dest, src, n, [](DWORD s, DWORD d) { return d ^ s; });
            return;
        case 0xEE:  // SRCPAINT
            SourceRow(dest, src, n, [](DWORD s, DWORD d) { return d | s; });
            return;
        case 0x33:  // NOTSRCCOPY
            SourceRow(dest, src, n, [](DWORD s, DWORD) { return ~s; });
            return;
        // Bits 1 and 5: d = 1 and s = 0 with either p. Destination bits survive where the source
        // is clear.
        case 0x22:  // DSna
            SourceRow(dest, src, n, [](DWORD s, DWORD d) { return d & ~s; });
            return;
        case 0x55:  // DSTINVERT
            for (int i = 0; i < n; ++i)
                dest[i] = ~dest[i];
            return;
        case 0x00:  // BLACKNESS
            Fill(dest, 0, n);
            return;
        case 0xFF:  // WHITENESS
            Fill(dest, ~0u, n);
            return;
        case 0xF0:  // PATCOPY
            if (pattern.values != nullptr) {
                // memcpy needs the pattern array to be separate from dest.
                std::memcpy(dest, pattern.values, static_cast<std::size_t>(n) * sizeof(DWORD));
            } else {
                Fill(dest, pattern.solid, n);
            }
            return;
        case 0x5A:  // PATINVERT
            PatternRowAny(dest, pattern, n, [](DWORD p, DWORD d) { return d ^ p; });
            return;
        case 0xA0:  // DPa
            PatternRowAny(dest, pattern, n, [](DWORD p, DWORD d) { return d & p; });
            return;
        // Bits 1, 3, 5 and 7 keep each set destination bit; bit 2 adds the source where the
        // pattern is 0.
        case 0xAE:  // DSPnao
            FullRow(dest, src, pattern, n, [](DWORD p, DWORD s, DWORD d) { return d | (s & ~p); });
            return;
        // Bits 3, 5 and 7: the destination survives where the pattern or the source is set.
        case 0xA8:  // DPSoa
            FullRow(dest, src, pattern, n, [](DWORD p, DWORD s, DWORD d) { return d & (p | s); });
            return;
        // The pattern selects bit by bit: 1 keeps the destination, 0 takes the source.
        case 0xAC:  // SPDSxax
            FullRow(dest, src, pattern, n,
                    [](DWORD p, DWORD s, DWORD d) { return s ^ (p & (d ^ s)); });
            return;
        default:
            // Dropping an unused source leads GenericRow to the loop that never reads it. 0x0F
            // (the inverted pattern) is such a code, so src may be null for it.
            GenericRow(rop, dest, RopUsesSource(rop) ? src : nullptr, pattern, n);
            return;
    }
}

}  // namespace win
