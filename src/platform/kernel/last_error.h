// The calling thread's last-error value, as the Windows kernel keeps it.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

DWORD GetLastError();
void SetLastError(DWORD code);

}  // namespace win
