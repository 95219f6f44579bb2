// Off-screen bitmaps: creation, selection into memory contexts, the two
// releases, the growing scratch bitmap, lent contexts and the copies.
#include "graphics/bmp_mem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "../param_names.h"
#include "foundation/error_capture.h"
#include "graphics/bmp_buf.h"
#include "graphics/bmp_copy.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/drawable_window.h"
#include "headless_fixture.h"
#include "platform/gdi/resource.h"
#include "platform/user/message_box.h"

using namespace pw::gfx;

namespace {

using graphics_test::HeadlessFixture;
using graphics_test::PixelAt;

// Exercises bitmaps, the memory contexts they are selected into and the copies between them,
// reading pixels back through the platform. The state under test is the link between a bitmap and
// its context: selecting sets it on both sides, and the tests follow it as bitmaps move, are
// released or borrow a context for one copy. The copy tests start from a blue source with one red
// pixel and a white destination, so counting colours tells what was copied. Message boxes are
// captured where a release should complain or stay quiet.
constexpr win::COLORREF kRed = win::RGB(255, 0, 0);
constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);
constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);

// The platform reports type 0 for a handle that is no longer an object, which makes a deletion
// observable.
bool IsLiveObject(win::HGDIOBJ handle) {
    return win::GetObjectType(handle) != 0;
}

class BmpMemTest : public HeadlessFixture {
  protected:
    // A created bitmap filled with one colour.
    void Fill(BmpMem& bitmap, win::COLORREF colour) {
        // The bitmap must have a context, since the pointer is dereferenced below. With no
        // rectangle given, the fill covers the whole context.
        Brush brush(colour);
        PatFill(*bitmap.Context(), &brush);
    }

    DCScreen screenDC_;
};

TEST_F(BmpMemTest, CreateTakesMissingSizesFromTheReference) {
    const Rect size = MakeRect(0, 0, 40, 30);
    // A 40 x 30 reference differs from the requested sizes, so a size taken from it can be told
    // from one passed in.
    DCMem sized(screenDC_, &size);
    struct Case {
        // Each axis falls back on its own: (0, 7) gives 40 x 7, and (12, 0) gives 12 x 30.
        // Negative values count as missing too.
        int w, h, expectW, expectH;
    } cases[] = {{12, 7, 12, 7}, {0, 7, 40, 7}, {12, 0, 12, 30}, {-1, -1, 40, 30}};
    for (const Case& c : cases) {
        BmpMem bitmap(sized, c.w, c.h);
        EXPECT_EQ(bitmap.Width(), c.expectW);
        EXPECT_EQ(bitmap.Height(), c.expectH);
        ASSERT_TRUE(bitmap.HasDC());
        EXPECT_EQ(bitmap.Context()->SelectedBitmap(), &bitmap);
        EXPECT_EQ(bitmap.Context()->Width(), c.expectW);
        EXPECT_EQ(bitmap.Flags() & BmpMem::kOwned, BmpMem::kOwned);
        EXPECT_EQ(bitmap.ObjKind(), GdiObj::kBitmap);
    }
}

TEST_F(BmpMemTest, MonochromeModeMakesOneBitPerPixel) {
    BmpMem mono(screenDC_, 10, 10, BmpMem::kMonochrome);
    BmpMem colour(screenDC_, 10, 10);
    win::BITMAP info{};
    ASSERT_NE(win::GetObjectA(mono.Handle(), sizeof(info), &info), 0);
    EXPECT_EQ(info.bmBitsPixel, 1);
    ASSERT_NE(win::GetObjectA(colour.Handle(), sizeof(info), &info), 0);
    // The ordinary bitmap follows the screen's 32 bits, which shows that the single bit above
    // comes from the mode and not from the display.
    EXPECT_EQ(info.bmBitsPixel, 32);
}

TEST_F(BmpMemTest, SelectionKeepsTheBitmapTheContextFirstHeld) {
    DCMem memory(screenDC_);
    // A new memory context already holds a bitmap of the platform's own. It has to be put back in
    // the end, so the context must remember it across several selections.
    const win::HGDIOBJ original = win::GetCurrentObject(memory.Handle(), win::OBJ_BITMAP);
    BmpMem a;
    BmpMem b;
    a.Adopt(win::CreateCompatibleBitmap(screenDC_.Handle(), 5, 5));
    b.Adopt(win::CreateCompatibleBitmap(screenDC_.Handle(), 8, 6));
    memory.Select(&a);
    memory.Select(&a);  // the same bitmap again changes nothing
    // Had the second Select recorded the current bitmap again, this would now be a's handle and
    // the final restore would put a back instead of the original.
    EXPECT_EQ(memory.InitialBitmap(), original);
    memory.Select(&b);
    // Selecting b cuts a's link as well, and the context takes over b's size.
    EXPECT_EQ(a.Context(), nullptr);
    EXPECT_EQ(b.Context(), &memory);
    EXPECT_EQ(memory.InitialBitmap(), original);
    EXPECT_EQ(memory.Width(), 8);
    EXPECT_EQ(memory.Height(), 6);
    memory.Select(nullptr);
    EXPECT_EQ(b.Context(), nullptr);
    // Once the first bitmap is back, the context forgets it, so the next selection records it
    // afresh.
    EXPECT_EQ(memory.InitialBitmap(), nullptr);
    EXPECT_EQ(win::GetCurrentObject(memory.Handle(), win::OBJ_BITMAP), original);
    // Adopted handles are not owned, so the test deletes them, and does so after deselecting,
    // because a bitmap must not be deleted while a context holds it.
    win::DeleteObject(a.Handle());
    win::DeleteObject(b.Handle());
}

TEST_F(BmpMemTest, SelectRawUnlinksTheSelectedBitmap) {
    DCMem memory(screenDC_);
    BmpMem a;
    a.Adopt(win::CreateCompatibleBitmap(screenDC_.Handle(), 5, 5));
    memory.Select(&a);
    win::HBITMAP raw = win::CreateCompatibleBitmap(screenDC_.Handle(), 3, 3);
    // The return value is the handle that was selected before, here a's, although it had been
    // selected through its object.
    EXPECT_EQ(memory.SelectRaw(raw), a.Handle());
    EXPECT_EQ(a.Context(), nullptr);
    EXPECT_EQ(memory.SelectedBitmap(), nullptr);
    memory.Select(&a);  // not taken as "already selected"
    // If the context still took a for its selected bitmap, the Select above would have been
    // skipped and raw would be current here.
    EXPECT_EQ(win::GetCurrentObject(memory.Handle(), win::OBJ_BITMAP), a.Handle());
    memory.Select(nullptr);
    win::DeleteObject(raw);
    win::DeleteObject(a.Handle());
}

TEST_F(BmpMemTest, ABitmapSelectedElsewhereLeavesItsFormerContext) {
    // Declared outside the block because the report comes from the destructor of the bitmap inside
    // it.
    ErrorCapture boxes;
    {
        BmpMem created(screenDC_, 6, 6);
        DCMem* own = created.Context();
        {
            // Constructing a context on the bitmap moves it there: the bitmap now points to the
            // new context, and its own one is left with no selection.
            DCMem other(screenDC_, &created);
            EXPECT_EQ(created.Context(), &other);
            EXPECT_EQ(own->SelectedBitmap(), nullptr);
        }
        // The end of the second context clears the bitmap's link but does not give the bitmap back
        // to its own context, so the release finds none.
        EXPECT_EQ(created.Context(), nullptr);
    }  // the checking release reports the missing context, and deletes the own one
    EXPECT_EQ(boxes.OnlyText(), "~BmpMem !DCMemSelected");
}

TEST_F(BmpMemTest, ReleasingACreatedBitmapDeletesHandleAndContext) {
    BmpMem bitmap(screenDC_, 10, 10);
    // Both handles are copied first, because the release sets the members to null and the deletion
    // could not be checked afterwards.
    const win::HBITMAP handle = bitmap.Handle();
    const win::HDC context = bitmap.Context()->Handle();
    ErrorCapture boxes;
    bitmap.ReleaseChecked();
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(bitmap.Handle(), nullptr);
    EXPECT_EQ(bitmap.Context(), nullptr);
    EXPECT_FALSE(IsLiveObject(handle));
    EXPECT_FALSE(IsLiveObject(reinterpret_cast<win::HGDIOBJ>(context)));
}

TEST_F(BmpMemTest, CheckingReleaseWithoutContextReportsAndStillDeletes) {
    ErrorCapture boxes;
    win::HBITMAP handle = nullptr;
    {
        BmpMem bitmap(screenDC_, 10, 10);
        handle = bitmap.Handle();
        // The context still exists but no longer holds the bitmap. That is enough for the checking
        // release to report, while the bitmap handle is deleted all the same.
        bitmap.Context()->Select(nullptr);
    }
    EXPECT_EQ(boxes.OnlyText(), "~BmpMem !DCMemSelected");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_EQ(boxes.Boxes()[0].type, win::MB_OK | win::MB_ICONHAND | win::MB_TASKMODAL);
    EXPECT_FALSE(IsLiveObject(handle));
}

TEST_F(BmpMemTest, AdoptedHandlesAreLeftAloneUnlessLoaded) {
    win::HBITMAP handle = win::CreateCompatibleBitmap(screenDC_.Handle(), 9, 4);
    {
        BmpMem adopted;
        // Negative values mean "not given": y becomes 0 and the width is read from the bitmap as
        // 9. The explicit height of 3 wins over the real 4.
        adopted.Adopt(handle, 2, -1, -1, 3);
        EXPECT_EQ(adopted.X(), 2);
        EXPECT_EQ(adopted.Y(), 0);
        EXPECT_EQ(adopted.Width(), 9);
        EXPECT_EQ(adopted.Height(), 3);
        EXPECT_EQ(adopted.Flags() & BmpMem::kOwned, 0);
        EXPECT_EQ(adopted.Context(), nullptr);
    }
    // The destructor has run by now, and the handle survives because adoption does not set the
    // owned flag.
    EXPECT_TRUE(IsLiveObject(handle));
    win::DeleteObject(handle);
}

TEST_F(BmpMemTest, AttachedSectionsBehaveLikeCreatedBitmaps) {
    win::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 10;
    // A positive height makes the rows bottom-up, which the pixel check below relies on.
    info.bmiHeader.biHeight = 10;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    win::HBITMAP section =
        win::CreateDIBSection(nullptr, &info, win::DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    ErrorCapture boxes;
    {
        BmpMem surface;
        // Attach, unlike Adopt, takes ownership and provides a context, so the handle is gone once
        // the surface is destroyed and no box appears.
        surface.Attach(screenDC_, section);
        EXPECT_EQ(surface.Flags() & BmpMem::kOwned, BmpMem::kOwned);
        ASSERT_TRUE(surface.HasDC());
        EXPECT_EQ(surface.Width(), 10);
        win::SetPixel(surface.Context()->Handle(), 0, 9, kRed);
        // Row 9 of 10 is the bottom line and so the first in memory. The section stores red in
        // bits 16 to 23, whereas a COLORREF has it in the low byte.
        EXPECT_EQ(static_cast<std::uint32_t*>(bits)[0], 0xFF0000u);  // bottom-up rows
    }
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_FALSE(IsLiveObject(section));
}

// A 2 x 2 packed DIB, top row red and blue, bottom row white.
std::vector<std::uint8_t> TwoByTwoDib() {
    win::BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = 2;
    header.biHeight = 2;  // bottom-up
    header.biPlanes = 1;
    header.biBitCount = 32;
    // Bottom row first: two white pixels, then red and blue as the top row. Each value reads
    // 0xRRGGBB.
    const std::uint32_t pixels[4] = {0xFFFFFF, 0xFFFFFF, 0xFF0000, 0x0000FF};
    std::vector<std::uint8_t> data(sizeof(header) + sizeof(pixels));
    std::memcpy(data.data(), &header, sizeof(header));
    std::memcpy(data.data() + sizeof(header), pixels, sizeof(pixels));
    return data;
}

TEST_F(BmpMemTest, LoadedBitmapsCopyThroughALentContextAndOwnTheirHandle) {
    static const std::vector<std::uint8_t> dib = TwoByTwoDib();
    ASSERT_TRUE(win::RegisterResource(win::RT_BITMAP, win::MAKEINTRESOURCEA(101), dib.data(),
                                      static_cast<win::DWORD>(dib.size())));
    BmpMem dest(screenDC_, 10, 10);
    Fill(dest, kWhite);
    win::HBITMAP handle = nullptr;
    {
        BmpMem loaded;
        loaded.Load(nullptr, 101);
        handle = loaded.Handle();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(loaded.Width(), 2);
        EXPECT_EQ(loaded.Height(), 2);
        EXPECT_EQ(loaded.Flags() & BmpMem::kOwned, BmpMem::kOwned);
        // The loaded bitmap has no context of its own, so the copy lends it one. Afterwards both
        // the link and the lent flag must be cleared again.
        Copy(*dest.Context(), 3, 4, loaded);
        EXPECT_EQ(loaded.Context(), nullptr);
        EXPECT_EQ(loaded.Flags() & BmpMem::kLentDC, 0);
    }
    // Loading, unlike adopting, makes the bitmap the owner, so the end of the block deleted the
    // handle.
    EXPECT_FALSE(IsLiveObject(handle));
    const win::HDC d = dest.Context()->Handle();
    EXPECT_EQ(PixelAt(d, 3, 4), kRed);
    EXPECT_EQ(PixelAt(d, 4, 4), kBlue);
    EXPECT_EQ(PixelAt(d, 3, 5), kWhite);
    // The column left of the target position is untouched, so the copy began exactly at x = 3.
    EXPECT_EQ(PixelAt(d, 2, 4), kWhite);
    win::ClearResources();
}

TEST_F(BmpMemTest, EnsureSizeOnlyGrows) {
    BmpMem scratch(screenDC_, 200, 40);
    // Each axis keeps the larger value: 200 x 40 asked for 100 x 50 becomes 200 x 50.
    DCMem* context = scratch.EnsureSize(100, 50);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(scratch.Width(), 200);
    EXPECT_EQ(scratch.Height(), 50);
    const win::HBITMAP grown = scratch.Handle();
    // The origin is moved on purpose: the next request, 150 x 30, fits into 200 x 50 and keeps the
    // bitmap, yet must still reset the origin to (0, 0).
    win::SetWindowOrgEx(context->Handle(), 5, 5, nullptr);
    EXPECT_EQ(scratch.EnsureSize(150, 30), context);
    EXPECT_EQ(scratch.Handle(), grown);
    win::POINT origin{-1, -1};
    win::GetWindowOrgEx(context->Handle(), &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);

    // A bitmap that was never created gets its handle and context here, in exactly the requested
    // size.
    BmpMem empty;
    ASSERT_NE(empty.EnsureSize(30, 20), nullptr);
    EXPECT_EQ(empty.Width(), 30);
    EXPECT_EQ(empty.Height(), 20);
}

TEST_F(BmpMemTest, GetRectIncludesTheOrigin) {
    BmpMem bitmap(screenDC_, 10, 8);
    bitmap.SetOrigin(3, 2);
    Rect mine{};
    EXPECT_EQ(bitmap.GetRect(&mine), &mine);
    // The four numbers are left, top, width and height, so moving the origin leaves the 10 x 8
    // size as it is.
    EXPECT_EQ(mine, MakeRect(3, 2, 10, 8));
    EXPECT_EQ(*bitmap.GetRect(), MakeRect(3, 2, 10, 8));
}

class CopyTest : public BmpMemTest {
  protected:
    void SetUp() override {
        // The base set-up has to come first, since the bitmaps below are created against its
        // screen.
        BmpMemTest::SetUp();
        source_.Create(screenDC_, 10, 10);
        dest_.Create(screenDC_, 10, 10);
        Fill(source_, kBlue);
        Fill(dest_, kWhite);
        // One red pixel in the top left corner marks the source, so that a copy from the wrong
        // place shows up in the counts.
        win::SetPixel(Src(), 0, 0, kRed);
    }
    win::HDC Src() { return source_.Context()->Handle(); }
    win::HDC Dst() { return dest_.Context()->Handle(); }
    // Counts over the whole 10 x 10 destination, so the counts of the colours present add up to
    // 100.
    int CountOf(win::COLORREF colour) {
        int count = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x)
                count += PixelAt(Dst(), x, y) == colour ? 1 : 0;
        }
        return count;
    }

    BmpMem source_;
    BmpMem dest_;
};

TEST_F(CopyTest, CopyUsesTheSourceOriginAndRectangle) {
    source_.SetOrigin(1, 1);
    const Rect part = MakeRect(0, 0, 2, 2);
    // An explicit rectangle is taken as it stands, without the origin added: 2 x 2 from (0, 0)
    // brings the red pixel and three blue ones.
    Copy(*dest_.Context(), 5, 5, source_, &part);
    EXPECT_EQ(PixelAt(Dst(), 5, 5), kRed);
    EXPECT_EQ(CountOf(kBlue), 3);
    Fill(dest_, kWhite);
    Copy(*dest_.Context(), 0, 0, source_);  // GetRect: from (1, 1), 10 x 10
    EXPECT_EQ(PixelAt(Dst(), 0, 0), kBlue);
    // The red pixel at (0, 0) lies outside a copy that starts at (1, 1).
    EXPECT_EQ(CountOf(kRed), 0);
}

TEST_F(CopyTest, StretchCopiesScaleBetweenRectangles) {
    const Rect corner = MakeRect(0, 0, 1, 1);
    // Without a target rectangle the whole destination is filled, so the single red pixel spreads
    // over all 100.
    StretchCopy(*dest_.Context(), nullptr, source_, &corner);
    EXPECT_EQ(CountOf(kRed), 100);

    Fill(dest_, kWhite);
    const Rect half = MakeRect(0, 0, 5, 5);
    StretchCopyDC(*dest_.Context(), half, *source_.Context(), &corner);
    EXPECT_EQ(CountOf(kRed), 25);
    // This mode drops surplus lines instead of combining them, so shrinking does not produce mixed
    // colours. The copy leaves it set on the destination.
    EXPECT_EQ(win::GetStretchBltMode(Dst()), win::COLORONCOLOR);

    Fill(dest_, kWhite);
    BmpMem adopted;
    adopted.Adopt(win::CreateCompatibleBitmap(screenDC_.Handle(), 2, 2));
    StretchCopyDC(*dest_.Context(), half, adopted);
    // The 2 x 2 bitmap contains no white, so the 25 pixels it was stretched over are missing from
    // the 100.
    EXPECT_EQ(CountOf(kWhite), 75);
    EXPECT_EQ(adopted.Context(), nullptr);
    win::DeleteObject(adopted.Handle());
}

TEST_F(CopyTest, RawAndContextCopies) {
    win::HBITMAP raw = win::CreateCompatibleBitmap(screenDC_.Handle(), 4, 4);
    {
        // This context ends with the block, before CopyRaw needs the bitmap, because a bitmap can
        // be selected into just one context at a time.
        DCMem paint(screenDC_, raw);
        Brush red(kRed);
        const Rect all = MakeRect(0, 0, 4, 4);
        PatFill(paint, &red, &all);
    }
    // The 3 x 3 part lands on (6, 6) to (8, 8), giving nine red pixels and leaving (5, 5) white.
    CopyRaw(*dest_.Context(), 6, 6, raw, MakeRect(1, 1, 3, 3));
    EXPECT_EQ(CountOf(kRed), 9);
    EXPECT_EQ(PixelAt(Dst(), 5, 5), kWhite);
    win::DeleteObject(raw);

    CopyDC(*dest_.Context(), 0, 0, *source_.Context());
    // The context copy takes the full source area: 99 blue pixels and the red one, covering what
    // CopyRaw drew.
    EXPECT_EQ(CountOf(kBlue), 99);
}

TEST_F(CopyTest, PatFillSelectsTheBrushOnlyForTheFill) {
    Brush red(kRed);
    const Rect strip = MakeRect(0, 2, 10, 3);
    DC& dc = *dest_.Context();
    PatFill(dc, &red, &strip);
    EXPECT_EQ(CountOf(kRed), 30);
    // Both sides of the brush link are cleared after the fill, so the brush can be destroyed
    // without a context still holding it.
    EXPECT_EQ(dc.CurrentBrush(), nullptr);
    EXPECT_EQ(red.Context(), nullptr);
    PatFill(dc, nullptr, &strip, win::DSTINVERT);
    // Inverting the destination needs no brush: red (255, 0, 0) turns into (0, 255, 255) over the
    // same 30 pixels.
    EXPECT_EQ(CountOf(win::RGB(0, 255, 255)), 30);
}

// A window that paints a red pixel at (40, 30) of its own coordinates.
class PaintingWindow : public DrawableWindow {
  public:
    win::HWND SystemWindow() const override { return nullptr; }
    void MarkHasPalette() override {}
    bool HasPalette() const override { return false; }
    // Records the paint rectangle and the surface origin while painting, because the caller
    // restores the origin before a test could look at it. The surface may be null.
    void PaintInto(DC& dc, BmpBuf* surface) override {
        seenRect = dc.PaintRect();
        if (surface != nullptr) seenOrigin = MakeRect(surface->Bmp().X(), surface->Bmp().Y(), 0, 0);
        win::SetPixel(dc.Handle(), 40, 30, kRed);
    }
    bool PaletteRealize() override { return false; }
    void PaletteGone(Pal&) override {}

    Rect seenRect{};
    Rect seenOrigin{};
};

TEST_F(BmpMemTest, PaintWindowIntoShiftsTheWindowOntoTheBitmap) {
    BmpMem target(screenDC_, 100, 80);
    Fill(target, kWhite);
    PaintingWindow window;
    // The window part at (40, 30) is mapped to the bitmap's corner, so the pixel painted at (40,
    // 30) must arrive at (0, 0).
    target.Context()->PaintWindowInto(window, MakeRect(40, 30, 100, 80), nullptr);
    EXPECT_EQ(window.seenRect, MakeRect(40, 30, 100, 80));
    const win::HDC d = target.Context()->Handle();
    EXPECT_EQ(PixelAt(d, 0, 0), kRed);
    EXPECT_EQ(PixelAt(d, 1, 0), kWhite);
    // Starting from (-1, -1) keeps a failed query from passing as an origin of (0, 0).
    win::POINT origin{-1, -1};
    win::GetWindowOrgEx(d, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

TEST_F(BmpMemTest, PaintWindowIntoMovesTheSurfaceOriginForThePaint) {
    std::unique_ptr<BmpBuf> surface = NewBmpBuf(screenDC_, 100, 80);
    ASSERT_TRUE(surface->IsComplete());
    surface->Clear(BmpBuf::kWhite);
    PaintingWindow window;
    surface->Context()->PaintWindowInto(window, MakeRect(40, 30, 100, 80), surface.get());
    // During the paint the surface origin is the negated window offset, so that (40, 30) plus
    // (-40, -30) gives surface pixel (0, 0). It is back at 0 afterwards.
    EXPECT_EQ(window.seenOrigin, MakeRect(-40, -30, 0, 0));
    EXPECT_EQ(surface->Bmp().X(), 0);
    EXPECT_EQ(surface->Bmp().Y(), 0);
    EXPECT_EQ(PixelAt(surface->Context()->Handle(), 0, 0), kRed);
}

// A program window wrapping a system window, for the constructors that take one.
class WrappedWindow : public PaintingWindow {
  public:
    // Keeps the handle without owning it; the destructor does not destroy the system window.
    explicit WrappedWindow(win::HWND hwnd) : hwnd_(hwnd) {}
    win::HWND SystemWindow() const override { return hwnd_; }

  private:
    win::HWND hwnd_;
};

TEST_F(BmpMemTest, WindowObjectsServeAsReference) {
    WrappedWindow window(MakeWindow(0, 0, 64, 48));
    DC dc(&window);
    EXPECT_EQ(dc.Window(), window.SystemWindow());
    EXPECT_EQ(dc.Width(), 64);
    // A context obtained from a window must be released to it rather than deleted, and the state
    // records which applies.
    EXPECT_EQ(dc.State(), DC::kReleaseDC);
    // The missing width comes from the 64 x 48 window, while the given height of 20 is kept.
    BmpMem bitmap(&window, 0, 20);
    EXPECT_EQ(bitmap.Width(), 64);
    EXPECT_EQ(bitmap.Height(), 20);
    EXPECT_TRUE(bitmap.HasDC());
    // The typed null pointer picks the window constructor, which must yield an empty context
    // instead of failing.
    const DrawableWindow* none = nullptr;
    DC nothing(none);
    EXPECT_EQ(nothing.Handle(), nullptr);
}

// Created bitmaps and copies on every display: direct colour, the palette
// display and the 16-colour display.
class DepthCopyTest : public HeadlessFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(DepthCopyTest, CreatedBitmapsKeepPureColoursThroughCopies) {
    DCScreen screen;
    BmpMem source(screen, 10, 10);
    BmpMem dest(screen, 10, 10);
    ASSERT_TRUE(source.HasDC());
    ASSERT_TRUE(dest.HasDC());
    win::BITMAP info{};
    win::GetObjectA(source.Handle(), sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, GetParam());
    Brush red(kRed);
    Brush blue(kBlue);
    PatFill(*source.Context(), &red);
    const Rect corner = MakeRect(0, 0, 1, 1);
    PatFill(*source.Context(), &blue, &corner);
    PatFill(*dest.Context(), nullptr, nullptr, win::WHITENESS);
    // The 3 x 2 part put at (7, 8) ends exactly on the last pixel, (9, 9): blue in its first
    // pixel, red in the rest.
    const Rect part = MakeRect(0, 0, 3, 2);
    Copy(*dest.Context(), 7, 8, source, &part);
    // A 16-bit display keeps the top 5 bits of red and blue.
    auto top = [](win::COLORREF c) { return c & 0xF8F8F8; };
    const win::HDC d = dest.Context()->Handle();
    EXPECT_EQ(top(PixelAt(d, 7, 8)), top(kBlue));
    EXPECT_EQ(top(PixelAt(d, 9, 9)), top(kRed));
    EXPECT_EQ(top(PixelAt(d, 6, 8)), top(kWhite));
    // Copying on to the screen checks the same pixel on the display itself, not just in a memory
    // context.
    Copy(screen, 0, 0, dest);
    EXPECT_EQ(top(screen_->ScreenPixel(7, 8)), top(kBlue));
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthCopyTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

}  // namespace
