// The scrambling keys of puzzle files. The kind byte of a file's header picks
// one of three keys (or none); every byte after the kind byte, from file
// position 7 on, is stored combined with that key and the fixed mask byte (the
// scrambled stream is given the key with the mask folded in). The game and the authoring tool share
// these values: a file scrambled with other keys cannot be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

// Bytes before this position are never scrambled.
inline constexpr long kPuzzleScrambleStart = 7;

// The mask every scrambled byte is combined with besides the key byte.
inline constexpr std::uint8_t kPuzzleMask = 0xA5;

inline constexpr std::uint8_t kPuzzleKey1[24] = {
    0x68, 0x04, 0xCF, 0xA6, 0xA9, 0xEE, 0x1E, 0x03, 0x31, 0x46, 0x82, 0x89,
    0x17, 0xEB, 0x5C, 0xC8, 0x20, 0xBD, 0x54, 0x5A, 0x03, 0xE6, 0xC5, 0xCB,
};
inline constexpr std::uint8_t kPuzzleKey2[35] = {
    0xBF, 0x13, 0x62, 0x55, 0x7B, 0x9D, 0xE2, 0x76, 0x6B, 0xF5, 0x64, 0x60,
    0x24, 0x43, 0x97, 0xCF, 0x2B, 0x62, 0xE9, 0xBD, 0xBE, 0xCD, 0x6B, 0xD4,
    0x84, 0x97, 0x8D, 0x22, 0xCF, 0x25, 0x02, 0x75, 0xB4, 0x7C, 0x2E,
};
inline constexpr std::uint8_t kPuzzleKey3[25] = {
    0xAB, 0x91, 0x0D, 0x41, 0xEB, 0x5A, 0x64, 0x54, 0xBB, 0x1D, 0xCD, 0xBF, 0x0B,
    0xF7, 0x88, 0xA0, 0x2F, 0x01, 0x56, 0x3A, 0x35, 0xF2, 0xC9, 0xBD, 0xBC,
};

// A key with the mask folded in: the scrambled stream combines each byte with one
// byte of this, which equals combining it with the key byte and the mask.
template <std::size_t N>
struct MaskedPuzzleKey {
    std::uint8_t bytes[N];
};

template <std::size_t N>
constexpr MaskedPuzzleKey<N> MaskKey(const std::uint8_t (&key)[N]) {
    MaskedPuzzleKey<N> masked{};
    for (std::size_t i = 0; i < N; ++i)
        masked.bytes[i] = static_cast<std::uint8_t>(key[i] ^ kPuzzleMask);
    return masked;
}

inline constexpr auto kMaskedPuzzleKey1 = MaskKey(kPuzzleKey1);
inline constexpr auto kMaskedPuzzleKey2 = MaskKey(kPuzzleKey2);
inline constexpr auto kMaskedPuzzleKey3 = MaskKey(kPuzzleKey3);

struct PuzzleKey {
    const std::uint8_t* bytes;  // key ^ mask, for the scrambled stream; null: none
    int length;
    int number;  // 1, 2 or 3; 0 for none
};

// The bits of a puzzle file's kind byte that choose its scrambling key, in the order they
// are tested; a kind byte without any of them is stored as it is.
inline constexpr std::uint8_t kKindKey1 = 0x01;
inline constexpr std::uint8_t kKindKey1Too = 0x08;
inline constexpr std::uint8_t kKindKey2 = 0x10;
inline constexpr std::uint8_t kKindKey3 = 0x04;

constexpr PuzzleKey PuzzleKeyForKind(std::uint8_t kind) {
    if (kind & (kKindKey1 | kKindKey1Too)) return {kMaskedPuzzleKey1.bytes, sizeof kPuzzleKey1, 1};
    if (kind & kKindKey2) return {kMaskedPuzzleKey2.bytes, sizeof kPuzzleKey2, 2};
    if (kind & kKindKey3) return {kMaskedPuzzleKey3.bytes, sizeof kPuzzleKey3, 3};
    return {nullptr, 0, 0};
}

}  // namespace pw::puzzle
