// The temporary folder and unique temporary file names.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

// Copies the temporary folder, ending in "/", into the buffer and answers its
// length. The folder is $TMPDIR when set and not empty, /tmp otherwise. When
// the buffer is too small nothing is copied and the answer is the size needed,
// terminator included.
DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer);

// Forms lpPathName + "/" + up to three characters of the prefix + four hex
// digits + ".tmp" into lpTempFileName (MAX_PATH bytes). With uUnique 0 a
// number is chosen for which a new file can be created, and the empty file is
// created; otherwise the name is only formed. Answers the number used, 0 on
// failure (last error set).
UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName);

}  // namespace win
