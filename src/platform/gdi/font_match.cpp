/*
 * Finds the font file for a requested face name, weight, slant and pitch by asking fontconfig.
 * Classic Windows names are first swapped for installed families by SubstituteFamily, and a family
 * chosen from the pitch and family bits serves as second choice. MatchFontFile then reports the
 * file and which styles still have to be made artificially when glyphs are rendered. One lock
 * covers the whole query, including the one-time start of fontconfig.
 */
#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace win {

namespace {

// These must stay equal to the FF_ and FIXED_PITCH values in font.h, which itself includes
// font_match.h by way of font_face.h.
constexpr BYTE kFamilyMask = 0xF0;
constexpr BYTE kRoman = 0x10;   // FF_ROMAN
constexpr BYTE kModern = 0x30;  // FF_MODERN
constexpr BYTE kFixedPitch = 0x01;

struct Substitute {
    const char* face;
    const char* family;
};

// The face column must be in lower case, because SubstituteFamily compares it with the lowered
// request.
const Substitute kSubstitutes[] = {
    {"arial", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"small fonts", "DejaVu Sans"},
    {"times new roman", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Roman is tested before the pitch bit, so 0x11 gives the serif family although it asks for fixed
// pitch, while 0x21 gives the mono family.
std::string FamilyForPitch(BYTE pitch_and_family) {
    if ((pitch_and_family & kFamilyMask) == kRoman) return "Liberation Serif";
    if ((pitch_and_family & kFamilyMask) == kModern || (pitch_and_family & kFixedPitch)) {
        return "Liberation Mono";
    }
    return "Liberation Sans";
}

// fontconfig weights: 80 regular, 200 bold (FC_WEIGHT_*). Faces lighter than
// normal are shown at normal weight, as the classic faces have no thin cut.
int FcWeightFor(LONG weight) {
    if (weight >= 800) return FC_WEIGHT_EXTRABOLD;
    if (weight >= 600) return FC_WEIGHT_BOLD;
    if (weight >= 500) return FC_WEIGHT_MEDIUM;
    return FC_WEIGHT_REGULAR;
}

// Returns a copy, since the string belongs to the pattern and goes when MatchFontFile destroys it.
// A missing value gives an empty string.
std::string StringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

bool BoolOf(FcPattern* p, const char* object) {
    FcBool value = FcFalse;
    return FcPatternGetBool(p, object, 0, &value) == FcResultMatch && value;
}

std::mutex& FontconfigLock() {
    static std::mutex lock;
    return lock;
}

// fontconfig's configuration lives until exit and is freed then, so that
// leak checkers see a clean exit.
void StartFontconfig() {
    static std::once_flag once;
    std::call_once(once, [] {
        FcInit();
        std::atexit([] { FcFini(); });
    });
}

}  // namespace

// An unknown name is passed on as spelled, so an installed family can still be found by its own
// name.
std::string SubstituteFamily(const std::string& face, BYTE pitch_and_family) {
    if (face.empty()) return FamilyForPitch(pitch_and_family);
    std::string lower = Lower(face);
    for (const Substitute& s : kSubstitutes) {
        if (lower == s.face) return s.family;
    }
    return face;
}

bool MatchFontFile(const std::string& face, LONG weight, bool italic, BYTE pitch_and_family,
                   FontFile* out) {
    std::lock_guard<std::mutex> guard(FontconfigLock());
    StartFontconfig();
    FcPattern* pattern = FcPatternCreate();
    std::string family = SubstituteFamily(face, pitch_and_family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // A family we do not have falls back to the generic family of its kind.
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(FamilyForPitch(pitch_and_family).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFor(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Fontconfig needs both substitution steps, configuration first and then defaults, before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    out->path = StringOf(match, FC_FILE);
    out->family = StringOf(match, FC_FAMILY);
    int index = 0;
    // A font collection holds several faces in one file; the index says which one, and stays 0 if
    // the match has none.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    out->index = index;
    out->embolden = BoolOf(match, FC_EMBOLDEN);
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Slanting is left to the renderer just when italic was asked for and the match is upright; a
    // face that is already slanted must not be slanted twice.
    out->oblique = italic && slant == FC_SLANT_ROMAN;
    FcPatternDestroy(match);
    // A match without a file name counts as failure, though the output has been written by then;
    // with no match at all it is left alone.
    return !out->path.empty();
}

}  // namespace win
