// The ring layout of a drag sprite's background: where a sprite pixel is
// stored for a phase, and that copies in and out of the ring agree with it
// for areas across either seam, or both.
#include "graphics/background_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace pw::gfx;

namespace {

// The two sizes differ, so mixing up x and y or wrapping at the wrong one gives wrong positions.
constexpr int kW = 7;
constexpr int kH = 5;

// w x h pixels of 4 bytes, top-down.
struct Plain {
    // The pixels start as zero, a value Mark never gives for the sprite's coordinates, so a pixel
    // that was not written shows.
    Plain(int w, int h) : width(w), bytes(static_cast<std::size_t>(w) * h * 4) {}
    // Points into this object's bytes, so the rows must not outlive it. A row is width * 4 bytes
    // long, without padding.
    PixelRows Rows() { return PixelRows{bytes.data(), width * 4, 4}; }
    std::uint32_t At(int x, int y) const {
        std::uint32_t v;
        std::memcpy(&v, bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4, 4);
        return v;
    }
    void Set(int x, int y, std::uint32_t v) {
        std::memcpy(bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4, &v, 4);
    }
    int width;
    std::vector<std::uint8_t> bytes;
};

// Different for each sprite pixel as long as x stays below 100: (4, 2) gives 205.
std::uint32_t Mark(int x, int y) {
    return static_cast<std::uint32_t>(100 * y + x + 1);
}

TEST(BackgroundRing, TurnsWrapBothWays) {
    BackgroundRing ring;
    EXPECT_TRUE(ring.IsPlain());
    // -2 wraps to 3 in a height of 5. The next turn gives 3 + 5 = 8, which is 1 in a width of 7,
    // and 3 + 2 = 5, which is 0.
    ring.Turn(3, -2, kW, kH);
    EXPECT_EQ(ring.PhaseX(), 3);
    EXPECT_EQ(ring.PhaseY(), 3);
    ring.Turn(5, 2, kW, kH);
    EXPECT_EQ(ring.PhaseX(), 1);
    EXPECT_EQ(ring.PhaseY(), 0);
    ring.Turn(-1, 0, kW, kH);
    EXPECT_TRUE(ring.IsPlain());
}

TEST(BackgroundRing, AreasGoInAndOutWhereThePhaseSays) {
    struct Area {
        // The whole sprite, an inner part, the right columns, the bottom rows and a piece of the
        // last row; the phases move the seams through them.
        int x, y, w, h;
    } areas[] = {{0, 0, kW, kH}, {1, 1, 5, 3}, {4, 0, 3, kH}, {0, 3, kW, 2}, {5, 4, 2, 1}};
    for (int px = 0; px < kW; px += 2) {
        for (int py = 0; py < kH; ++py) {
            for (const Area& a : areas) {
                SCOPED_TRACE(::testing::Message() << "phase " << px << "," << py << " area " << a.x
                                                  << "," << a.y << " " << a.w << "x" << a.h);
                BackgroundRing ring;
                ring.Turn(px, py, kW, kH);
                Plain stored(kW, kH);
                const BackgroundRing::View view = ring.Over(stored.Rows(), kW, kH);
                Plain in(a.w, a.h);
                for (int y = 0; y < a.h; ++y) {
                    for (int x = 0; x < a.w; ++x)
                        in.Set(x, y, Mark(a.x + x, a.y + y));
                }
                BackgroundRing::Write(view, a.x, a.y, a.w, a.h, in.Rows());
                for (int y = 0; y < a.h; ++y) {
                    for (int x = 0; x < a.w; ++x) {
                        // The position is worked out here without the ring's help. At phase (4, 3)
                        // sprite pixel (5, 4) is stored at (9 % 7, 7 % 5) = (2, 2).
                        const int sx = (a.x + x + px) % kW;
                        const int sy = (a.y + y + py) % kH;
                        ASSERT_EQ(stored.At(sx, sy), Mark(a.x + x, a.y + y));
                    }
                }
                Plain out(a.w, a.h);
                // Reading back alone would not do, as Write and Read could share the same mistake;
                // the check above pins the stored place.
                BackgroundRing::Read(view, a.x, a.y, a.w, a.h, out.Rows());
                EXPECT_EQ(out.bytes, in.bytes);
            }
        }
    }
}

TEST(BackgroundRing, StoredRowsAndSeamFollowThePhase) {
    BackgroundRing ring;
    ring.Turn(2, 3, kW, kH);
    Plain stored(kW, kH);
    const BackgroundRing::View view = ring.Over(stored.Rows(), kW, kH);
    // With phase 2, sprite columns 0 to 4 are stored at 2 to 6, and columns 5 and 6 wrap to 0 and
    // 1, so the seam is at 5.
    EXPECT_EQ(view.Seam(), kW - 2);
    // StoredRow applies only the vertical phase and gives the start of the stored row: row 0 is at
    // 3, row 1 at 4, and row 2 wraps to 0.
    EXPECT_EQ(view.StoredRow(0), stored.Rows().At(0, 3));
    EXPECT_EQ(view.StoredRow(1), stored.Rows().At(0, 4));
    EXPECT_EQ(view.StoredRow(2), stored.Rows().At(0, 0));
}

}  // namespace
