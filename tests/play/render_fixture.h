// A fixture for the piece rendering tests: a headless 32-bit screen in direct or
// device-dependent surface mode, a picture without black pixels, and a puzzle cut
// from it into real atlases.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../graphics/surface_fixture.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/drag_sprite.h"
#include "graphics/pack_colour.h"
#include "play/canvas_bevel.h"
#include "play/piece_renderer.h"
#include "play/piece_sprite.h"
#include "play/prepare_cell.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/piece_canvas.h"
#include "puzzle/puzzle.h"

using namespace pw::play;

namespace play_test {

// Every picture colour has a channel of at least 40, so none is black.
inline win::COLORREF PictureColour(int x, int y) {
    return win::RGB(40 + (x * 7) % 200, 40 + (y * 11) % 200, 40 + ((x + 2 * y) * 5) % 200);
}

struct CutRecipe {
    int width;
    int height;
    int rows;
    int columns;
    std::uint32_t seed;
};

class RenderFixture : public graphics_test::SurfaceFixture,
                      public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        StartDepth(32);
        if (!GetParam()) gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
    }
    void TearDown() override {
        painter_.reset();
        bevel_.reset();
        picture_.reset();
        PieceRenderer::ReleaseScratch();
        ReleaseGroupMask();
        DragSprite::ReleaseScratch();
        SurfaceFixture::TearDown();
    }

    bool Direct() const { return GetParam(); }

    void Cut(const CutRecipe& recipe, bool withBevel = false) {
        picture_ = Surface(recipe.width, recipe.height);
        ASSERT_TRUE(picture_->IsComplete());
        for (int y = 0; y < recipe.height; ++y) {
            for (int x = 0; x < recipe.width; ++x)
                SetColour(*picture_, x, y, PictureColour(x, y));
        }
        puzzle_ = Puzzle{};
        puzzle_.pictureWidth = recipe.width;
        puzzle_.pictureHeight = recipe.height;
        puzzle_.gridRows[0] = recipe.rows;
        puzzle_.gridColumns[0] = recipe.columns;
        puzzle_.seed = recipe.seed;
        SeedRandom(recipe.seed);
        canvas_ = PieceCanvas{};
        canvas_.picture = picture_.get();
        bevel_ = std::make_unique<CanvasBevel>(canvas_);
        painter_ = std::make_unique<AtlasPainter>(canvas_, withBevel ? bevel_.get() : nullptr);
        Status status = MakePiezas(puzzle_, painter_.get());
        ASSERT_TRUE(status.Ok()) << status.Code();
        ASSERT_EQ(canvas_.imageAtlas->HasDirectPixels(), Direct());
    }

    // The picture pixel a point of the piece's cell shows, (dx, dy) from the body's
    // corner as the piece lies on the table.
    static win::COLORREF ExpectedColour(const SPuz& piece, int dx, int dy) {
        const Point offset = piece.PictureOffsetAt(dx, dy);
        return PictureColour(piece.pictureOrigin.x + offset.x, piece.pictureOrigin.y + offset.y);
    }

    bool Opaque(const SPuz& piece, int cx, int cy) {
        return ColourAt(*canvas_.maskAtlas, piece.cell.x + cx, piece.cell.y + cy) == 0;
    }

    win::COLORREF ImageAt(const SPuz& piece, int cx, int cy) {
        return ColourAt(*canvas_.imageAtlas, piece.cell.x + cx, piece.cell.y + cy);
    }

    std::unique_ptr<BmpBuf> picture_;
    Puzzle puzzle_;
    PieceCanvas canvas_;
    std::unique_ptr<CanvasBevel> bevel_;
    std::unique_ptr<AtlasPainter> painter_;
};

inline std::string ModeName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Direct" : "DeviceDependent";
}

}  // namespace play_test
