// The system icons, drawn with our own shapes into a colour bitmap and its
// mask when first asked for.
#include <mutex>
#include <vector>

#include "platform/gdi/icon_table.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"

namespace win {

namespace {

constexpr int kSize = kSystemIconSize;

// Draws every shape twice: in colour on the image, in black on the mask.
class IconCanvas {
  public:
    // Black in the image and white in the mask mean XOR 0 and AND 1, so pixels that no shape
    // touches stay transparent.
    IconCanvas() {
        HDC screen = GetDC(nullptr);
        colour_bitmap_ = CreateCompatibleBitmap(screen, kSize, kSize);
        mask_bitmap_ = CreateBitmap(kSize, kSize, 1, 1, nullptr);
        colour_ = CreateCompatibleDC(screen);
        mask_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        old_colour_ = SelectObject(colour_, colour_bitmap_);
        old_mask_ = SelectObject(mask_, mask_bitmap_);
        PatBlt(colour_, 0, 0, kSize, kSize, BLACKNESS);
        PatBlt(mask_, 0, 0, kSize, kSize, WHITENESS);
    }

    // The old bitmaps go back first, because GDI does not delete a bitmap that is still selected.
    // After a successful Finish both members are null, so the bitmaps handed to the icon are left
    // alone.
    ~IconCanvas() {
        SelectObject(colour_, old_colour_);
        SelectObject(mask_, old_mask_);
        DeleteDC(colour_);
        DeleteDC(mask_);
        if (colour_bitmap_) DeleteObject(colour_bitmap_);
        if (mask_bitmap_) DeleteObject(mask_bitmap_);
    }

    IconCanvas(const IconCanvas&) = delete;
    IconCanvas& operator=(const IconCanvas&) = delete;

    void Ellipse(RECT r, COLORREF pen, COLORREF fill) {
        // The win:: prefix is needed, since the plain name would find this member function instead
        // of the drawing call.
        Draw(pen, fill, 1, [&](HDC dc) { win::Ellipse(dc, r.left, r.top, r.right, r.bottom); });
    }
    void Rect(RECT r, COLORREF pen, COLORREF fill) {
        Draw(pen, fill, 1, [&](HDC dc) { win::Rectangle(dc, r.left, r.top, r.right, r.bottom); });
    }
    void Polygon(const std::vector<POINT>& points, COLORREF pen, COLORREF fill) {
        Draw(pen, fill, 1,
             [&](HDC dc) { win::Polygon(dc, points.data(), static_cast<int>(points.size())); });
    }
    // Polyline does not fill, so the brush colour passed along has no effect.
    void Line(const std::vector<POINT>& points, COLORREF colour, int width) {
        Draw(colour, colour, width,
             [&](HDC dc) { win::Polyline(dc, points.data(), static_cast<int>(points.size())); });
    }

    // Hands the bitmaps to a new shared icon.
    HICON Finish(WORD id) {
        // Deselecting here frees the bitmaps for the DCs that later draw the icon.
        SelectObject(colour_, old_colour_);
        SelectObject(mask_, old_mask_);
        if (!colour_bitmap_ || !mask_bitmap_) return nullptr;
        IconObject icon;
        icon.width = icon.height = kSize;
        icon.hotspot = POINT{kSize / 2, kSize / 2};
        icon.colour = colour_bitmap_;
        icon.mask = mask_bitmap_;
        icon.shared = true;
        icon.standard_id = id;
        // The icon now owns the bitmaps; without this the destructor would delete them too. It
        // also means that a canvas can be finished only once: a second call finds null and answers
        // null.
        colour_bitmap_ = mask_bitmap_ = nullptr;
        return AddIcon(icon);
    }

  private:
    // Both passes use the same shape and pen width, so the mask turns 0 on the pixels that the
    // image colours. A red pixel then works out as the screen ANDed to black and XORed with red.
    // The callable is passed on as an lvalue because it runs twice.
    template <typename Fn>
    void Draw(COLORREF pen, COLORREF fill, int width, Fn&& shape) {
        DrawOn(colour_, pen, fill, width, shape);
        DrawOn(mask_, RGB(0, 0, 0), RGB(0, 0, 0), width, shape);
    }

    template <typename Fn>
    static void DrawOn(HDC dc, COLORREF pen_colour, COLORREF fill, int width, Fn&& shape) {
        HPEN pen = CreatePen(static_cast<int>(PS_SOLID), width, pen_colour);
        HBRUSH brush = CreateSolidBrush(fill);
        HGDIOBJ old_pen = SelectObject(dc, pen);
        HGDIOBJ old_brush = SelectObject(dc, brush);
        shape(dc);
        // The pen and brush must be out of the DC before they are deleted.
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
    }

    // A non-null bitmap here is still owned by the canvas.
    HBITMAP colour_bitmap_ = nullptr;
    HBITMAP mask_bitmap_ = nullptr;
    HDC colour_ = nullptr;
    HDC mask_ = nullptr;
    HGDIOBJ old_colour_ = nullptr;
    HGDIOBJ old_mask_ = nullptr;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Red disc with a white cross.
void DrawHand(IconCanvas& c) {
    // Later shapes paint over earlier ones, so the disc has to come before the cross. The same
    // holds for the other pictures.
    c.Ellipse({1, 1, 31, 31}, RGB(128, 0, 0), RGB(224, 0, 0));
    c.Line({{10, 10}, {21, 21}}, kWhite, 3);
    c.Line({{21, 10}, {10, 21}}, kWhite, 3);
}

// White disc with a blue question mark.
void DrawQuestion(IconCanvas& c) {
    c.Ellipse({1, 1, 31, 31}, RGB(0, 0, 128), kWhite);
    // The open line traces the hook from its left end over the top and down to the stem's foot at
    // (16, 20); the ellipse below adds the dot.
    c.Line({{11, 11}, {12, 8}, {16, 6}, {20, 8}, {21, 11}, {20, 14}, {16, 17}, {16, 20}},
           RGB(0, 0, 192), 3);
    c.Ellipse({14, 22, 19, 27}, RGB(0, 0, 192), RGB(0, 0, 192));
}

// Yellow triangle with a black exclamation mark.
void DrawExclamation(IconCanvas& c) {
    c.Polygon({{16, 1}, {31, 29}, {1, 29}}, kBlack, RGB(255, 224, 0));
    c.Line({{16, 9}, {16, 19}}, kBlack, 3);
    c.Ellipse({14, 22, 19, 27}, kBlack, kBlack);
}

// Blue disc with a white "i".
void DrawAsterisk(IconCanvas& c) {
    c.Ellipse({1, 1, 31, 31}, RGB(0, 0, 128), RGB(0, 64, 224));
    c.Ellipse({14, 6, 19, 11}, kWhite, kWhite);
    c.Line({{16, 14}, {16, 25}}, kWhite, 3);
}

// A window: white with a blue caption.
void DrawApplication(IconCanvas& c) {
    c.Rect({2, 4, 30, 28}, kBlack, kWhite);
    // The caption lies one pixel inside the frame at the left, top and right, so the black border
    // stays visible.
    c.Rect({3, 5, 29, 10}, RGB(0, 0, 128), RGB(0, 0, 128));
}

HICON MakeSystemIcon(WORD id) {
    IconCanvas canvas;
    switch (id) {
        case 32512:
        // Both ids get the same drawing but separate icons, each stored with its own id.
        case 32517:
            DrawApplication(canvas);
            break;
        case 32513:
            DrawHand(canvas);
            break;
        case 32514:
            DrawQuestion(canvas);
            break;
        case 32515:
            DrawExclamation(canvas);
            break;
        case 32516:
            DrawAsterisk(canvas);
            break;
        default:
            // Leaving without Finish is fine for an unknown id, as the canvas destructor releases
            // the unused bitmaps.
            return nullptr;
    }
    return canvas.Finish(id);
}

}  // namespace

// Draws each icon on first request and keeps the handle, which stays valid because Finish marks
// the icon shared. A failed attempt leaves the slot null, so a later call tries again.
HICON SystemIcon(WORD id) {
    static std::mutex lock;
    static HICON made[6] = {};
    // This range check protects the array index below: 32512 maps to slot 0 and 32517 to slot 5.
    // An id of 0, from a string name, is refused here.
    if (id < 32512 || id > 32517) return nullptr;
    // Held while drawing as well, so two threads cannot fill the same slot with different icons.
    std::lock_guard<std::mutex> guard(lock);
    HICON& slot = made[id - 32512];
    if (!slot) slot = MakeSystemIcon(id);
    return slot;
}

}  // namespace win
