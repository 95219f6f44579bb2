// Font: a platform font made from a face name, a size in points and style
// flags, remembering the one DC it is selected into.
#pragma once

#include <cstdint>

#include "graphics/gdi_obj.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

class Font : public GdiObj {
  public:
    // Flags.
    static constexpr unsigned kThin = 0x0001;
    static constexpr unsigned kBold = 0x0002;  // wins over kThin
    static constexpr unsigned kSansSerif = 0x0010;
    static constexpr unsigned kAntialiased = 0x4000;

    // No handle yet (see Adopt).
    Font();
    // ref: the context whose vertical resolution sizes the font (null: the
    // desktop's); face may be null; angle in degrees.
    Font(const DC* ref, const char* face, int points, unsigned flags, double angle = 0);
    ~Font();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Takes a handle without owning it.
    void Adopt(win::HFONT handle);

    win::HFONT Handle() const { return handle_; }
    DC* Context() const { return context_; }
    bool Owned() const { return owned_ != 0; }

    // The logical font Font(ref, face, points, flags, angle) asks for.
    static win::LOGFONTA Describe(const DC* ref, const char* face, int points, unsigned flags,
                                  double angle);

  private:
    friend Font* SelectFont(DC& dc, Font* font);

    void Destroy();

    win::HFONT handle_ = nullptr;
    DC* context_ = nullptr;
    std::uint8_t owned_ = 0;
};

// Selects font into dc (null: the initial font goes back) and answers the
// font that was current. A font still recorded in another context is taken
// out of that context's bookkeeping.
Font* SelectFont(DC& dc, Font* font);

}  // namespace pw::gfx
