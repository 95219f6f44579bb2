// Shared pieces of the outline and bevel tests: a headless display of a chosen depth
// with the graphics library started on it, surfaces in either surface mode, pieces
// turned within their cells, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"
#include "grid_puzzle_fixture.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/shape.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/puzzle.h"
#include "puzzle/spuz.h"

using namespace pw::puzzle;

namespace piece_test {

// kDirect16 makes direct surfaces of 5-5-5 pixels on the 32-bit display.
enum class Surfaces { kDirect, kDirect16, kDevice };

class PieceCanvasFixture : public ::testing::Test {
  protected:
    void SetUp() override { StartDisplay(32, Surfaces::kDirect); }
    void TearDown() override {
        SetBevelMode(BevelMode::kSimple);
        StandardObjects::Release();
        gPixelFormat = PixelFormat{};
        win::PlatformShutdown();
    }

    // A 32-bit display makes direct surfaces; kDevice makes ordinary bitmaps on it.
    void StartDisplay(int depth, Surfaces surfaces) {
        ASSERT_NE(win::StartHeadless(320, 240, depth), nullptr);
        GraphicsInit();
        if (surfaces == Surfaces::kDevice) gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
        if (surfaces == Surfaces::kDirect16) {
            win::BITMAPINFOHEADER header{};
            header.biSize = sizeof header;
            header.biPlanes = 1;
            header.biBitCount = 16;
            header.biCompression = win::BI_RGB;
            gPixelFormat = PixelFormatOfHeader(header, nullptr);
            gPixelFormat.surfaceMode = kSurfaceDirect;
        }
    }

    static std::unique_ptr<BmpBuf> Surface(int w, int h, int mode = BmpMem::kCompatible) {
        DCScreen screen;
        return NewBmpBuf(screen, w, h, mode);
    }

    static win::HDC HandleOf(BmpBuf& buf) { return buf.Context()->Handle(); }

  public:
    static win::COLORREF ColourOf(BmpBuf& buf, int x, int y) { return ColourAt(buf, x, y); }
    static void SetColourOf(BmpBuf& buf, int x, int y, win::COLORREF colour) {
        SetColour(buf, x, y, colour);
    }
    static std::unique_ptr<BmpBuf> SurfaceOf(int w, int h) { return Surface(w, h); }

  protected:
    static win::COLORREF ColourAt(BmpBuf& buf, int x, int y) {
        return win::GetPixel(HandleOf(buf), x, y) & 0x00FFFFFF;
    }
    static void Fill(BmpBuf& buf, win::COLORREF colour) {
        win::HBRUSH brush = win::CreateSolidBrush(colour);
        const win::RECT all{0, 0, buf.Width(), buf.Height()};
        win::FillRect(HandleOf(buf), &all, brush);
        win::DeleteObject(brush);
    }
    static void SetColour(BmpBuf& buf, int x, int y, win::COLORREF colour) {
        win::SetPixel(HandleOf(buf), x, y, colour);
    }
};

// (x, y, w, h) of a rectangle lying in a cell of w x h at cellX, cellY, turned a
// quarter clockwise within the cell, which keeps its top-left corner.
inline Rect TurnedInCell(const Rect& r, int cellX, int cellY, int cellHeight) {
    const int x = r.x - cellX;
    const int y = r.y - cellY;
    return MakeRect(cellX + cellHeight - y - r.height, cellY + x, r.height, r.width);
}

// Turns a piece's cell, body and tab copies by quarter turns clockwise, as the turn of
// a piece does, and sets its rotation.
inline void TurnPiece(SPuz& piece, int turns) {
    for (int i = 0; i < turns; ++i) {
        const Rect cell = piece.cell;
        piece.body = TurnedInCell(piece.body, cell.x, cell.y, cell.height);
        for (PieceSide& side : piece.sides) {
            if (side.shape != kNoShape) {
                side.tab = TurnedInCell(side.tab, cell.x, cell.y, cell.height);
            }
        }
        piece.cell = MakeRect(cell.x, cell.y, cell.height, cell.width);
    }
    piece.rotation = static_cast<std::uint8_t>((piece.rotation + turns) % 4);
}

// The picture pixel that atlas pixel (x, y) of the piece's cell shows.
inline Point PicturePixelOf(const SPuz& piece, int x, int y) {
    const Point offset = piece.PictureOffsetAt(x - piece.body.x, y - piece.body.y);
    return Point{static_cast<std::int16_t>(piece.pictureOrigin.x + offset.x),
                 static_cast<std::int16_t>(piece.pictureOrigin.y + offset.y)};
}

// A seeded cut of a picture of width x height into rows x columns, each piece's cell
// moved to its atlas slot and turned to its rotation; answers the atlas size.
inline Puzzle CutIntoSlots(int width, int height, int rows, int columns, std::uint32_t seed,
                           std::uint32_t options, int* atlasWidth, int* atlasHeight) {
    Puzzle puzzle = GridPuzzle(width, height, rows, columns, options);
    SeedRandom(seed);
    Status status = CutGeometry(puzzle);
    EXPECT_TRUE(status.Ok());
    const AtlasLayout layout = LayoutAtlas(puzzle);
    for (SPuz& piece : puzzle.pieces) {
        piece.MoveCellTo(layout.columnStart[piece.index % columns],
                         layout.rowStart[piece.index / columns]);
        const int rotation = piece.rotation;
        piece.rotation = 0;
        TurnPiece(piece, rotation);
    }
    *atlasWidth = layout.width;
    *atlasHeight = layout.height;
    return puzzle;
}

}  // namespace piece_test
