// The ring of six result texts shared by TrimmedCopy and the token scanner: a
// text handed out from a slot stays valid until six further uses of the ring.
#pragma once

#include "foundation/vstring.h"

namespace pw::foundation {

class TextRing {
  public:
    static constexpr int kSlots = 6;

    // Advances to the next slot and answers it.
    static VString& NextSlot();
};

}  // namespace pw::foundation
