// Global memory blocks (the clipboard's currency) and the memory status.
#pragma once

#include "platform/kernel/win_types.h"

namespace win {

using HGLOBAL = HANDLE;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A fixed block's handle is its memory; a moveable one's is a token that
// GlobalLock turns into the memory. Blocks never actually move.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
// NULL on success; the handle back (ERROR_INVALID_HANDLE) when it names no block.
HGLOBAL GlobalFree(HGLOBAL hMem);
LPVOID GlobalLock(HGLOBAL hMem);
// TRUE while the block stays locked; FALSE when this was the last lock.
BOOL GlobalUnlock(HGLOBAL hMem);
SIZE_T GlobalSize(HGLOBAL hMem);

struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    SIZE_T dwTotalPhys;
    SIZE_T dwAvailPhys;
    SIZE_T dwTotalPageFile;
    SIZE_T dwAvailPageFile;
    SIZE_T dwTotalVirtual;
    SIZE_T dwAvailVirtual;
};
using LPMEMORYSTATUS = MEMORYSTATUS*;

// From /proc/meminfo. The figures are those a 32-bit program sees: each is
// capped at 4 GiB - 1, the address space is 2 GiB, and the free address
// space is what the machine could still give (free memory and swap).
void GlobalMemoryStatus(LPMEMORYSTATUS lpBuffer);

}  // namespace win
