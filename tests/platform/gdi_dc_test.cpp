// Memory DCs and the object table: selection answers the displaced object,
// deletion rules, stock objects, GetObject, compatible bitmaps.
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/text.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace {

using namespace win;

// Exercises the handle rules of DCs and the objects selected into them. Each test gets a fresh
// memory DC, and TearDown deletes it and compares the number of live objects with the count from
// before, so a test must delete whatever it creates. That in turn requires putting the old object
// back first, because a selected one cannot be deleted. Further tests cover stock objects, dead
// handles and the values that setters return.
class MemoryDCTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Counted before the DC is made, because TearDown compares only after deleting it.
        live_before_ = LiveObjectCount();
        dc_ = CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        EXPECT_TRUE(DeleteDC(dc_));
        EXPECT_EQ(LiveObjectCount(), live_before_) << "every object made was deleted";
    }
    HDC dc_ = nullptr;
    int live_before_ = 0;
};

TEST_F(MemoryDCTest, SelectAnswersTheDisplacedObject) {
    HBITMAP a = CreateBitmap(4, 4, 1, 1, nullptr);
    HBITMAP b = CreateBitmap(4, 4, 1, 1, nullptr);
    HGDIOBJ initial = SelectObject(dc_, a);
    // A new memory DC already holds a bitmap, so even the first selection displaces something.
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(GetObjectType(initial), OBJ_BITMAP);
    // The bitmap is in use by this very DC, which does not count as a conflict; it displaces
    // itself.
    EXPECT_EQ(SelectObject(dc_, a), a) << "selecting the same bitmap again";
    EXPECT_EQ(SelectObject(dc_, b), a);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_BITMAP), b);
    EXPECT_TRUE(DeleteObject(a)) << "no longer selected";
    EXPECT_FALSE(DeleteObject(b)) << "still selected";
    // Putting the initial bitmap back is what releases b, which could not be deleted two lines
    // earlier.
    EXPECT_EQ(SelectObject(dc_, initial), b);
    EXPECT_TRUE(DeleteObject(b));

    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old_brush = SelectObject(dc_, brush);
    EXPECT_EQ(old_brush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc_, old_brush), brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetObjectType(GetCurrentObject(dc_, OBJ_FONT)), OBJ_FONT);
}

TEST_F(MemoryDCTest, ABitmapLivesInOneDCAtATime) {
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
    HDC other = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc_, bitmap);
    // Refused with null while dc_ holds the bitmap. The same call succeeds once dc_ has its old
    // bitmap back.
    EXPECT_EQ(SelectObject(other, bitmap), nullptr);
    SelectObject(dc_, old);
    HGDIOBJ other_old = SelectObject(other, bitmap);
    EXPECT_NE(other_old, nullptr) << "free again once deselected";
    // Every new memory DC holds the same default bitmap; putting it back works.
    EXPECT_EQ(SelectObject(other, other_old), bitmap);
    DeleteDC(other);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(MemoryDCTest, CompatibleBitmapsFollowTheSelectedBitmap) {
    HBITMAP mono = CreateCompatibleBitmap(dc_, 8, 8);
    BITMAP info{};
    GetObjectA(mono, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 1) << "a new memory DC holds a one-bit bitmap";
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
    GetObjectA(colour, sizeof(info), &info);
    // Compared with the screen's own depth instead of a fixed number, so the test holds for other
    // display depths.
    EXPECT_EQ(info.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));
    EXPECT_EQ(info.bmWidth, 8);
    HGDIOBJ old = SelectObject(dc_, colour);
    // The same DC gave a one-bit bitmap above; the depth now follows the colour bitmap selected
    // into it.
    HBITMAP like = CreateCompatibleBitmap(dc_, 2, 2);
    GetObjectA(like, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));
    // Takes colour out of the DC so that the loop below can delete it.
    SelectObject(dc_, old);
    for (HBITMAP b : {mono, colour, like})
        DeleteObject(b);
    ReleaseDC(nullptr, screen);
}

TEST_F(MemoryDCTest, StockObjectsAreSharedAndNeverDeleted) {
    for (int index :
         {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
          BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT, DEFAULT_PALETTE}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        EXPECT_EQ(GetStockObject(index), stock);
        // Deleting a stock object reports success but leaves it alive, as the next check confirms.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_NE(GetObjectType(stock), 0u) << "still alive";
    }
    LOGBRUSH brush{};
    EXPECT_EQ(GetObjectA(GetStockObject(LTGRAY_BRUSH), sizeof(brush), &brush),
              static_cast<int>(sizeof(brush)));
    EXPECT_EQ(brush.lbColor, RGB(192, 192, 192));
    EXPECT_EQ(GetObjectA(GetStockObject(NULL_BRUSH), sizeof(brush), &brush),
              static_cast<int>(sizeof(brush)));
    EXPECT_EQ(brush.lbStyle, BS_NULL);
    WORD entries = 0;
    // For a palette, GetObject answers only the number of entries as a WORD, hence 2 bytes.
    EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_PALETTE), sizeof(entries), &entries), 2);
    EXPECT_EQ(entries, 20);
    // An index without a stock object gives null.
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST_F(MemoryDCTest, UnknownHandlesAreRefused) {
    HBRUSH brush = CreateSolidBrush(0);
    ASSERT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush)) << "twice";
    EXPECT_EQ(SelectObject(dc_, brush), nullptr);
    EXPECT_EQ(GetObjectType(brush), 0u);
    // A size of 0 with no buffer is also how a live object is asked for its size, so 0 here means
    // the handle is dead.
    EXPECT_EQ(GetObjectA(brush, 0, nullptr), 0);
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(DeleteDC(gone));
    // Each call has its own failure value: CLR_INVALID where a colour is returned, FALSE or null
    // elsewhere.
    EXPECT_EQ(SetTextColor(gone, 0), CLR_INVALID);
    EXPECT_FALSE(PatBlt(gone, 0, 0, 1, 1, PATCOPY));
    EXPECT_EQ(GetPixel(gone, 0, 0), CLR_INVALID);
    // Null asks for a DC compatible with the screen, but a deleted handle is not treated like
    // null.
    EXPECT_EQ(CreateCompatibleDC(gone), nullptr);
}

TEST_F(MemoryDCTest, SettersAnswerThePreviousValue) {
    EXPECT_EQ(SetTextColor(dc_, RGB(1, 1, 1)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(dc_, RGB(2, 2, 2)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(dc_, TRANSPARENT), OPAQUE);
    // An unknown mode yields 0, which is not a valid mode and so cannot be mistaken for a previous
    // value.
    EXPECT_EQ(SetBkMode(dc_, 7), 0) << "no such mode";
    EXPECT_EQ(SetROP2(dc_, R2_NOT), R2_COPYPEN);
    EXPECT_EQ(SetStretchBltMode(dc_, COLORONCOLOR), BLACKONWHITE);
    POINT old{};
    EXPECT_TRUE(SetWindowOrgEx(dc_, 3, 4, &old));
    // The offset is added to the origin: (3, 4) becomes (4, 5), while old receives the value from
    // before.
    EXPECT_TRUE(OffsetWindowOrgEx(dc_, 1, 1, &old));
    EXPECT_EQ(old.x, 3);
    POINT p{5, 5};
    EXPECT_TRUE(LPtoDP(dc_, &p, 1));
    // The point (5, 5) minus the origin (4, 5) is (1, 0).
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, 0);
}

TEST_F(MemoryDCTest, DibSectionAnswersBothStructures) {
    const gdi_test::DibRecipe recipe = gdi_test::SizedDib(7, 3, 24);
    void* bits = nullptr;
    HBITMAP dib = gdi_test::MakeDib(recipe, &bits);
    // Without a buffer the answer is the size of the larger structure, DIBSECTION; a buffer of
    // BITMAP size gets just that part.
    EXPECT_EQ(GetObjectA(dib, 0, nullptr), static_cast<int>(sizeof(DIBSECTION)));
    BITMAP plain{};
    EXPECT_EQ(GetObjectA(dib, sizeof(plain), &plain), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(plain.bmBits, bits);
    // Seven pixels of 3 bytes are 21 bytes, and rows are padded to a multiple of 4, which gives
    // 24.
    EXPECT_EQ(plain.bmWidthBytes, 24);
    DeleteObject(dib);
}

// The state setters answer the previous value, and their failure value with
// ERROR_INVALID_HANDLE for an unknown handle.
TEST_F(MemoryDCTest, StateSettersAnswerThePreviousValueOrFailOnAnUnknownHandle) {
    // A made-up value that no call has returned as a DC.
    const HDC bogus = reinterpret_cast<HDC>(0x1234);
    const struct {
        const char* call;
        // The lambdas capture nothing, so they convert to this plain function pointer. Each wraps
        // one setter and casts its result to DWORD, so a single table can hold them.
        DWORD (*set)(HDC hdc);  // sets a value other than the default
        DWORD previous;         // the default
        DWORD failure;
    } cases[] = {
        {"SetTextColor", [](HDC h) -> DWORD { return SetTextColor(h, RGB(1, 2, 3)); }, RGB(0, 0, 0),
         CLR_INVALID},
        {"SetBkColor", [](HDC h) -> DWORD { return SetBkColor(h, RGB(1, 2, 3)); },
         RGB(255, 255, 255), CLR_INVALID},
        {"SetBkMode", [](HDC h) -> DWORD { return SetBkMode(h, TRANSPARENT); }, OPAQUE, 0},
        {"SetROP2", [](HDC h) -> DWORD { return SetROP2(h, R2_XORPEN); }, R2_COPYPEN, 0},
        {"SetStretchBltMode", [](HDC h) -> DWORD { return SetStretchBltMode(h, COLORONCOLOR); },
         BLACKONWHITE, 0},
        {"SetPolyFillMode", [](HDC h) -> DWORD { return SetPolyFillMode(h, WINDING); }, ALTERNATE,
         0},
        {"SetTextAlign", [](HDC h) -> DWORD { return SetTextAlign(h, TA_UPDATECP); }, 0, GDI_ERROR},
        {"SetTextCharacterExtra",
         [](HDC h) -> DWORD { return static_cast<DWORD>(SetTextCharacterExtra(h, 3)); }, 0,
         0x80000000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // dc_ is new for this test and each case changes a different setting, so the previous
        // value is still the default.
        EXPECT_EQ(c.set(dc_), c.previous);
        // Clears the error so that ERROR_INVALID_HANDLE can only come from the call on the unknown
        // handle.
        SetLastError(NO_ERROR);
        EXPECT_EQ(c.set(bogus), c.failure);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
}

}  // namespace
