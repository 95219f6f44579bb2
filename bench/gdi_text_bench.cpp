// A 40-character line of text once its glyphs are cached: drawing it on a
// 32-bit bitmap, measuring it, and laying it out with DrawTextA.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"

namespace {

using namespace win;

constexpr char kLine[] = "The quick brown fox jumps over a lazy do";  // 40 characters
// sizeof counts the closing NUL, so 41 - 1 = 40. The calls below pass a literal 40, and a change
// in the text's length stops the build here.
static_assert(sizeof kLine - 1 == 40);

class TextCanvas {
  public:
    TextCanvas(DWORD quality, int bits) {
        BITMAPINFO info{};
        // The negative height makes the bitmap top-down, with row 0 first in memory. The fields
        // are filled by position, in BITMAPINFOHEADER's order.
        info.bmiHeader = {
            sizeof(BITMAPINFOHEADER), 640, -48, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        oldBitmap_ = SelectObject(dc_, bitmap_);
        // A negative height asks for a character height of 16 pixels, not a cell height. The
        // quality argument decides whether glyph edges are smoothed.
        font_ = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, quality, FF_SWISS,
                            "Arial");
        oldFont_ = SelectObject(dc_, font_);
        PatBlt(dc_, 0, 0, 640, 48, WHITENESS);
        SetBkMode(dc_, TRANSPARENT);
        TextOutA(dc_, 0, 0, kLine, 40);  // renders and caches the glyphs
    }
    // The old font and bitmap go back first, because GDI objects should not be deleted while
    // selected into a device context.
    ~TextCanvas() {
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, oldBitmap_);
        DeleteObject(font_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HFONT font_;
    HGDIOBJ oldBitmap_, oldFont_;
};

// Each pass draws over the last at the same place, with no clearing in between, so only TextOutA
// is timed.
void DrawLineRepeatedly(benchmark::State& state, const TextCanvas& canvas) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TextOutA(canvas.Dc(), 4, 16, kLine, 40));
}

void BM_TextOutAntiAliased32(benchmark::State& state) {
    TextCanvas canvas(ANTIALIASED_QUALITY, 32);
    DrawLineRepeatedly(state, canvas);
}
BENCHMARK(BM_TextOutAntiAliased32);

void BM_TextOutCrisp32(benchmark::State& state) {
    TextCanvas canvas(NONANTIALIASED_QUALITY, 32);
    DrawLineRepeatedly(state, canvas);
}
BENCHMARK(BM_TextOutCrisp32);

void BM_TextOutOpaque32(benchmark::State& state) {
    TextCanvas canvas(ANTIALIASED_QUALITY, 32);
    // This has to follow construction, which sets TRANSPARENT. In OPAQUE mode the background
    // behind the text is filled as well.
    SetBkMode(canvas.Dc(), OPAQUE);
    DrawLineRepeatedly(state, canvas);
}
BENCHMARK(BM_TextOutOpaque32);

// With BI_RGB, 16 bits per pixel means 5-5-5 colour.
void BM_TextOutAntiAliased16(benchmark::State& state) {
    TextCanvas canvas(ANTIALIASED_QUALITY, 16);
    DrawLineRepeatedly(state, canvas);
}
BENCHMARK(BM_TextOutAntiAliased16);

void BM_TextExtent(benchmark::State& state) {
    TextCanvas canvas(ANTIALIASED_QUALITY, 32);
    SIZE size{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetTextExtentPoint32A(canvas.Dc(), kLine, 40, &size));
    }
}
BENCHMARK(BM_TextExtent);

void BM_DrawTextCentred(benchmark::State& state) {
    TextCanvas canvas(ANTIALIASED_QUALITY, 32);
    for (auto _ : state) {
        // DT_VCENTER takes effect only together with DT_SINGLELINE. The rectangle is the whole 640
        // x 48 bitmap, set anew for each call because DrawTextA takes it by non-const pointer.
        RECT r{0, 0, 640, 48};
        benchmark::DoNotOptimize(
            DrawTextA(canvas.Dc(), kLine, 40, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER));
    }
}
BENCHMARK(BM_DrawTextCentred);

}  // namespace
