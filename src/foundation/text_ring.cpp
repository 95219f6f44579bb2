/*
 * Rotates through static slots, starting at slot 1 and wrapping from 5 to 0.
 */
#include "foundation/text_ring.h"

namespace pw::foundation {

VString& TextRing::NextSlot() {
    static VString slots[kSlots];
    static int current = 0;
    current = (current + 1) % kSlots;
    return slots[current];
}

}  // namespace pw::foundation
