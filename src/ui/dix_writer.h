// Writes the binary dictionary layout (".dix") from a parsed source:
//   0: index position P (u32)   4: version x 100 (u16)
//   P: key count K, K keys (ascending), offset count K, K offsets, block size B,
//      B bytes of NUL-terminated short texts, then the long-text area to the end of file.
// Numbers are little-endian. Texts of id 30000 and above go to the long-text area, their
// offsets counted from its start.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/dix_source.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// The 32-bit key of a text address, every component sign-extended. Keys are ordered as
// signed numbers.
int32_t DixKey(int16_t tip, int16_t id, int16_t atm, int16_t ctx);

// Splits a key back into an address that gives the same key. The split is not unique
// (tip and ctx are added together); this one keeps tip within 1-5 where it can.
DixEntry DixAddressOfKey(int32_t key);

constexpr int16_t kFirstLongTextId = 30000;

// The file image: entries sorted by key, stably, so that of two equal keys the one listed
// first stays first.
std::vector<uint8_t> BuildDixImage(const DixSource& source);

}  // namespace pw::ui
