// Painting: the paint message, double-buffered paints through the
// application's off-screen bitmap, the sunken frames around child controls
// and the colours of child controls.
#include "graphics/bevel.h"
#include "graphics/bmp_buf.h"
#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/standard_objects.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/framework.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::ui {

namespace {

// The sunken frame lies this far outside a control.
constexpr int kControlFrameGap = 2;

// A null brush becomes a null handle, so ColourRecordAnswer then returns 0, the same value it
// gives for no colouring.
win::HBRUSH HandleOf(Brush* brush) {
    return brush != nullptr ? brush->Handle() : nullptr;
}

// The flat look (kFlat) has no frames around push buttons, check boxes
// and edit fields; lists keep theirs.
bool FramedKind(int kind, const ColourRecord& colours) {
    // Kinds that are not listed get no frame; the flat flag is looked at for the first three kinds
    // and has no effect on lists and combo boxes.
    switch (kind) {
        case Control::kPushButton:
        case Control::kCheckBox:
        case Control::kEdit:
            return (colours.flags & ColourRecord::kFlat) == 0;
        case Control::kListBox:
        case Control::kComboBox:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Draws nothing by itself; PaintInto calls it before EV_PAINT is sent, so what handlers draw lands
// on top.
void Window::Paint(DC&) {}

// Makes this window the application's paint window for the length of the paint and then puts the
// previous one back, so a paint nested inside another leaves the outer one's record intact.
// Without an application the paint goes straight to the screen.
win::LRESULT Window::OnPaintMessage() {
    Application* app = Application::Current();
    Window* previous = app != nullptr ? app->PaintWindow() : nullptr;
    if (app != nullptr) app->SetPaintWindow(this);
    {
        // The inner block ends the life of the DC before the previous paint window is restored.
        DC dc(nullptr, hwnd_, DC::kBeginPaint);
        if (HasFlags(kDoubleBuffered) && app != nullptr && (dc.State() & DC::kEndPaint) != 0) {
            PaintDoubleBuffered(dc);
        } else {
            PaintInto(dc, nullptr);
        }
    }
    if (app != nullptr) app->SetPaintWindow(previous);
    return 0;
}

// Paints the invalid rectangle into the shared bitmap at its origin, then copies it to its place.
// For a paint rectangle at (40, 20) of 100 x 50, the clip is (0, 0, 100, 50) and the copy goes
// from (0, 0) to (40, 20). An empty paint rectangle stands for the whole client area; if that is
// empty too, nothing is painted.
void Window::PaintDoubleBuffered(DC& paintContext) {
    LifeGuard guard(this);
    Rect r = paintContext.PaintRect();
    if (r.IsEmpty()) r = GetRect(kClient);
    if (r.IsEmpty()) return;
    DCMem* offScreen = Application::Current()->PaintBitmap().EnsureSize(r.width, r.height);
    if (offScreen == nullptr) {  // no memory for the bitmap: paint straight on the screen
        PaintInto(paintContext, nullptr);
        return;
    }
    const Rect whole{0, 0, r.width, r.height};
    offScreen->ClipToRect(&whole);
    offScreen->PaintWindowInto(*this, r, nullptr);
    if (!guard.Alive()) return;
    win::BitBlt(paintContext.Handle(), r.x, r.y, r.width, r.height, offScreen->Handle(), 0, 0,
                win::SRCCOPY);
    offScreen->ClipToRect(nullptr);
}

// Runs the paint in a fixed order: Paint, EV_PAINT, the control frames, EV_PAINTDONE. Paint and
// the EV_PAINT handlers may destroy the window, hence the guard test after both. The bitmap passed
// along comes from the surface or from a memory DC, and stays null for other DCs.
void Window::PaintInto(DC& dc, BmpBuf* surface) {
    LifeGuard guard(this);
    BmpMem* bitmap = nullptr;
    if (surface != nullptr) {
        bitmap = &surface->Bmp();
    } else if (auto* memory = dynamic_cast<DCMem*>(&dc)) {
        bitmap = memory->SelectedBitmap();
    }
    Paint(dc);
    if (!guard.Alive()) return;
    PaintEvent paint(EV_PAINT, &dc, bitmap, surface);
    Send(paint, this);
    if (!guard.Alive()) return;
    DrawControlFrames(dc);
    PaintEvent done(EV_PAINTDONE, &dc);
    Send(done, this);
}

// Asks for the colours once, then walks the direct children; controls nested deeper are not
// reached.
void Window::DrawControlFrames(DC& dc) {
    if (hwnd_ == nullptr || HasFlags(kNoControlFrames) || win::IsIconic(hwnd_) != 0) return;
    ColoursEvent colours(DefaultColours());
    Send(colours, this);
    if ((colours.record.flags & ColourRecord::kNoColouring) != 0) return;
    for (win::HWND child = win::GetWindow(hwnd_, win::GW_CHILD); child != nullptr;
         child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        if (win::IsWindowVisible(child) == 0) continue;
        if (!FramedKind(Control::KindOf(child), colours.record)) continue;
        win::RECT r{0, 0, 0, 0};
        win::GetWindowRect(child, &r);
        // A null source window means screen coordinates, and the RECT is converted as two points.
        win::MapWindowPoints(nullptr, hwnd_, reinterpret_cast<win::POINT*>(&r), 2);
        // A control from (10, 10) to (110, 34) gets a frame at (8, 8) of 104 x 28: the gap is
        // taken off once for the position and added twice to the size.
        const Rect frame{static_cast<std::int16_t>(r.left - kControlFrameGap),
                         static_cast<std::int16_t>(r.top - kControlFrameGap),
                         static_cast<std::int16_t>(r.right - r.left + 2 * kControlFrameGap),
                         static_cast<std::int16_t>(r.bottom - r.top + 2 * kControlFrameGap)};
        Bevel(dc, &frame, kControlFrameGap, kBevelSunken);
    }
}

win::LRESULT Window::ColourRecordAnswer(int kind, win::HDC hdc) {
    ColoursEvent colours(DefaultColours());
    Send(colours, this);
    ColourRecord& record = colours.record;
    // The cases below test this flag and not Handled(), so a handled record that still carries it
    // also counts as unanswered.
    if (!colours.Handled()) record.flags |= ColourRecord::kUnanswered;
    if ((record.flags & ColourRecord::kNoColouring) != 0) return 0;
    const bool unanswered = (record.flags & ColourRecord::kUnanswered) != 0;
    switch (kind) {
        case CtlColourEvent::kEdit:
            if (unanswered) return 0;
            win::SetTextColor(hdc, record.editText);
            win::SetBkColor(hdc, record.editBackground);
            return reinterpret_cast<win::LRESULT>(HandleOf(StandardObjects::WhiteBrush()));
        case CtlColourEvent::kButton:
            if (unanswered) return 0;
            win::SetBkColor(hdc, record.panelBackground);
            win::SetTextColor(hdc, record.panelText);
            return reinterpret_cast<win::LRESULT>(HandleOf(StandardObjects::WhiteBrush()));
        // Dialogs are coloured from the default record even when nobody answered, unlike the other
        // kinds.
        case CtlColourEvent::kDialog:
            win::SetBkColor(hdc, record.panelBackground);
            // GDI paints a monochrome pattern brush in the DC's text and background colours, so
            // giving both the same colour makes such a pattern a flat fill.
            win::SetTextColor(hdc, record.panelBackground);
            return reinterpret_cast<win::LRESULT>(HandleOf(StandardObjects::CheckerBrush()));
        case CtlColourEvent::kStatic:
            if (unanswered) return 0;
            win::SetTextColor(hdc, record.panelText);
            // This grey is fixed, so a handler's panelBackground has no effect on static text.
            win::SetBkColor(hdc, win::RGB(192, 192, 192));
            return reinterpret_cast<win::LRESULT>(HandleOf(StandardObjects::LightGreyBrush()));
        default:
            return 0;
    }
}

}  // namespace pw::ui
