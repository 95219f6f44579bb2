/*
 * Registers blocks of memory as resources and checks that the Win32-style calls find them again,
 * from FindResourceA through LoadResource to LockResource and SizeofResource. The bitmap tests
 * build packed DIBs in memory, some damaged on purpose, and send them through LoadBitmapA.
 * Registrations outlive a test body, so the fixture clears them after each test. Buffers are
 * handed over by pointer and must stay alive for as long as they are looked up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/resource.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

HMODULE Program() {
    return reinterpret_cast<HMODULE>(0x400000);
}

// A packed DIB: 24 bits, bottom-up, the given rows of colours (top first).
std::vector<BYTE> PackedDib24(const std::vector<std::vector<COLORREF>>& rows) {
    LONG w = static_cast<LONG>(rows[0].size()), h = static_cast<LONG>(rows.size());
    // Rows are padded to a multiple of four bytes: three pixels take 9 bytes of colour in a stride
    // of 12, two pixels take 6 in a stride of 8. The vector starts zeroed, so the padding is zero.
    LONG stride = ((w * 24 + 31) / 32) * 4;
    std::vector<BYTE> data(sizeof(BITMAPINFOHEADER) + stride * h);
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(data.data(), &header, sizeof header);
    for (LONG y = 0; y < h; ++y) {
        // Bottom-up puts the top row last: with two rows, y = 0 lands one stride after the header
        // and y = 1 directly after it.
        BYTE* row = data.data() + sizeof header + (h - 1 - y) * stride;
        for (LONG x = 0; x < w; ++x) {
            COLORREF c = rows[y][x];
            // A 24-bit DIB stores blue first, the reverse of the argument order of RGB().
            row[3 * x] = GetBValue(c);
            row[3 * x + 1] = GetGValue(c);
            row[3 * x + 2] = GetRValue(c);
        }
    }
    return data;
}

class ResourceTest : public testing::Test {
  protected:
    // Without this, a later test could find entries that point into vectors which died with an
    // earlier test's body.
    void TearDown() override { ClearResources(); }
};

TEST_F(ResourceTest, FoundByIdByNumberTextAndByNameIgnoringCase) {
    static const char kMarker[] = "marker data";
    static const char kNamed[] = "named";
    // The type comes first here, while FindResourceA takes the name first.
    ASSERT_TRUE(RegisterResource(RT_RCDATA, MAKEINTRESOURCEA(300), kMarker, sizeof kMarker));
    ASSERT_TRUE(RegisterResource("CUSTOM", "Setup", kNamed, 5));
    // The text "#300" must mean the same as the number 300, and "#10" the same as RT_RCDATA, whose
    // value is 10.
    struct Case {
        LPCSTR name, type;
        const void* data;
        DWORD size;
    } cases[] = {
        {MAKEINTRESOURCEA(300), RT_RCDATA, kMarker, sizeof kMarker},
        {"#300", RT_RCDATA, kMarker, sizeof kMarker},
        {MAKEINTRESOURCEA(300), "#10", kMarker, sizeof kMarker},
        {"SETUP", "custom", kNamed, 5},
        {"setup", "Custom", kNamed, 5},
    };
    for (const Case& c : cases) {
        HRSRC found = FindResourceA(Program(), c.name, c.type);
        ASSERT_NE(found, nullptr);
        HANDLE loaded = LoadResource(Program(), found);
        ASSERT_NE(loaded, nullptr);
        // Compares addresses, so the registered memory itself must come back and not a copy of it.
        EXPECT_EQ(LockResource(loaded), c.data);
        EXPECT_EQ(SizeofResource(Program(), found), c.size);
    }
}

TEST_F(ResourceTest, MissingTypeAndNameAreReportedApart) {
    static const char kData[] = "x";
    RegisterResource(RT_RCDATA, MAKEINTRESOURCEA(1), kData, 1);
    SetLastError(0);
    EXPECT_EQ(FindResourceA(Program(), MAKEINTRESOURCEA(2), RT_RCDATA), nullptr);
    EXPECT_EQ(GetLastError(), 1814u);  // name not found
    // Name 1 exists under RT_RCDATA, but no bitmap is registered, so it is the type that is
    // missing.
    EXPECT_EQ(FindResourceA(Program(), MAKEINTRESOURCEA(1), RT_BITMAP), nullptr);
    EXPECT_EQ(GetLastError(), 1813u);  // type not found
    EXPECT_EQ(FindResourceA(Program(), nullptr, RT_RCDATA), nullptr);
    EXPECT_EQ(LoadResource(Program(), reinterpret_cast<HRSRC>(0x55)), nullptr);
    EXPECT_EQ(LockResource(nullptr), nullptr);
}

TEST_F(ResourceTest, LaterRegistrationReplacesTheEarlier) {
    static const char kOld[] = "old", kNew[] = "newer";
    RegisterResource(RT_RCDATA, "X", kOld, 3);
    // Names that differ in case are one key, so this takes the place of the entry for "X".
    RegisterResource(RT_RCDATA, "x", kNew, 5);
    HRSRC found = FindResourceA(Program(), "X", RT_RCDATA);
    EXPECT_EQ(LockResource(LoadResource(Program(), found)), kNew);
    EXPECT_FALSE(RegisterResource(RT_RCDATA, "y", nullptr, 0));
}

TEST_F(ResourceTest, LoadBitmapGivesTheDibsPixels) {
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), white = RGB(255, 255, 255);
    // The rows differ and neither is symmetric, so swapped rows, mirrored columns or exchanged red
    // and blue would show in the pixels below.
    std::vector<BYTE> dib = PackedDib24({{red, blue, white}, {white, red, blue}});
    RegisterResource(RT_BITMAP, MAKEINTRESOURCEA(200), dib.data(), static_cast<DWORD>(dib.size()));
    HBITMAP bitmap = LoadBitmapA(Program(), MAKEINTRESOURCEA(200));
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), red);
    EXPECT_EQ(GetPixel(dc, 1, 0), blue);
    EXPECT_EQ(GetPixel(dc, 1, 1), red);
    EXPECT_EQ(GetPixel(dc, 2, 1), blue);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    EXPECT_EQ(LoadBitmapA(Program(), MAKEINTRESOURCEA(201)), nullptr);
}

TEST_F(ResourceTest, OptionalColourTableOfADirectColourDibIsSkipped) {
    const COLORREF red = RGB(255, 0, 0);
    std::vector<BYTE> plain = PackedDib24({{red, red}});
    std::vector<BYTE> dib(plain.begin(), plain.begin() + sizeof(BITMAPINFOHEADER));
    dib.insert(dib.end(), 2 * sizeof(RGBQUAD), 0x55);  // two entries nobody needs
    dib.insert(dib.end(), plain.begin() + sizeof(BITMAPINFOHEADER), plain.end());
    // With the count set, the pixels start 8 bytes after the header. A loader that ignored it
    // would take the 0x55 filler for the row.
    reinterpret_cast<BITMAPINFOHEADER*>(dib.data())->biClrUsed = 2;
    RegisterResource(RT_BITMAP, "WITHTABLE", dib.data(), static_cast<DWORD>(dib.size()));
    HBITMAP bitmap = LoadBitmapA(Program(), "WithTable");
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 1, 0), red);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST_F(ResourceTest, MalformedBitmapsAreRefused) {
    // The intact DIB has 56 bytes: 40 of header and two rows of 8.
    std::vector<BYTE> good = PackedDib24({{0, 0}, {0, 0}});
    std::vector<std::vector<BYTE>> bad;
    bad.emplace_back(good.begin(), good.end() - 1);     // truncated rows
    bad.emplace_back(good.begin(), good.begin() + 20);  // truncated header
    std::vector<BYTE> wide = good;
    // One row would now need 3145728 bytes, far more than the 16 that follow the header.
    reinterpret_cast<BITMAPINFOHEADER*>(wide.data())->biWidth = 1 << 20;
    bad.push_back(wide);
    std::vector<BYTE> depth = good;
    reinterpret_cast<BITMAPINFOHEADER*>(depth.data())->biBitCount = 7;
    bad.push_back(depth);
    std::vector<BYTE> palette = good;
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(palette.data());
    // Eight bits can index at most 256 colours, and 1000 entries would take 4000 bytes.
    h->biBitCount = 8;
    h->biClrUsed = 1000;
    bad.push_back(palette);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        // The ID is the same each time, which relies on a later registration replacing the earlier
        // one.
        RegisterResource(RT_BITMAP, MAKEINTRESOURCEA(7), bad[i].data(),
                         static_cast<DWORD>(bad[i].size()));
        EXPECT_EQ(LoadBitmapA(Program(), MAKEINTRESOURCEA(7)), nullptr);
    }
}

}  // namespace
}  // namespace win
