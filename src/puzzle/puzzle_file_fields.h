// The tagged fields of a puzzle file's field text, read in two steps: the
// header step (title, grid options and two flags, separators "/-", on a copy)
// and the field step (everything the puzzle needs, separators "/").
//
//   /Tit:Lake//Hills/Med0:6#8/NoRotable/BkClr:255,65280[16711680/Rndn:77
//
// Keys are matched without regard to case and as prefixes; a "/" inside a
// value is written "//".
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "foundation/vstring.h"
#include "graphics/colour_values.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_file.h"

namespace pw::puzzle {

class Puzzle;

// In a "urlG:" value: the character that stands for "/" (which would end the value), and
// the mark between the link text and the link's rectangle.
inline constexpr char kSlashStandIn = 0x03;
inline constexpr char kLinkRectMark = 0x04;

// The texture of a puzzle without "Texture:".
inline constexpr const char* kDefaultTexture = "tex_0.jpg";

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// What the field step reads; the controller keeps these with the puzzle.
struct PuzzleFields {
    VString pictureFile;        // "F:", a plain file name in the puzzle's folder
    VString sixteenColourFile;  // "F16:", kept only
    VString pathOverride;       // "FP:"; empty when absent
    VString thumbnail;          // "Tmb:", kept only
    VString credit;             // "(c):"
    std::uint32_t seed = 0;     // "Rndn:"; 0: a new seed from the clock
    std::uint32_t options = 0;  // PuzzleOption bits of the flag words
    bool noDeform = false;
    bool hasBackground = false;  // "BkClr:" given
    std::uint32_t tableColour = 0;
    std::uint32_t secondColour = kNoColour;
    std::uint32_t frameColour = kNoColour;
    VString texture{kDefaultTexture};
    VString title;         // "Tit:", else the header's title
    int minimumWidth = 0;  // "MinRes:"
    int minimumHeight = 0;
    VString linkText;  // "urlG:"
    Rect linkRect{0, 0, 0, 0};
    bool noCustom = false;
};

// The header step: "nocustom", "Tit:", "Med0:" ... "Med4:" and "NoPreview" into
// the document. A grid option outside 0 to 32767 is kStatusBadFileKind
// with the path.
Status ReadHeaderFields(PuzzleDocument& document, const char* path);

// The field step on the document's field text. A "F:" that is not a plain file
// name is kStatusBadFileKind; a screen smaller than "MinRes:" is kStatusScreenTooSmall
// with the value.
Status ReadPuzzleFields(const PuzzleDocument& document, ScreenSize screen, PuzzleFields& fields);

// The screen's size as the system reports it.
ScreenSize CurrentScreenSize();

// Hands the file's grid options, options, deformation and seed to the puzzle.
void ApplyPuzzleFile(const PuzzleDocument& document, const PuzzleFields& fields, Puzzle& puzzle);

// When the gift message is shown: "0" as the puzzle opens, "1" once it is solved.
enum GiftMoment : char { kGiftOnOpen = '0', kGiftOnSolved = '1' };

// The gift message's text for that moment, without its first character; null
// when the message is for the other moment or shorter than 2 characters.
const char* GiftMessageFor(const VString& giftMessage, GiftMoment moment);

// Yes for a name without any folder part: no "/", "\" or ":", not "." or "..".
bool IsPlainFileName(const char* name);

// The "BkClr:" value into the fields: colour1[,colour2[,skipped]][[frame].
void ParseBackgroundColours(const char* value, PuzzleFields& fields);

}  // namespace pw::puzzle
