// Test helpers for the drawing primitives: a headless screen of a chosen
// depth with the standard objects made, and a small off-screen bitmap to
// draw on whose pixels the tests read back.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../param_names.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/fills.h"
#include "graphics/standard_objects.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"

using namespace pw::gfx;

namespace primitives_test {

// The display depths of both surface modes: direct colour (32, 16) and the
// palette and 16-colour displays.
inline constexpr int kDepths[] = {32, 16, 8, 4};

using test_names::DepthName;

// A bitmap compatible with the screen, cleared to a background colour.
class Canvas {
  public:
    Canvas(int w, int h, win::COLORREF background = win::RGB(255, 255, 255))
        : bitmap_(screen_, w, h) {
        if (Ok()) FillAll(dc(), background);
    }

    bool Ok() const { return bitmap_.HasDC(); }
    DC& dc() { return *bitmap_.Context(); }
    BmpMem& bitmap() { return bitmap_; }
    DC& screen() { return screen_; }

    win::COLORREF At(int x, int y) { return win::GetPixel(dc().Handle(), x, y); }
    // What a colour looks like on this bitmap.
    win::COLORREF Shown(win::COLORREF colour) {
        return win::GetNearestColor(dc().Handle(), colour);
    }
    bool Is(int x, int y, win::COLORREF colour) { return At(x, y) == Shown(colour); }

  private:
    DCScreen screen_;
    BmpMem bitmap_;
};

// A headless screen of the test's depth with the standard pens and brushes.
class DepthTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        backend_ = win::StartHeadless(200, 150, GetParam());
        ASSERT_NE(backend_, nullptr);
        StandardObjects::Make();
    }
    void TearDown() override {
        StandardObjects::Release();
        win::PlatformShutdown();
    }

    win::HeadlessBackend* backend_ = nullptr;
};

}  // namespace primitives_test

namespace primitives_test {

// The colours the pictures of letters are drawn in.
inline constexpr win::COLORREF kRed = win::RGB(255, 0, 0);
inline constexpr win::COLORREF kGreen = win::RGB(0, 255, 0);
inline constexpr win::COLORREF kBlue = win::RGB(0, 0, 255);
inline constexpr win::COLORREF kWhite = win::RGB(255, 255, 255);
inline constexpr win::COLORREF kBlack = win::RGB(0, 0, 0);

struct Ink {
    char letter;
    win::COLORREF colour;
};

// Compares the canvas's top-left pixels with a picture of letters, each
// standing for a colour of the legend; '?' accepts any pixel. Answers the
// first difference, or an empty text.
inline std::string DiffPicture(Canvas& canvas, const std::vector<std::string>& rows,
                               const std::vector<Ink>& legend) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const char letter = rows[y][x];
            if (letter == '?') continue;
            const Ink* ink = nullptr;
            for (const Ink& candidate : legend) {
                if (candidate.letter == letter) ink = &candidate;
            }
            if (ink == nullptr) return std::string("no colour for letter ") + letter;
            if (!canvas.Is(x, y, ink->colour)) {
                char text[96];
                std::snprintf(text, sizeof(text), "pixel (%d, %d) is %06X, expected '%c' = %06X", x,
                              y, canvas.At(x, y), letter, canvas.Shown(ink->colour));
                return text;
            }
        }
    }
    return "";
}

}  // namespace primitives_test
