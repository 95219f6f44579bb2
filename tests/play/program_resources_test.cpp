// The game's compiled-in resources: the icon loads from its directory at the
// system size and each of its images at its own size, the button strip has
// its cells with a glyph in every one (each unlike its neighbours), and the
// two table cursors load with their hot spots on their shapes.
#include "play/program_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/icon.h"
#include "platform/kernel/module.h"
#include "platform/startup/headless_start.h"
#include "play/program_resource_set.h"

using namespace pw::play;

namespace {

// All three channels are equal, so the value reads the same whichever order red and blue come in.
constexpr win::COLORREF kButtonFace = 0xC0C0C0;
constexpr win::COLORREF kMaskClear = 0xFFFFFF;

class ProgramResourcesTest : public ::testing::Test {
  protected:
    // The platform has to run before resources can be registered. Clearing first means each test
    // starts with the program's own resources and nothing left over.
    void SetUp() override {
        ASSERT_NE(win::StartHeadless(320, 240), nullptr);
        win::ClearResources();
        RegisterProgramResources();
        module_ = win::GetModuleHandleA(nullptr);
    }
    void TearDown() override {
        win::ClearResources();
        win::PlatformShutdown();
    }

    win::HINSTANCE module_ = nullptr;
};

struct Picture {
    std::vector<win::DWORD> pixels;  // 0xAARRGGBB, transparent where alpha is 0
    win::SIZE size{};
    win::POINT hot{};

    // Any alpha above 0 counts, so half-transparent edge pixels are included.
    int Opaque() const {
        int n = 0;
        for (win::DWORD p : pixels)
            n += (p >> 24) != 0;
        return n;
    }
};

// A function returning a value can't use ASSERT, so a failed read is recorded and the caller goes
// on with whatever was filled in, possibly an empty picture.
Picture PictureOf(win::HICON icon) {
    Picture picture;
    EXPECT_TRUE(win::GetIconArgb(icon, &picture.pixels, &picture.size, &picture.hot));
    return picture;
}

TEST_F(ProgramResourcesTest, IconLoadsAtTheSystemSize) {
    const win::HICON icon = win::LoadIconA(module_, win::MAKEINTRESOURCEA(kProgramIcon));
    ASSERT_NE(icon, nullptr);
    const Picture picture = PictureOf(icon);
    EXPECT_EQ(picture.size.cx, win::kSystemIconSize);
    EXPECT_EQ(picture.size.cy, win::kSystemIconSize);
    // A piece with tabs: much of the square, not all of it.
    const int area = win::kSystemIconSize * win::kSystemIconSize;
    // For a size of 32 the area is 1024: more than 341 and fewer than 921 pixels must be opaque. A
    // blank image and a filled square both fail.
    EXPECT_GT(picture.Opaque(), area / 3);
    EXPECT_LT(picture.Opaque(), area * 9 / 10);
}

// The directory names one image per size; each is an icon of that size.
TEST_F(ProgramResourcesTest, IconDirectoryNamesAnImageOfEverySize) {
    const win::HRSRC group =
        win::FindResourceA(module_, win::MAKEINTRESOURCEA(kProgramIcon), win::RT_GROUP_ICON);
    ASSERT_NE(group, nullptr);
    const auto* data =
        static_cast<const win::BYTE*>(win::LockResource(win::LoadResource(module_, group)));
    win::WORD count = 0;
    // An icon directory is a 6-byte header, with the count at offset 4, followed by 14-byte
    // entries. The fields are copied out with memcpy because they need not be aligned: the first
    // entry's byte size lies at 6 + 8 = 14.
    std::memcpy(&count, data + 4, sizeof count);
    ASSERT_EQ(count, std::size(kProgramIconSizes));
    // The size must match exactly, so the loop below can't read past the data; three entries would
    // make 6 + 42 = 48 bytes.
    ASSERT_EQ(win::SizeofResource(module_, group), 6u + 14u * count);
    for (int i = 0; i < count; ++i) {
        const win::BYTE* entry = data + 6 + 14 * i;
        SCOPED_TRACE(kProgramIconSizes[i]);
        // Width and height are single bytes in the entry.
        EXPECT_EQ(entry[0], kProgramIconSizes[i]);
        EXPECT_EQ(entry[1], kProgramIconSizes[i]);
        win::WORD id = 0;
        // The last two bytes of an entry name the image resource, which is then looked up on its
        // own as RT_ICON.
        std::memcpy(&id, entry + 12, sizeof id);
        const win::HRSRC image =
            win::FindResourceA(module_, win::MAKEINTRESOURCEA(id), win::RT_ICON);
        ASSERT_NE(image, nullptr);
        win::DWORD bytes = 0;
        std::memcpy(&bytes, entry + 8, sizeof bytes);
        EXPECT_EQ(win::SizeofResource(module_, image), bytes);
        const auto* imageData =
            static_cast<const win::BYTE*>(win::LockResource(win::LoadResource(module_, image)));
        // The flag set to TRUE asks for an icon; a cursor's data would begin with its hot spot.
        const win::HICON icon =
            win::CreateIconFromResource(imageData, bytes, win::TRUE, 0x00030000);
        ASSERT_NE(icon, nullptr);
        const Picture picture = PictureOf(icon);
        EXPECT_EQ(picture.size.cx, kProgramIconSizes[i]);
        EXPECT_EQ(picture.size.cy, kProgramIconSizes[i]);
        EXPECT_GT(picture.Opaque(), kProgramIconSizes[i] * kProgramIconSizes[i] / 3);
        // Icons created from raw data belong to the caller, unlike the shared ones LoadIconA
        // returns.
        win::DestroyIcon(icon);
    }
}

// A cell's glyph (its pixels under the mask, the rest must be the button
// face) as one string, for comparing neighbours.
class StripReader {
  public:
    // The bitmap stays selected for the reader's whole life. The destructor puts the old one back
    // before deleting the DC, and the reader must be gone before its owner deletes the strip.
    explicit StripReader(win::HBITMAP strip) : dc_(win::CreateCompatibleDC(nullptr)) {
        old_ = win::SelectObject(dc_, strip);
    }
    ~StripReader() {
        win::SelectObject(dc_, old_);
        win::DeleteDC(dc_);
    }

    // Each pixel as its colour, or as '-' where the mask leaves it clear.
    std::string Cell(int cell, int* drawn) const {
        std::string out;
        *drawn = 0;
        const int left = cell * kProgramStripCellWidth;
        for (int y = 0; y < kProgramStripCellHeight; ++y) {
            for (int x = 0; x < kProgramStripCellWidth; ++x) {
                const win::COLORREF glyph = win::GetPixel(dc_, left + x, y) & 0xFFFFFF;
                // The strip holds two rows of cells: glyphs above, and their masks exactly one
                // cell height below.
                const win::COLORREF mask =
                    win::GetPixel(dc_, left + x, kProgramStripCellHeight + y) & 0xFFFFFF;
                EXPECT_TRUE(mask == 0 || mask == kMaskClear) << x << "," << y;
                if (mask == kMaskClear) {
                    // A clear pixel must already have the button face's colour, so a stray drawn
                    // pixel outside the mask is found.
                    EXPECT_EQ(glyph, kButtonFace) << x << "," << y;
                    out += '-';
                } else {
                    ++*drawn;
                    // The comma keeps neighbouring numbers apart; without it 1 then 23 would read
                    // like 12 then 3.
                    out += std::to_string(glyph) + ',';
                }
            }
        }
        return out;
    }

  private:
    win::HDC dc_;
    win::HGDIOBJ old_;
};

TEST_F(ProgramResourcesTest, StripHasAGlyphInEveryCellUnlikeItsNeighbours) {
    const win::HBITMAP strip = win::LoadBitmapA(module_, win::MAKEINTRESOURCEA(kProgramStrip));
    ASSERT_NE(strip, nullptr);
    win::BITMAP info{};
    ASSERT_NE(win::GetObjectA(strip, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, kProgramStripCellWidth * kProgramStripCells);
    EXPECT_EQ(info.bmHeight, 2 * kProgramStripCellHeight);
    {
        // The block ends the reader's life, and with it the selection, before the strip is
        // deleted.
        const StripReader reader(strip);
        std::string previous;
        for (int cell = 0; cell < kProgramStripCells; ++cell) {
            SCOPED_TRACE(cell);
            int drawn = 0;
            const std::string glyph = reader.Cell(cell, &drawn);
            // On average more than two drawn pixels per row: a cell 16 high needs at least 33.
            EXPECT_GT(drawn, kProgramStripCellHeight * 2);
            // Compares each cell only with the one before it; equal glyphs further apart would
            // pass.
            EXPECT_NE(glyph, previous);
            previous = glyph;
        }
    }
    win::DeleteObject(strip);
}

struct CursorCase {
    int id;
    int hotX;
    int hotY;
};

TEST_F(ProgramResourcesTest, CursorsLoadWithTheirHotSpotsOnTheirShapes) {
    // The expected hot spots, in pixels from the top left corner.
    const CursorCase cases[] = {{kCursorGrab, 9, 7}, {kCursorCoversOthers, 0, 0}};
    std::vector<std::vector<win::DWORD>> shapes;
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.id);
        const win::HCURSOR cursor = win::LoadCursorA(module_, win::MAKEINTRESOURCEA(c.id));
        ASSERT_NE(cursor, nullptr);
        const Picture picture = PictureOf(win::IconFromCursor(cursor));
        EXPECT_EQ(picture.size.cx, win::kSystemIconSize);
        EXPECT_EQ(picture.size.cy, win::kSystemIconSize);
        EXPECT_EQ(picture.hot.x, c.hotX);
        EXPECT_EQ(picture.hot.y, c.hotY);
        // Pixels run row by row, so for a width of 32 the hot spot (9, 7) is entry 7 * 32 + 9 =
        // 233. Its alpha must not be 0, or the cursor would point with an empty spot.
        EXPECT_NE(picture.pixels[picture.hot.y * picture.size.cx + picture.hot.x] >> 24, 0u);
        EXPECT_GT(picture.Opaque(), 100);
        shapes.push_back(picture.pixels);
    }
    EXPECT_NE(shapes[0], shapes[1]);
}

TEST_F(ProgramResourcesTest, RegisteringAgainAfterClearingRestoresThem) {
    win::ClearResources();
    // Shows that clearing really took the cursor away, so the later success can only come from
    // registering again.
    EXPECT_EQ(win::LoadCursorA(module_, win::MAKEINTRESOURCEA(kCursorGrab)), nullptr);
    RegisterProgramResources();
    EXPECT_NE(win::LoadCursorA(module_, win::MAKEINTRESOURCEA(kCursorGrab)), nullptr);
}

// What start-up loads: registered on the way, every one present, the strip
// of the cells' size.
TEST_F(ProgramResourcesTest, ResourceSetLoadsEveryResource) {
    // Undoes the fixture's registration, so the set has to register the resources itself while
    // loading.
    win::ClearResources();
    ProgramResourceSet set;
    set.Load(module_);
    ASSERT_TRUE(set.Complete());
    pw::foundation::Rect strip{};
    set.Strip().GetRect(&strip);
    EXPECT_EQ(strip.width, kProgramStripCellWidth * kProgramStripCells);
    EXPECT_EQ(strip.height, 2 * kProgramStripCellHeight);
    EXPECT_NE(set.GrabCursor(), set.CoversOthersCursor());
}

}  // namespace
