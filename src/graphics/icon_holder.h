// IconHolder: one platform icon loaded from the resources, deleted with the
// holder.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/icon.h"

namespace pw::gfx {

class IconHolder {
  public:
    IconHolder() = default;
    // Deletes the icon; a refusal is reported with the platform's error code.
    ~IconHolder();

    IconHolder(const IconHolder&) = delete;
    IconHolder& operator=(const IconHolder&) = delete;

    // Deletes the current icon and loads resource id of module (a null
    // module: the system icons). Answers whether there is an icon.
    bool Load(win::HMODULE module, int id);
    win::HICON Handle() const { return icon_; }

    // (0, 0, system icon width, system icon height).
    static Rect IconSize();

  private:
    void Destroy();

    win::HICON icon_ = nullptr;
};

}  // namespace pw::gfx
