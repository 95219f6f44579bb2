/*
 * Paints the surface behind the puzzle from a plain colour, a gradient strip or a tinted texture.
 * SetBackground and SetWindow raise kRebuild, and the next PaintTableBackground then lets
 * PrepareTexture build tile_ or drop it before the area is covered. UsesTile decides whether a
 * tile is wanted at all; without tile_ the area is filled with colour 1. SetBackground clears the
 * texture name, so a name has to be set after it, and SetTextureName by itself does not ask for a
 * rebuild.
 */
#include "play/table_background.h"

#include <algorithm>

#include "foundation/file_stream.h"
#include "foundation/program_folder.h"
#include "foundation/status.h"
#include "graphics/bevel.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/dib.h"
#include "graphics/fills.h"
#include "graphics/jpeg_reader.h"
#include "graphics/pal.h"
#include "platform/user/system_info.h"
#include "platform/user/window.h"
#include "play/layer_namespace.h"
#include "play/table_window.h"

namespace pw::play {

namespace {

constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kGrey = 0x808080;
// Depths above this get the one-pixel strip; since UsesTile asks for 16 bits, the narrow strip
// serves 16 to 23.
constexpr int kDeepDisplayBits = 23;
constexpr int kNarrowStripWidth = 8;
constexpr int kNarrowStripBand = 4;
constexpr int kPreviewFrameWidth = 2;

TableBackground* gCurrent = nullptr;

int ScreenColourDepth() {
    DCScreen screen;
    return win::GetDeviceCaps(screen.Handle(), win::BITSPIXEL) *
           win::GetDeviceCaps(screen.Handle(), win::PLANES);
}

// The remainder in 0 .. divisor - 1, also for negative values.
int Phase(int value, int divisor) {
    // The remainder takes the sign of the value: -3 with divisor 64 gives -3, corrected to 61.
    // Screen positions left of or above the primary monitor are negative.
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

Rect ClientRect(win::HWND window) {
    win::RECT client{};
    win::GetClientRect(window, &client);
    return Rect{0, 0, static_cast<std::int16_t>(client.right - client.left),
                static_cast<std::int16_t>(client.bottom - client.top)};
}

// Without a clip and a paint rectangle: the context's origin and its size,
// at most the screen's.
Rect WholeContextArea(const DC& dc) {
    win::POINT origin{};
    win::GetWindowOrgEx(dc.Handle(), &origin);
    const int width = std::min(dc.Width(), win::GetSystemMetrics(win::SM_CXSCREEN));
    const int height = std::min(dc.Height(), win::GetSystemMetrics(win::SM_CYSCREEN));
    return Rect{static_cast<std::int16_t>(origin.x), static_cast<std::int16_t>(origin.y),
                static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
}

void SelectFramePalette(DC& dc, TableWindow& window) {
    if (Pal* palette = window.FramePalette()) palette->Select(dc);
}

}  // namespace

TableBackground::TableBackground() : folder_(ProgramFolder()) {}

TableBackground::~TableBackground() = default;

TableBackground* TableBackground::Current() {
    return gCurrent;
}

void TableBackground::Install(TableBackground* background) {
    gCurrent = background;
}

void TableBackground::SetWindow(TableWindow* window) {
    window_ = window;
    // The gradient strip is as high as the window's client area, so another window needs another
    // strip; a texture does not depend on that height.
    if (!HasTextureName()) flags_ |= kRebuild;
}

void TableBackground::SetBackground(win::COLORREF colour1, win::COLORREF colour2) {
    tile_.reset();
    textureName_.Clear();
    colour2_ = kNoColour;
    // Also clears kPreparationFailed, so new colours get a fresh attempt at a tile.
    flags_ = 0;
    colour1_ = colour1;
    if (colour2 != kNoColour) {
        colour2_ = colour2;
        flags_ |= kTwoColours;
    }
    flags_ |= kRebuild;
}

bool TableBackground::UsesTile() const {
    return (flags_ & kTwoColours) != 0 && (flags_ & kPreparationFailed) == 0 && ColourDepth() >= 16;
}

win::COLORREF TableBackground::BackgroundColour() const {
    if (!UsesTile()) return colour1_;
    const win::COLORREF other = colour2_ == kNoColour ? kWhite : colour2_;
    // Halves are dropped: 0x336699 has red 153, green 102 and blue 51, and with white this gives
    // 204, 178 and 153.
    return win::RGB((win::GetRValue(colour1_) + win::GetRValue(other)) / 2,
                    (win::GetGValue(colour1_) + win::GetGValue(other)) / 2,
                    (win::GetBValue(colour1_) + win::GetBValue(other)) / 2);
}

void TableBackground::SetTextureName(const char* name) {
    textureName_ = name;
}

void TableBackground::SetSecondColour(win::COLORREF colour) {
    colour2_ = colour;
    flags_ |= kTwoColours;
}

void TableBackground::UseSingleColour() {
    if ((flags_ & kTwoColours) == 0) return;
    // The average has to be taken while kTwoColours is still set, because BackgroundColour returns
    // plain colour 1 once UsesTile is false.
    colour1_ = BackgroundColour();
    flags_ &= ~kTwoColours;
}

int TableBackground::ColourDepth() const {
    return window_ != nullptr ? window_->ColourDepth() : ScreenColourDepth();
}

int TableBackground::ClientHeight() const {
    if (window_ == nullptr || window_->SystemWindow() == nullptr) return 0;
    return ClientRect(window_->SystemWindow()).height;
}

void TableBackground::PrepareTexture(int height) {
    if (!UsesTile()) {
        tile_.reset();
        flags_ &= ~kRebuild;
        return;
    }
    if (colour2_ == kNoColour) colour2_ = kWhite;
    const win::HWND system = window_ != nullptr ? window_->SystemWindow() : nullptr;
    DC ref(nullptr, system, DC::kScreenWhenNoWindow);
    // Only an unreadable picture goes on to the gradient. When the tinted surface fails, the call
    // returns true and the table stays plain.
    if (HasTextureName() && PrepareTintedTexture(ref)) return;
    PrepareGradientStrip(ref, height > 0 ? height : ClientHeight());
}

// False when the picture cannot be read (the gradient is used instead).
bool TableBackground::PrepareTintedTexture(const DC& ref) {
    FileStream file(folder_, textureName_);
    Dib picture(const_cast<DC*>(&ref));
    Status status = ReadJpeg(picture, file, 0, kJpegFullColour, 0);
    if (status.Failed()) {
        status.Dismiss();  // not an error: the gradient replaces an unreadable texture
        return false;
    }
    // Colour 1 is the bright end and colour 2 the dark one, so light parts of the picture tend
    // towards colour 1.
    tile_ = TintTexture(ref, picture, colour1_, colour2_);
    tileIsTexture_ = true;
    if (tile_ == nullptr) {
        PreparationFailed();
        return true;
    }
    flags_ &= ~(kStretchedStrip | kRebuild);
    return true;
}

void TableBackground::PrepareGradientStrip(const DC& ref, int height) {
    // Without a window there is no height to size the strip: try again at the next paint.
    if (height < 1) return;
    // A deep display gets one column with a colour for every row, stretched sideways when painted.
    // Otherwise the strip is 8 pixels wide in bands of 4 rows and is repeated like a texture.
    const bool deep = ColourDepth() > kDeepDisplayBits;
    const int width = deep ? 1 : kNarrowStripWidth;
    const int band = deep ? 1 : kNarrowStripBand;
    std::unique_ptr<BmpBuf> strip = NewBmpBuf(ref, width, height);
    if (!strip->IsComplete()) {
        PreparationFailed();
        return;
    }
    // The last band is cut to the strip: height 10 with bands of 4 gives rows 0-3, 4-7 and 8-9.
    for (int y = 0; y < height; y += band) {
        const Rect rows{0, static_cast<std::int16_t>(y), static_cast<std::int16_t>(width),
                        static_cast<std::int16_t>(std::min(band, height - y))};
        FillColour(*strip->Context(), GradientRowColour(colour1_, colour2_, y, height), &rows);
    }
    tile_ = std::move(strip);
    tileIsTexture_ = false;
    if (deep) {
        flags_ |= kStretchedStrip;
    } else {
        flags_ &= ~kStretchedStrip;
    }
    flags_ &= ~kRebuild;
}

void TableBackground::PreparationFailed() {
    tile_.reset();
    // Makes UsesTile false until SetBackground resets the flags. With kRebuild cleared as well,
    // the next paint neither tries again nor repeats the report.
    flags_ |= kPreparationFailed;
    flags_ &= ~kRebuild;
    Status(kStatusNoTextureMemory).Report();
}

void TableBackground::PaintTableBackground(DC& dc, TableWindow& window, const Rect* clip) {
    // Height 0 takes the client height of the window given to SetWindow, which need not be the
    // window painted here.
    if ((flags_ & kRebuild) != 0) PrepareTexture(0);
    const Rect area = PaintArea(dc, window, clip);
    if (!area.IsEmpty()) {
        if (tile_ != nullptr) {
            PaintTile(dc, window, area);
        } else {
            PaintPlain(dc, window, area);
        }
    }
    // Drawn last, or the background would cover the frame.
    FramePreviewArea(dc, window);
}

Rect TableBackground::PaintArea(DC& dc, TableWindow& window, const Rect* clip) const {
    // An empty clip passed by the caller stays empty and paints no background; only a null clip
    // falls back to the whole context.
    Rect area = clip != nullptr ? *clip : dc.PaintRect();
    if (clip == nullptr && area.IsEmpty()) area = WholeContextArea(dc);
    if (window.SystemWindow() == nullptr) return area;
    Rect inside{};
    inside.Intersect(area, ClientRect(window.SystemWindow()));
    return inside;
}

void TableBackground::PaintTile(DC& dc, TableWindow& window, const Rect& area) {
    win::POINT phaseOrigin{area.x, area.y};
    // The strip is placed in client coordinates, so its row y meets the window's row y. A texture
    // is placed by screen position: with offset 9999, a tile 128 wide and an area at screen x 100,
    // copying starts at column 10099 % 128 = 115.
    if (!tileIsTexture_) {
        tileOffsetX_ = 0;
        tileOffsetY_ = 0;
    } else if (window.SystemWindow() != nullptr) {
        win::ClientToScreen(window.SystemWindow(), &phaseOrigin);
    }
    SelectFramePalette(dc, window);
    if ((flags_ & kStretchedStrip) != 0) {
        // One source column fills the whole width. Source and target have the same top and height,
        // so nothing is scaled vertically and a partial paint matches its surroundings.
        win::StretchBlt(dc.Handle(), area.x, area.y, area.width, area.height,
                        tile_->Context()->Handle(), 0, area.y, 1, area.height, win::SRCCOPY);
        return;
    }
    TileArea(dc, area, Phase(tileOffsetX_ + phaseOrigin.x, tile_->Width()),
             Phase(tileOffsetY_ + phaseOrigin.y, tile_->Height()));
}

// Row by row of tiles: the first row and column start at the phase, the
// others at the tile's edge.
void TableBackground::TileArea(DC& dc, const Rect& area, int phaseX, int phaseY) {
    // Both phases must lie inside the tile, as Phase ensures; a larger one would make the first
    // width or height negative.
    const win::HDC source = tile_->Context()->Handle();
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    for (int y = area.y, sourceY = phaseY; y < bottom; sourceY = 0) {
        const int rows = std::min(tile_->Height() - sourceY, bottom - y);
        for (int x = area.x, sourceX = phaseX; x < right; sourceX = 0) {
            // With a tile 64 wide, phase 50 and an area 100 wide, the copies are 14, 64 and 22
            // columns.
            const int columns = std::min(tile_->Width() - sourceX, right - x);
            win::BitBlt(dc.Handle(), x, y, columns, rows, source, sourceX, sourceY, win::SRCCOPY);
            x += columns;
        }
        y += rows;
    }
}

void TableBackground::PaintPlain(DC& dc, TableWindow& window, const Rect& area) {
    if (window.HasController() && window.ColourDepth() > 4) SelectFramePalette(dc, window);
    FillColour(dc, (colour1_ & kColourChannels) | kNearestPaletteColour, &area);
}

void TableBackground::FramePreviewArea(DC& dc, TableWindow& window) {
    Rect preview{};
    if (!window.IsMainTable() || !window.FramedPreviewArea(preview)) return;
    const win::COLORREF colour = colour1_ & kColourChannels;
    // The grey and white tests exclude each other, so at most one extra is added to the sunken
    // style.
    unsigned style = colour == kGrey ? kBevelSunken | kBevelGreyPens : kBevelSunken;
    if (colour == kWhite) style += kBevelBlackFrame;
    Bevel(dc, &preview, kPreviewFrameWidth, style);
}

}  // namespace pw::play
