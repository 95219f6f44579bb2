// The table background: tinted textures, gradients and plain colours, painted
// in a phase that depends only on the position, on every display depth and in
// both surface modes.
#include "play/table_background.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../graphics/jpeg_fixture.h"
#include "foundation/error_capture.h"
#include "graphics/bevel.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/dib.h"
#include "graphics/fills.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"
#include "stub_table.h"

using namespace pw::play;

namespace {

namespace fs = std::filesystem;

// The window lies away from the screen's origin so that a phase that ignored its position would
// show. The texture does not divide the window evenly either: 200 = 5 * 37 + 15 and 150 = 6 * 23 +
// 12.
constexpr int kWindowX = 13;
constexpr int kWindowY = 7;
constexpr int kWidth = 200;
constexpr int kHeight = 150;
constexpr int kTextureWidth = 37;
constexpr int kTextureHeight = 23;
constexpr win::COLORREF kNone = kNoColour;

// A table whose preview frame a test can switch on. The area is filled in either way; the return
// value says whether to frame it.
class TestTable : public play_test::StubTable {
  public:
    bool FramedPreviewArea(Rect& area) const override {
        area = preview;
        return framesPreview;
    }

    bool framesPreview = false;
    // Flush with the top-right corner of the canvas: 150 + 50 = 200.
    Rect preview{150, 0, 50, 40};
};

// One display to test on: its bits per pixel, and whether surfaces use direct pixels or the
// device-dependent mode.
struct Display {
    int depth;
    bool direct;
};

// Gives names such as "32Direct" and "16DeviceDependent". GoogleTest accepts only letters, digits
// and underscores here.
std::string DisplayName(const ::testing::TestParamInfo<Display>& info) {
    return std::to_string(info.param.depth) + (info.param.direct ? "Direct" : "DeviceDependent");
}

class TableBackgroundTest : public ::testing::TestWithParam<Display> {
  protected:
    void SetUp() override { Start(GetParam()); }
    void TearDown() override {
        // The message is evaluated only when the check fails, so front() is not reached while the
        // list of boxes is empty.
        EXPECT_EQ(errors_.Count(), 0) << errors_.Boxes().front().text;
        // The background goes first, so that a tile it still holds is freed while the standard
        // objects and the platform exist. The pixel format is global and is reset to keep one
        // display's mode out of the next test.
        background_.reset();
        StandardObjects::Release();
        gPixelFormat = PixelFormat{};
        win::PlatformShutdown();
        fs::remove_all(folder_);
    }

    void Start(const Display& display) {
        ASSERT_NE(win::StartHeadless(320, 240, display.depth), nullptr);
        GraphicsInit();
        // The override has to follow GraphicsInit, which sets up the graphics state for the
        // display; the assertion below confirms the mode the test will run in.
        if (!display.direct) gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
        ASSERT_EQ(DirectMode(), display.direct);
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = win::DefWindowProcA;
        wc.lpszClassName = "TableBackgroundTest";
        win::RegisterClassA(&wc);
        // A popup without a border or caption, so the client area is the full kWidth by kHeight
        // and starts at (kWindowX, kWindowY) on the screen.
        table_.window = win::CreateWindowExA(0, "TableBackgroundTest", "",
                                             win::WS_POPUP | win::WS_VISIBLE, kWindowX, kWindowY,
                                             kWidth, kHeight, nullptr, nullptr, nullptr, nullptr);
        win::PumpMessages();
        table_.depth = display.depth;
        std::string pattern = (fs::path(::testing::TempDir()) / "tableXXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        background_ = std::make_unique<TableBackground>();
        background_->SetTextureFolder(folder_.c_str());
        background_->SetWindow(&table_);
    }

    void WriteTexture(const char* name) {
        picture_test::JpegRecipe recipe;
        recipe.width = kTextureWidth;
        recipe.height = kTextureHeight;
        // Red follows the column and green the row, and neither wraps: 36 * 7 = 252 and 22 * 11 =
        // 242. Blue alternates like a chessboard, so a shift by a single texel changes the colour.
        recipe.pixel = [](int x, int y) {
            return picture_test::Rgb{static_cast<std::uint8_t>(x * 7),
                                     static_cast<std::uint8_t>(y * 11),
                                     static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0)};
        };
        const picture_test::Bytes jpeg = picture_test::EncodeJpeg(recipe);
        std::ofstream out(folder_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(jpeg.data()),
                  static_cast<std::streamsize>(jpeg.size()));
        ASSERT_TRUE(out.good()) << name;
    }

    std::unique_ptr<BmpBuf> Canvas() {
        DCScreen screen;
        std::unique_ptr<BmpBuf> canvas = NewBmpBuf(screen, kWidth, kHeight);
        EXPECT_TRUE(canvas->IsComplete());
        return canvas;
    }

    // The background painted over each of the rectangles in turn.
    std::unique_ptr<BmpBuf> Paint(std::initializer_list<Rect> parts) {
        // All parts go onto the same canvas, so where they overlap the later one paints over the
        // earlier.
        std::unique_ptr<BmpBuf> canvas = Canvas();
        for (const Rect& part : parts)
            background_->PaintTableBackground(*canvas->Context(), table_, &part);
        return canvas;
    }

    std::unique_ptr<BmpBuf> PaintWhole() { return Paint({Rect{0, 0, kWidth, kHeight}}); }

    // The colour as a surface of the display stores it.
    static win::COLORREF PackedRoundTrip(win::COLORREF colour) {
        // A 16-bit surface cannot hold every 24-bit colour. Sending the expected colour through a
        // one-pixel surface of the same display gives it the same loss as the painted pixels.
        DCScreen screen;
        std::unique_ptr<BmpBuf> pixel = NewBmpBuf(screen, 1, 1);
        win::SetPixelV(pixel->Context()->Handle(), 0, 0, colour);
        return At(*pixel, 0, 0);
    }

    // Keeps the 24 colour bits only, so results can be compared with plain colour constants.
    static win::COLORREF At(const BmpBuf& canvas, int x, int y) {
        return win::GetPixel(canvas.Context()->Handle(), x, y) & 0x00FFFFFF;
    }

    // The first pixel where the two differ, or "same".
    static std::string Difference(const BmpBuf& a, const BmpBuf& b) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (At(a, x, y) != At(b, x, y)) {
                    char where[32];
                    std::snprintf(where, sizeof where, "(%d, %d)", x, y);
                    return where;
                }
            }
        }
        return "same";
    }

    // Paints the background once in one go and once in two parts for each split, and expects equal
    // pixels. This holds only if the phase comes from the position in the window and not from the
    // corner of the clip.
    void ExpectSplitsMatchWhole() {
        std::unique_ptr<BmpBuf> whole = PaintWhole();
        // The cuts at 51 and 41 fall inside a texture tile (51 = 37 + 14, 41 = 23 + 18) and inside
        // the 8-pixel tile and 4-row band of a 16-bit gradient. The third pair overlaps: a corner
        // first, then everything over it.
        const Rect splits[][2] = {
            {{0, 0, 100, kHeight}, {100, 0, 100, kHeight}},
            {{0, 0, kWidth, 75}, {0, 75, kWidth, 75}},
            {{0, 0, 51, 41}, {0, 0, kWidth, kHeight}},
            {{0, 0, 51, kHeight}, {51, 0, kWidth - 51, kHeight}},
            {{0, 0, kWidth, 41}, {0, 41, kWidth, kHeight - 41}},
        };
        for (const auto& split : splits) {
            std::unique_ptr<BmpBuf> parts = Paint({split[0], split[1]});
            EXPECT_EQ(Difference(*whole, *parts), "same")
                << split[0].width << "x" << split[0].height;
        }
    }

    TestTable table_;
    fs::path folder_;
    std::unique_ptr<TableBackground> background_;
    // Created with the fixture, before SetUp runs, so message boxes raised during the start are
    // counted too.
    ErrorCapture errors_;
};

using TextureDisplays = TableBackgroundTest;

// Textures and gradients are drawn on displays of 16 bits and more.
INSTANTIATE_TEST_SUITE_P(Deep, TextureDisplays,
                         ::testing::Values(Display{32, true}, Display{32, false}, Display{16, true},
                                           Display{16, false}),
                         DisplayName);

TEST_P(TextureDisplays, TextureIsTiledInThePhaseOfTheScreenPosition) {
    WriteTexture("tex_0.jpg");
    background_->SetBackground(0x2040C0, 0x10F0F0);
    SetTexture(*background_, "tex_0.jpg", false);
    ASSERT_NE(background_->Tile(), nullptr);
    EXPECT_EQ(background_->Tile()->Width(), kTextureWidth);
    EXPECT_EQ(background_->Flags() & (TableBackground::kStretchedStrip | TableBackground::kRebuild),
              0u);

    std::unique_ptr<BmpBuf> whole = PaintWhole();
    const BmpBuf& tile = *background_->Tile();
    const int offset = TableBackground::kInitialTileOffset;
    // The steps share no factor with the tile size, and 50 rows and 40 columns are sampled, so
    // each of the 23 rows and 37 columns of the tile is checked at least once.
    for (int y = 0; y < kHeight; y += 3) {
        for (int x = 0; x < kWidth; x += 5) {
            // The phase counts from the screen, so the window's position is added to the pixel's.
            // Pixels 37 columns apart show the same texel.
            const int tx = (offset + kWindowX + x) % kTextureWidth;
            const int ty = (offset + kWindowY + y) % kTextureHeight;
            ASSERT_EQ(At(*whole, x, y), At(tile, tx, ty)) << x << ", " << y;
        }
    }
    // Painting must leave the offset as it was, or the next repaint of a part would not line up.
    EXPECT_EQ(background_->TileOffsetX(), offset);
}

TEST_P(TextureDisplays, TexturePaintedInPartsGivesTheWholePicture) {
    WriteTexture("tex_0.jpg");
    background_->SetBackground(0x2040C0, 0x10F0F0);
    SetTexture(*background_, "tex_0.jpg", false);
    ExpectSplitsMatchWhole();
}

TEST_P(TextureDisplays, GradientPaintedInPartsGivesTheWholePicture) {
    background_->SetBackground(0x000080, 0xF0C000);
    ExpectSplitsMatchWhole();
    // A gradient starts at the top of the window, so its strip has no offset, unlike a texture.
    EXPECT_EQ(background_->TileOffsetX(), 0);
    EXPECT_EQ(background_->TileOffsetY(), 0);
}

TEST_P(TextureDisplays, WithoutAClipTheWholeContextIsPaintedUpToTheClientArea) {
    background_->SetBackground(0x000080, 0xF0C000);
    std::unique_ptr<BmpBuf> whole = PaintWhole();
    DCScreen screen;
    std::unique_ptr<BmpBuf> wider = NewBmpBuf(screen, kWidth + 20, kHeight + 10);
    ASSERT_TRUE(wider->IsComplete());
    // A marker colour that must survive outside the client area. The samples reach that margin at
    // x = 207 and 216 and at y = 154.
    FillColour(*wider->Context(), 0x123456);
    background_->PaintTableBackground(*wider->Context(), table_, nullptr);
    for (int y = 0; y < kHeight + 10; y += 7) {
        for (int x = 0; x < kWidth + 20; x += 9) {
            const bool inside = x < kWidth && y < kHeight;
            ASSERT_EQ(At(*wider, x, y), inside ? At(*whole, x, y) : PackedRoundTrip(0x123456))
                << x << ", " << y;
        }
    }
}

TEST_P(TextureDisplays, GradientRunsDownInBandsOfTheStrip) {
    background_->SetBackground(0x000080, 0xF0C000);
    std::unique_ptr<BmpBuf> whole = PaintWhole();
    // On 32 bits the strip is one pixel wide, stretched across the window, with a colour for each
    // row. On 16 bits it is 8 pixels wide, tiled, and changes only every 4 rows.
    const bool deep = GetParam().depth > 23;
    ASSERT_NE(background_->Tile(), nullptr);
    EXPECT_EQ(background_->Tile()->Width(), deep ? 1 : 8);
    EXPECT_EQ(background_->Tile()->Height(), kHeight);
    EXPECT_EQ((background_->Flags() & TableBackground::kStretchedStrip) != 0, deep);
    const int band = deep ? 1 : 4;
    for (int y = 0; y < kHeight; ++y) {
        // First row of the band that holds y: row 6 belongs to the band starting at 4 on 16 bits,
        // and to its own band on 32 bits.
        const int bandStart = y / band * band;
        const win::COLORREF expected = GradientRowColour(0x000080, 0xF0C000, bandStart, kHeight);
        for (int x : {0, 7, 99, kWidth - 1}) {
            if (deep) {
                ASSERT_EQ(At(*whole, x, y), expected) << x << ", " << y;
            } else {
                // The stored colour is rounded on 16 bits, so only evenness is checked: the band
                // has one colour from edge to edge and from its first row to its last.
                ASSERT_EQ(At(*whole, x, y), At(*whole, 0, bandStart)) << x << ", " << y;
            }
        }
    }
}

TEST_P(TextureDisplays, UnreadableTextureFallsBackToAGradientTowardsWhite) {
    // The file exists but cannot be decoded. A missing file takes another path and ends in a plain
    // colour.
    std::ofstream(folder_ / "tex_0.jpg") << "not a picture";
    background_->SetBackground(0x000080, kNone);
    SetTexture(*background_, "tex_0.jpg", false);
    EXPECT_EQ(background_->Colour2(), 0xFFFFFFu);
    std::unique_ptr<BmpBuf> whole = PaintWhole();
    // Exact values are compared only on 32 bits, where the surface stores the colour without loss.
    if (GetParam().depth == 32) {
        EXPECT_EQ(At(*whole, 5, 0), 0x000080u);
        EXPECT_EQ(At(*whole, 5, kHeight - 1),
                  GradientRowColour(0x000080, 0xFFFFFF, kHeight - 1, kHeight));
    }
    // The strip runs from the top of the window, not in the phase of a texture.
    EXPECT_EQ(At(*whole, 5, 0), PackedRoundTrip(0x000080));
    EXPECT_NE(At(*whole, 5, 0), At(*whole, 5, kHeight - 1));
}

TEST_P(TextureDisplays, BackgroundColourIsTheAverageOfTwoColours) {
    background_->SetBackground(0x0A1428, 0x050B15);
    EXPECT_TRUE(background_->UsesTile());
    // Each channel is halved separately and rounded down: (0x0A + 0x05) / 2 = 0x07, (0x14 + 0x0B)
    // / 2 = 0x0F, (0x28 + 0x15) / 2 = 0x1E.
    EXPECT_EQ(background_->BackgroundColour(), 0x070F1Eu);
    background_->SetBackground(0x0A1428, kNone);
    EXPECT_FALSE(background_->UsesTile());
    EXPECT_EQ(background_->BackgroundColour(), 0x0A1428u);
}

TEST_P(TextureDisplays, NoTextureFileLeavesThePlainColourOfTheBkClrColours) {
    struct Case {
        win::COLORREF second;
        win::COLORREF plain;
    };
    // No texture is written, so the file is missing. With a second colour the plain colour is the
    // average, (0x80 + 0x00) / 2 = 0x40 in each channel; without one the first colour stays.
    for (const Case& c : {Case{0x000000, 0x404040}, Case{kNone, 0x808080}}) {
        background_->SetBackground(0x808080, c.second);
        SetTexture(*background_, "tex_0.jpg", c.second == kNone);
        EXPECT_EQ(background_->Colour1(), c.plain);
        EXPECT_FALSE(background_->UsesTile());
        std::unique_ptr<BmpBuf> whole = PaintWhole();
        EXPECT_EQ(background_->Tile(), nullptr);
        EXPECT_EQ(At(*whole, 100, 100), PackedRoundTrip(c.plain));
    }
}

TEST_P(TextureDisplays, TintMapsBrightTexelsToColourOneAndDarkOnesToColourTwo) {
    Dib picture;
    win::BITMAPINFOHEADER* header = picture.AllocateHeader(Dib::kInfoHeaderSize);
    ASSERT_NE(header, nullptr);
    header->biSize = Dib::kInfoHeaderSize;
    header->biWidth = 3;
    header->biHeight = 1;
    header->biPlanes = 1;
    header->biBitCount = 24;
    // Rows of a DIB are padded to a multiple of four bytes: three pixels take 9 bytes and the row
    // takes 12.
    win::BYTE* bits = picture.AllocateBits(12);
    ASSERT_NE(bits, nullptr);
    const win::BYTE row[9] = {150, 120, 90, 0, 0, 0, 255, 255, 255};  // blue, green, red
    std::copy(row, row + 9, bits);

    DCScreen screen;
    std::unique_ptr<BmpBuf> tinted = TintTexture(screen, picture, 0x0064C8, 0xFA3200);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->HasDirectPixels(), GetParam().direct);
    // L = 120: red 200 * 120 / 256, green 50 * 136 / 256 + 100 * 120 / 256, blue 250 * 136 / 256.
    const win::COLORREF expected[3] = {win::RGB(93, 72, 132), 0xFA3200, win::RGB(199, 99, 0)};
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(At(*tinted, x, 0), PackedRoundTrip(expected[x])) << x;
}

class PlainDisplays : public TableBackgroundTest {};

INSTANTIATE_TEST_SUITE_P(Shallow, PlainDisplays,
                         ::testing::Values(Display{8, false}, Display{4, false}), DisplayName);

TEST_P(PlainDisplays, TwoColoursAndATextureStillPaintThePlainColourOne) {
    WriteTexture("tex_0.jpg");
    background_->SetBackground(0x0000FF, 0x00FF00);
    SetTexture(*background_, "tex_0.jpg", false);
    EXPECT_FALSE(background_->UsesTile());
    // With no tile in use the colour is the first one itself, not the average of the two.
    EXPECT_EQ(background_->BackgroundColour(), 0x0000FFu);
    std::unique_ptr<BmpBuf> whole = PaintWhole();
    EXPECT_EQ(background_->Tile(), nullptr);
    for (int y = 0; y < kHeight; y += 10)
        EXPECT_EQ(At(*whole, y, y), 0x0000FFu);
}

using PreviewFrame = TableBackgroundTest;

INSTANTIATE_TEST_SUITE_P(Deep, PreviewFrame, ::testing::Values(Display{32, true}), DisplayName);

TEST_P(PreviewFrame, StyleFollowsTheTableColour) {
    struct Case {
        win::COLORREF colour;
        unsigned style;
    };
    // White and mid-grey each get an extra style bit; another colour gets the sunken bevel alone.
    const Case cases[] = {
        {0xFFFFFF, kBevelSunken | kBevelBlackFrame},  // 9
        {0x808080, kBevelSunken | kBevelGreyPens},    // 33
        {0x336699, kBevelSunken},                     // 1
    };
    table_.framesPreview = true;
    for (const Case& c : cases) {
        background_->SetBackground(c.colour, kNone);
        std::unique_ptr<BmpBuf> painted = PaintWhole();
        // The expected picture is drawn by hand: the plain colour with a bevel of width 2 on the
        // same area. Comparing whole canvases also catches anything painted outside the frame.
        std::unique_ptr<BmpBuf> expected = Canvas();
        FillColour(*expected->Context(), c.colour);
        Bevel(*expected->Context(), &table_.preview, 2, c.style);
        EXPECT_EQ(Difference(*painted, *expected), "same") << std::hex << c.colour;
    }
}

TEST_P(PreviewFrame, OnlyTheMainTableFramesThePreviewArea) {
    table_.framesPreview = true;
    table_.mainTable = false;
    background_->SetBackground(0x336699, kNone);
    std::unique_ptr<BmpBuf> painted = PaintWhole();
    // The corner of the area is where a bevel would show, so the plain table colour there means
    // that no frame was drawn.
    EXPECT_EQ(At(*painted, table_.preview.x, table_.preview.y), 0x336699u);
}

}  // namespace
