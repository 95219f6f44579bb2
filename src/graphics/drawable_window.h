// DrawableWindow: what the graphics library needs to know of a program
// window, and WindowRegistry: the list of the program's windows. The window
// framework above this layer implements both (its Window and Application);
// the graphics library only calls through them.
#pragma once

#include <functional>

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

class BmpBuf;
class DC;
class Pal;

class DrawableWindow {
  public:
    virtual ~DrawableWindow() = default;

    // The system window; null before creation and after destruction.
    virtual win::HWND SystemWindow() const = 0;
    // The window flag "has a palette" (0x200 of the framework's flags).
    virtual void MarkHasPalette() = 0;
    virtual bool HasPalette() const = 0;
    // The framework's paint entry: draws the area of dc's paint rectangle
    // into dc; surface is the pixel surface behind dc, or null.
    virtual void PaintInto(DC& dc, BmpBuf* surface) = 0;
    // The window may realise its palette now; true when it did (no repaint
    // is needed then).
    virtual bool PaletteRealize() = 0;
    // The window's palette object is going away.
    virtual void PaletteGone(Pal& palette) = 0;
};

class WindowRegistry {
  public:
    virtual ~WindowRegistry() = default;

    // Every registered window in registration order; the callback may not
    // register or unregister windows.
    virtual void ForEachWindow(const std::function<void(DrawableWindow&)>& visit) const = 0;
    virtual bool IsRegistered(const DrawableWindow* window) const = 0;
    // The window whose paint is running, or null.
    virtual const DrawableWindow* PaintingWindow() const = 0;

    // The registry the library consults (null: no windows are known).
    static WindowRegistry* Current();
    // Installs a registry and answers the one it replaces.
    static WindowRegistry* Install(WindowRegistry* registry);
};

}  // namespace pw::gfx
