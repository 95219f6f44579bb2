/*
 * These tests check how errno values become Windows error numbers and that the last error belongs
 * to the thread that set it.
 */
#include "platform/kernel/error_codes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include "platform/kernel/last_error.h"

TEST(ErrorCodesTest, ErrnoMapsToTheSystemErrorNumbers) {
    struct Case {
        int errnoValue;
        win::DWORD expected;
    };
    // Several causes may share a number: EACCES and EPERM both give 5, ETXTBSY and EBUSY both give
    // 32. EOWNERDEAD ends in the general failure code.
    const Case cases[] = {
        {0, 0},
        {ENOENT, 2},
        {ENOTDIR, 3},
        {EMFILE, 4},
        {EACCES, 5},
        {EPERM, 5},
        {EROFS, 19},
        {ENFILE, 23},
        {ETXTBSY, 32},
        {EBUSY, 32},
        {ENOSPC, 112},
        {EEXIST, 80},
        {EINVAL, 87},
        {EBADF, 6},
        {ENOMEM, 8},
        {ENOTEMPTY, 145},
        {EOWNERDEAD, win::ERROR_GEN_FAILURE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::ErrorFromErrno(c.errnoValue), c.expected) << "errno " << c.errnoValue;
    }
}

TEST(LastErrorTest, IsPerThread) {
    win::SetLastErrorFromErrno(ENOENT);
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
    // Starts at 99 so that the 0 expected below must have been read by the new thread.
    win::DWORD seenByOther = 99;
    std::thread other([&] {
        seenByOther = win::GetLastError();
        win::SetLastError(win::ERROR_ACCESS_DENIED);
    });
    other.join();
    EXPECT_EQ(seenByOther, 0u);
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
    // Leaves no error behind for later tests on this thread.
    win::SetLastError(0);
}
