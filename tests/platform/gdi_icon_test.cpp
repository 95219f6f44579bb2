/*
 * Tests icons and cursors made from bitmaps, from resource bytes and from the system set, mostly
 * by drawing them on a 40 x 40 canvas and reading pixels back. The canvas starts out green, so
 * transparent pixels can be told from black and white ones. Cursors go through IconFromCursor to
 * be drawn or measured with the icon calls. Resources sit in a table shared between tests, which
 * is emptied after each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/icon.h"
#include "platform/gdi/resource.h"

namespace win {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Inverting this gives (255, 55, 255), which differs from white, black and the green itself, so
// each way of drawing a pixel has its own result.
constexpr COLORREF kGreen = RGB(0, 200, 0);

class IconTest : public testing::Test {
  protected:
    void SetUp() override { Fill(kGreen); }
    void TearDown() override { ClearResources(); }

    void Fill(COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        HGDIOBJ o = SelectObject(dc_, b);
        PatBlt(dc_, 0, 0, 40, 40, PATCOPY);
        // The brush has to leave the context before it is deleted.
        SelectObject(dc_, o);
        DeleteObject(b);
    }

    // Counts the pixels that differ from c; x1 and y1 are excluded.
    int CountNot(COLORREF c, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                n += GetPixel(dc_, x, y) != c;
        }
        return n;
    }

    // A 2 x 2 icon: black, white, transparent, inverted (mask 0011, image 0101).
    HICON TinyIcon(BOOL is_icon = TRUE) {
        // The top two bits of each row's first byte are the pixels: 0x3F starts 00, so the top row
        // is opaque, and 0xFF starts 11, so the bottom row lets the background through.
        static const BYTE mask_rows[] = {0x3F, 0, 0xFF, 0};  // rows padded to 16 bits
        HBITMAP mask = CreateBitmap(2, 2, 1, 1, mask_rows);
        HBITMAP image = CreateCompatibleBitmap(dc_, 2, 2);
        HDC mem = CreateCompatibleDC(dc_);
        HGDIOBJ o = SelectObject(mem, image);
        SetPixel(mem, 0, 0, kBlack);
        SetPixel(mem, 1, 0, kWhite);
        SetPixel(mem, 0, 1, kBlack);
        SetPixel(mem, 1, 1, kWhite);
        // The image must be out of the drawing context before the icon is built from it.
        SelectObject(mem, o);
        DeleteDC(mem);
        // The hotspot is x = 1, y = 0; unequal values reveal swapped coordinates.
        ICONINFO info{is_icon, 1, 0, mask, image};
        HICON icon = CreateIconIndirect(&info);
        DeleteObject(mask);  // the icon keeps copies
        DeleteObject(image);
        return icon;
    }

    // Must stay declared before dc_, whose initialiser reads it: members are initialised in
    // declaration order.
    gdi_test::MemoryDC canvas_{gdi_test::SizedDib(40, 40)};
    HDC dc_ = canvas_.dc();
};

TEST_F(IconTest, SystemIconsExistAndDrawInsideTheirMask) {
    LPCSTR ids[] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK};
    for (LPCSTR id : ids) {
        SCOPED_TRACE(reinterpret_cast<ULONG_PTR>(id));
        HICON icon = LoadIconA(nullptr, id);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(LoadIconA(nullptr, id), icon);  // shared
        SIZE size{};
        ASSERT_TRUE(GetIconSize(icon, &size, nullptr));
        EXPECT_EQ(size.cx, 32);
        EXPECT_EQ(size.cy, 32);
        Fill(kGreen);
        ASSERT_TRUE(DrawIcon(dc_, 4, 4, icon));
        EXPECT_GT(CountNot(kGreen, 4, 4, 36, 36), 300);  // drawn
        EXPECT_EQ(GetPixel(dc_, 4, 4), kGreen);          // corner shows through
        EXPECT_EQ(CountNot(kGreen, 0, 0, 40, 4), 0);     // nothing outside
        EXPECT_TRUE(DestroyIcon(icon));                  // shared icons stay
        // DestroyIcon reported success above, yet the shared handle must still draw.
        EXPECT_TRUE(DrawIcon(dc_, 4, 4, icon));
    }
    EXPECT_EQ(IDI_ERROR, IDI_HAND);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
}

TEST_F(IconTest, MaskAndImageCombineAsAndThenXor) {
    HICON icon = TinyIcon();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(DrawIcon(dc_, 10, 10, icon));
    EXPECT_EQ(GetPixel(dc_, 10, 10), kBlack);                    // mask 0, image black
    EXPECT_EQ(GetPixel(dc_, 11, 10), kWhite);                    // mask 0, image white
    EXPECT_EQ(GetPixel(dc_, 10, 11), kGreen);                    // mask 1, image black
    // The background (0, 200, 0) is kept by the mask, then XORed with white: 0 becomes 255 and 200
    // becomes 255 - 200 = 55.
    EXPECT_EQ(GetPixel(dc_, 11, 11), RGB(255, 55, 255));         // mask 1, image white: inverted
    DrawIconEx(dc_, 20, 20, icon, 4, 4, 0, nullptr, DI_NORMAL);  // stretched
    // At 4 x 4 each icon pixel covers a 2 x 2 block, so (21, 21) lies in the top-left one and (23,
    // 23) in the bottom-right.
    EXPECT_EQ(GetPixel(dc_, 21, 21), kBlack);
    EXPECT_EQ(GetPixel(dc_, 23, 23), RGB(255, 55, 255));
    // Zero width and height without DI_DEFAULTSIZE mean the icon's own 2 x 2 size, so (30, 31) is
    // its lower-left pixel.
    DrawIconEx(dc_, 30, 30, icon, 0, 0, 0, nullptr, DI_MASK);
    EXPECT_EQ(GetPixel(dc_, 30, 31), kWhite);  // the mask alone, copied
    EXPECT_TRUE(DestroyIcon(icon));
    // Unlike a shared icon, a created one is gone after the first call, so destroying or drawing
    // it again fails.
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(dc_, 0, 0, icon));
}

TEST_F(IconTest, ArgbPicturesForBackends) {
    HICON icon = TinyIcon();
    std::vector<DWORD> argb;
    SIZE size{};
    ASSERT_TRUE(GetIconArgb(icon, &argb, &size, nullptr));
    ASSERT_EQ(argb.size(), 4u);
    EXPECT_EQ(argb[0], 0xFF000000u);  // black
    EXPECT_EQ(argb[1], 0xFFFFFFFFu);  // white
    EXPECT_EQ(argb[2], 0u);           // transparent
    // ARGB has no way to say "invert what lies below", so such a pixel becomes opaque black.
    EXPECT_EQ(argb[3], 0xFF000000u);  // inverted: black
    DestroyIcon(icon);
    POINT hot{};
    ASSERT_TRUE(GetIconArgb(IconFromCursor(LoadCursorA(nullptr, IDC_ARROW)), &argb, &size, &hot));
    EXPECT_EQ(size.cx, 32);
    EXPECT_EQ(argb[0], 0xFF000000u);           // the arrow's tip
    // Row 2, column 1 of a picture 32 pixels wide, stored top row first.
    EXPECT_EQ(argb[2 * 32 + 1], 0xFFFFFFFFu);  // its white inside
    EXPECT_EQ(argb[31], 0u);
    EXPECT_FALSE(GetIconArgb(nullptr, &argb, nullptr, nullptr));
}

TEST_F(IconTest, IconInfoAnswersCopies) {
    HICON icon = TinyIcon(FALSE);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    EXPECT_EQ(info.fIcon, FALSE);
    EXPECT_EQ(info.xHotspot, 1u);
    EXPECT_EQ(info.yHotspot, 0u);
    BITMAP bm{};
    GetObjectA(info.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    ASSERT_NE(info.hbmColor, nullptr);
    // The caller owns both bitmaps that GetIconInfo hands out and has to delete them.
    EXPECT_TRUE(DeleteObject(info.hbmMask));
    EXPECT_TRUE(DeleteObject(info.hbmColor));
    HICON copy = CopyIcon(icon);
    // The original goes first, which shows that the copy does not lean on its bitmaps.
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_TRUE(DrawIcon(dc_, 0, 0, copy));
    EXPECT_EQ(GetPixel(dc_, 0, 0), kBlack);
    EXPECT_TRUE(DestroyIcon(copy));
}

TEST_F(IconTest, StandardCursorsExist) {
    LPCSTR ids[] = {IDC_ARROW,   IDC_WAIT, IDC_HAND,   IDC_CROSS,      IDC_IBEAM,
                    IDC_SIZEALL, IDC_NO,   IDC_SIZEWE, IDC_APPSTARTING};
    for (LPCSTR id : ids) {
        HCURSOR cursor = LoadCursorA(nullptr, id);
        ASSERT_NE(cursor, nullptr);
        // Maps a system cursor back to the id it was loaded by; null and cursors from program
        // resources give 0.
        EXPECT_EQ(StandardCursorId(cursor), static_cast<WORD>(reinterpret_cast<ULONG_PTR>(id)));
        EXPECT_EQ(LoadCursorA(nullptr, id), cursor);
        Fill(kGreen);
        DrawIcon(dc_, 0, 0, IconFromCursor(cursor));
        EXPECT_GT(CountNot(kGreen, 0, 0, 32, 32), 10);
    }
    POINT hot{};
    GetIconSize(IconFromCursor(LoadCursorA(nullptr, IDC_ARROW)), nullptr, &hot);
    EXPECT_EQ(hot.x, 0);
    EXPECT_EQ(hot.y, 0);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(5)), nullptr);
    EXPECT_EQ(StandardCursorId(nullptr), 0);
}

// An RT_ICON image: 4 x 4, 24 bits, all red, left half opaque.
std::vector<BYTE> IconImage() {
    const LONG w = 4, h = 4, stride = 12, mask_stride = 4;
    // The header is followed by 4 colour rows of 12 bytes and 4 mask rows of 4, so 40 + 48 + 16 =
    // 104 bytes.
    std::vector<BYTE> data(sizeof(BITMAPINFOHEADER) + stride * h + mask_stride * h);
    // The height is doubled to 8 because it counts the colour rows and the mask rows together.
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), w, 2 * h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(data.data(), &header, sizeof header);
    BYTE* pixels = data.data() + sizeof header;
    for (LONG i = 0; i < w * h; ++i) {
        LONG x = i % w;
        // Pixels are stored blue, green, red, hence the + 2. Transparent pixels must be black,
        // since any other colour would be XORed into the background.
        pixels[(i / w) * stride + 3 * x + 2] = x < 2 ? 255 : 0;  // red where opaque
    }
    BYTE* mask = pixels + stride * h;
    for (LONG y = 0; y < h; ++y)
        mask[y * mask_stride] = 0x30;  // columns 2, 3 transparent
    return data;
}

TEST_F(IconTest, IconsAndCursorsLoadFromTheResourceTable) {
    // An arbitrary non-null handle: a null module asks for the system icons and cursors instead of
    // the registered ones.
    HMODULE program = reinterpret_cast<HMODULE>(0x400000);
    std::vector<BYTE> image = IconImage();
    RegisterResource(RT_ICON, MAKEINTRESOURCEA(200), image.data(),
                     static_cast<DWORD>(image.size()));
    // A cursor resource is the same image data with the hotspot in front, as two 16-bit values, x
    // then y.
    std::vector<BYTE> cursor(4 + image.size());
    WORD hotspot[2] = {3, 1};
    std::memcpy(cursor.data(), hotspot, 4);
    std::memcpy(cursor.data() + 4, image.data(), image.size());
    RegisterResource(RT_CURSOR, MAKEINTRESOURCEA(300), cursor.data(),
                     static_cast<DWORD>(cursor.size()));

    HICON icon = LoadIconA(program, MAKEINTRESOURCEA(200));
    ASSERT_NE(icon, nullptr);
    // Loading the same resource again gives the same handle, not a second icon.
    EXPECT_EQ(LoadIconA(program, MAKEINTRESOURCEA(200)), icon);
    DrawIcon(dc_, 0, 0, icon);
    EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc_, 1, 3), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc_, 2, 0), kGreen);
    EXPECT_EQ(GetPixel(dc_, 3, 3), kGreen);

    HCURSOR grab = LoadCursorA(program, MAKEINTRESOURCEA(300));
    ASSERT_NE(grab, nullptr);
    POINT hot{};
    SIZE size{};
    GetIconSize(IconFromCursor(grab), &size, &hot);
    EXPECT_EQ(hot.x, 3);
    EXPECT_EQ(hot.y, 1);
    EXPECT_EQ(size.cx, 4);
    EXPECT_EQ(StandardCursorId(grab), 0);
    EXPECT_EQ(LoadCursorA(program, MAKEINTRESOURCEA(301)), nullptr);

    // A group directory naming two images; the one nearer 32 x 32 is used.
    static const BYTE kBroken[] = {1, 2, 3};  // would fail to load if chosen
    RegisterResource(RT_ICON, MAKEINTRESOURCEA(7), image.data(), static_cast<DWORD>(image.size()));
    RegisterResource(RT_ICON, MAKEINTRESOURCEA(8), kBroken, sizeof kBroken);
    // clang-format off
    static const BYTE kGroup[] = {
        0, 0, 1, 0, 2, 0,                                // header: icons, two entries
        4, 4, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0,       // 4 x 4, image 8
        32, 32, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 7, 0,     // 32 x 32, image 7
    };
    // clang-format on
    RegisterResource(RT_GROUP_ICON, "APP", kGroup, sizeof kGroup);
    // Resource names match without regard to case: "app" finds "APP".
    HICON grouped = LoadIconA(program, "app");
    ASSERT_NE(grouped, nullptr);
    GetIconSize(grouped, &size, nullptr);
    // The directory claims 32 x 32 for image 7, but the size comes from the image itself, which is
    // 4 x 4.
    EXPECT_EQ(size.cx, 4);

    // Dropping the last byte cuts into the mask rows, and data shorter than its header promises
    // must be refused.
    std::vector<BYTE> short_image(image.begin(), image.end() - 1);
    EXPECT_EQ(CreateIconFromResource(short_image.data(), static_cast<DWORD>(short_image.size()),
                                     TRUE, 0x30000),
              nullptr);
    HICON made =
        CreateIconFromResource(image.data(), static_cast<DWORD>(image.size()), TRUE, 0x30000);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(DestroyIcon(made));
}

}  // namespace
}  // namespace win
