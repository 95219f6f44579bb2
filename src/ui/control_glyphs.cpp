/*
 * Chooses the bitmap strip and cell that a button shows, from a fixed table searched by control
 * id, and maps a strip to its cell width and bitmap index. Nothing here keeps state. An unknown id
 * or strip is no error: it answers strip 0, width 0 or index -1.
 */
#include "ui/control_glyphs.h"

#include <array>

#include "ui/framework_resources.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

struct GlyphRow {
    int id;
    GlyphChoice small;
    GlyphChoice large;
    GlyphChoice smallSet;  // id 111 only
    GlyphChoice largeSet;
};

constexpr int kS = kSmallGlyphStrip;
constexpr int kL = kLargeGlyphStrip;
constexpr int kExitId = 111;

// The row count is written out and has to follow the table: too small does not compile, too large
// adds empty rows with id 0. An empty choice, like the large one of 171, means no glyph.
constexpr std::array<GlyphRow, 15> kRows = {{
    {1, {kS, 0}, {kL, 0}, {}, {}},
    {2, {kS, 1}, {kL, 1}, {}, {}},
    {3, {kS, 0}, {kS, 0}, {}, {}},
    {4, {kS, 20}, {kS, 20}, {}, {}},
    {101, {kS, 7}, {kL, 5}, {}, {}},
    {102, {kS, 13}, {kL, 4}, {}, {}},
    {108, {kS, 4}, {kL, 7}, {}, {}},
    {kExitId, {kS, 5}, {kL, 8}, {kS, 6}, {kL, 9}},
    {112, {kS, 2}, {kS, 2}, {}, {}},
    {113, {kS, 3}, {kS, 3}, {}, {}},
    {114, {kS, 9}, {kL, 11}, {}, {}},
    {115, {kL, 2}, {kL, 2}, {}, {}},
    {119, {kS, 8}, {kL, 10}, {}, {}},
    {142, {kS, 11}, {kL, 6}, {}, {}},
    {171, {kS, 15}, {}, {}, {}},
}};

}  // namespace

GlyphChoice DefaultGlyph(int id, bool small, bool set) {
    for (const GlyphRow& row : kRows) {
        if (row.id != id) continue;
        // Only this row fills the set columns, so without the id test other buttons would lose
        // their glyph when set. Here small cell 5 becomes 6 and large cell 8 becomes 9.
        if (set && row.id == kExitId) return small ? row.smallSet : row.largeSet;
        return small ? row.small : row.large;
    }
    return {};
}

bool CaptionOnlyId(int id) {
    return id == 2 || id == 112 || id == 113 || id == 115;
}

GlyphChoice CheckGlyph(bool radio, bool checked) {
    // The cells are 0 for a checked box, 1 for an unchecked one, 2 for a chosen radio button and 3
    // for one not chosen.
    return {kCheckGlyphStrip, (radio ? 2 : 0) + (checked ? 0 : 1)};
}

int GlyphCellWidth(int strip) {
    switch (strip) {
        case kSmallGlyphStrip:
            return kSmallGlyphWidth;
        case kLargeGlyphStrip:
            return kLargeGlyphWidth;
        case kCheckGlyphStrip:
            return kCheckGlyphWidth;
        default:
            return 0;
    }
}

int GlyphStripIndex(int strip) {
    switch (strip) {
        case kSmallGlyphStrip:
            return 0;
        case kLargeGlyphStrip:
            return 1;
        case kCheckGlyphStrip:
            return 2;
        default:
            return -1;
    }
}

}  // namespace pw::ui
