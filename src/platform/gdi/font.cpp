/*
 * Creates logical fonts and turns them into drawable ones on demand. Creation just stores the
 * LOGFONTA in a registered object; the search for a font file waits until FontForDC first needs
 * the font. Realize then asks MatchFontFile for a file and FontFace::Get for the shared face, and
 * the result is kept in the font object for later calls.
 */
#include "platform/gdi/font.h"

#include <cstring>
#include <mutex>

#include "platform/gdi/font_match.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// One lock serves all font objects, so two threads that draw with the same new font realize it
// once. It is held while the fontconfig and face registry locks are taken, so code under those
// must not come back here.
std::mutex& RealizeLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<RealizedFont> Realize(const LOGFONTA& logfont) {
    auto font = std::make_shared<RealizedFont>();
    font->logfont = logfont;
    font->weight = logfont.lfWeight == FW_DONTCARE ? FW_NORMAL : logfont.lfWeight;
    std::string asked(logfont.lfFaceName, strnlen(logfont.lfFaceName, LF_FACESIZE));
    FontFile file;
    bool italic = logfont.lfItalic != 0;
    if (MatchFontFile(asked, font->weight, italic, logfont.lfPitchAndFamily, &file)) {
        FontFaceKey key;
        key.file = file;
        // At most one of the two sizes is set: lfHeight -12 gives em 12 and cell 0, lfHeight 16
        // gives em 0 and cell 16. Height 0 leaves both at 0, and FontFace then uses a 16-pixel
        // cell.
        key.em_pixels = logfont.lfHeight < 0 ? -logfont.lfHeight : 0;
        key.cell_pixels = logfont.lfHeight > 0 ? logfont.lfHeight : 0;
        key.antialiased =
            logfont.lfQuality == ANTIALIASED_QUALITY || logfont.lfQuality == CLEARTYPE_QUALITY;
        font->face = FontFace::Get(key);
    }
    // The name asked for wins over the substitute's, so a font made as "Arial" still answers
    // "Arial".
    font->face_name = !asked.empty() ? asked : file.family;
    return font;
}

const RealizedFont& RealizedOf(FontObject& object) {
    std::lock_guard<std::mutex> guard(RealizeLock());
    if (!object.realized) object.realized = Realize(object.logfont);
    // The cast relies on realized holding nothing but what Realize returned.
    return *static_cast<const RealizedFont*>(object.realized.get());
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logfont) {
    if (!logfont) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto font = std::make_unique<FontObject>();
    font->logfont = *logfont;
    font->logfont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(RegisterObject(std::move(font)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strike_out, DWORD charset, DWORD out_precision,
                  DWORD clip_precision, DWORD quality, DWORD pitch_and_family, LPCSTR face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic != 0);
    lf.lfUnderline = static_cast<BYTE>(underline != 0);
    lf.lfStrikeOut = static_cast<BYTE>(strike_out != 0);
    lf.lfCharSet = static_cast<BYTE>(charset);
    lf.lfOutPrecision = static_cast<BYTE>(out_precision);
    lf.lfClipPrecision = static_cast<BYTE>(clip_precision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitch_and_family);
    // Copies at most 31 characters; the zeroed structure supplies the terminator for longer names.
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

// The font stays while the DC holds it selected (a selected object is not
// deleted), and stock fonts stay for ever, so the answer outlives the lookup.
const RealizedFont& FontForDC(const DeviceContext& dc) {
    std::shared_ptr<FontObject> object = LookupFont(dc.state.font);
    if (!object) object = LookupFont(GetStockObject(SYSTEM_FONT));
    if (!object) {
        // Static because a reference to it is returned. Its face is null, which callers must allow
        // for, as they must when no font file was found.
        static const RealizedFont kNone;
        return kNone;
    }
    return RealizedOf(*object);
}

}  // namespace win
