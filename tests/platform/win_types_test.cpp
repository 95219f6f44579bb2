/*
 * Pins the sizes, conversions and bit packing of the Windows-style types: the type rules are
 * checked while compiling, the packing helpers when the test runs.
 */
#include "platform/kernel/win_types.h"

#include <gtest/gtest.h>

#include <type_traits>

static_assert(sizeof(win::BYTE) == 1 && sizeof(win::WORD) == 2 && sizeof(win::DWORD) == 4);
static_assert(sizeof(win::LONG) == 4 && sizeof(win::BOOL) == 4 && sizeof(win::UINT) == 4);
static_assert(sizeof(win::LPARAM) == sizeof(void*) && sizeof(win::WPARAM) == sizeof(void*));
static_assert(!std::is_same_v<win::HBRUSH, win::HPEN>, "handle kinds are distinct");
static_assert(std::is_convertible_v<win::HBRUSH, win::HGDIOBJ>, "drawing objects select");
static_assert(!std::is_convertible_v<win::HGDIOBJ, win::HBRUSH>);
static_assert(!std::is_convertible_v<win::HWND, win::HDC>);

TEST(WinTypesTest, ColourAndWordPacking) {
    EXPECT_EQ(win::RGB(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(win::GetGValue(win::RGB(1, 2, 3)), 2);
    EXPECT_EQ(win::LOWORD(0x12345678u), 0x5678);
    EXPECT_EQ(win::HIWORD(0x12345678u), 0x1234);
    // The word holds -3 as 0xFFFD, so the getter has to sign-extend it; read as unsigned, it would
    // come back as 65533.
    const win::LPARAM packed = win::MAKELPARAM(static_cast<win::WORD>(-3), 40);
    EXPECT_EQ(win::GET_X_LPARAM(packed), -3);
    EXPECT_EQ(win::GET_Y_LPARAM(packed), 40);
}
