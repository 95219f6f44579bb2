// The class table behind RegisterClassA and friends.
#pragma once

#include "platform/user/window_object.h"

namespace win {

// A class by name (any case) or by atom (MAKEINTATOM); null when unknown.
WindowClass* FindClass(LPCSTR name_or_atom);
// Forgets the classes of the program (CS_GLOBALCLASS ones stay).
void ResetClasses();

}  // namespace win
