/*
 * Checks global memory handles through allocation, locking, size and release, and the figures of
 * GlobalMemoryStatus. Fixed blocks use the pointer as the handle, while moveable ones have to be
 * locked to reach their memory.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/last_error.h"

using namespace win;

namespace {

TEST(GlobalMemoryTest, FixedBlockIsItsOwnMemory) {
    HGLOBAL block = GlobalAlloc(GPTR, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalLock(block), static_cast<LPVOID>(block));
    // GPTR asks for zeroed memory; the last byte shows that the clearing reaches the end.
    EXPECT_EQ(static_cast<char*>(GlobalLock(block))[15], 0);
    EXPECT_EQ(GlobalSize(block), 16u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemoryTest, MoveableBlockCountsLocks) {
    HGLOBAL block = GlobalAlloc(GHND, 8);
    auto* memory = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(memory, nullptr);
    EXPECT_NE(static_cast<LPVOID>(memory), static_cast<LPVOID>(block));
    std::strcpy(memory, "text");
    EXPECT_EQ(GlobalLock(block), memory);
    // Two locks are held. The first unlock leaves one and returns TRUE; the second reaches zero
    // and returns FALSE, which only the NO_ERROR code tells apart from a failure.
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), NO_ERROR);
    EXPECT_STREQ(static_cast<char*>(GlobalLock(block)), "text");
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemoryTest, FreedOrUnknownHandlesAreRefused) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    GlobalFree(block);
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // Cleared before each call, so that an error left by the previous one cannot satisfy the
    // check.
    SetLastError(NO_ERROR);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    SetLastError(NO_ERROR);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    SetLastError(NO_ERROR);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(MemoryStatusTest, FiguresAreConsistentAndFitA32BitProgram) {
    MEMORYSTATUS status{};
    GlobalMemoryStatus(&status);
    // The structure was passed zeroed, so the length is filled in by the call.
    EXPECT_EQ(status.dwLength, sizeof status);
    EXPECT_GT(status.dwTotalPhys, 0u);
    EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
    EXPECT_LE(status.dwMemoryLoad, 100u);
    EXPECT_LE(status.dwTotalPhys, 0xFFFFFFFFu);
    EXPECT_EQ(status.dwTotalVirtual, 0x7FFE0000u);
    EXPECT_LE(status.dwAvailVirtual, status.dwTotalVirtual);
    EXPECT_GT(status.dwAvailVirtual, 0u);
}

}  // namespace
