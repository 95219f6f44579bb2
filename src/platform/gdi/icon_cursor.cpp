// The standard cursors, drawn as one-bit AND/XOR pictures when first asked
// for. In the pictures '#' is black, 'o' white, '^' inverts the screen and
// anything else is transparent.
#include <mutex>
#include <vector>

#include "platform/gdi/icon_table.h"

namespace win {

namespace {

constexpr int kSize = kSystemIconSize;

// Rows may be shorter than the cursor and differ in length; whatever they do not cover stays
// transparent. The hot spot is counted in the same columns and rows as the picture.
struct CursorArt {
    WORD id;
    POINT hotspot;
    std::vector<const char*> rows;
};

// The hot spot is the tip, the single '#' of the first row.
const CursorArt kArrow{32512,
                       {0, 0},
                       {
                           "#",
                           "##",
                           "#o#",
                           "#oo#",
                           "#ooo#",
                           "#oooo#",
                           "#ooooo#",
                           "#oooooo#",
                           "#ooooooo#",
                           "#oooooooo#",
                           "#ooooo#####",
                           "#oo#oo#",
                           "#o# #oo#",
                           "##  #oo#",
                           "#    #oo#",
                           "     #oo#",
                           "      ##",
                       }};

const CursorArt kIBeam{32513,
                       {4, 9},
                       {
                           "^^^ ^^^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "   ^",
                           "^^^ ^^^",
                       }};

const CursorArt kWait{32514,
                      {6, 8},
                      {
                          "#############",
                          "#ooooooooooo#",
                          " #ooooooooo#",
                          " #oo#####oo#",
                          "  #oo###oo#",
                          "   #oo#oo#",
                          "    #ooo#",
                          "    #o#o#",
                          "   #oo#oo#",
                          "  #ooo#ooo#",
                          " #ooo###ooo#",
                          " #oo#####oo#",
                          "#ooooooooooo#",
                          "#############",
                      }};

// Most source lines hold two rows, so the horizontal arm is row 10. Its columns 9 to 11 are blank,
// which leaves the pixel under the hot spot (10, 10) uncovered.
const CursorArt kCross{32515,
                       {10, 10},
                       {
                           "          ^",           "          ^",
                           "          ^",           "          ^",
                           "          ^",           "          ^",
                           "          ^",           "          ^",
                           "          ^",           "",
                           "^^^^^^^^^   ^^^^^^^^^", "",
                           "          ^",           "          ^",
                           "          ^",           "          ^",
                           "          ^",           "          ^",
                           "          ^",           "          ^",
                           "          ^",
                       }};

// A picture of 15 by 15 with its hot spot in the middle, at (7, 7). PictureFor also uses it for
// the other sizing ids, so a change here alters those cursors too.
const CursorArt kSizeAll{32646,
                         {7, 7},
                         {
                             "       #",
                             "      #o#",
                             "     #ooo#",
                             "    ###o###",
                             "   #  #o#  #",
                             "  ##  #o#  ##",
                             " #o####o####o#",
                             "#ooooooooooooo#",
                             " #o####o####o#",
                             "  ##  #o#  ##",
                             "   #  #o#  #",
                             "    ###o###",
                             "     #ooo#",
                             "      #o#",
                             "       #",
                         }};

// The hot spot (5, 0) lies on the tip of the raised finger, whose top row starts in column 5.
const CursorArt kHand{32649,
                      {5, 0},
                      {
                          "     ##",
                          "    #oo#",
                          "    #oo#",
                          "    #oo#",
                          "    #oo###",
                          "    #oo#oo###",
                          "    #oo#oo#oo##",
                          " ## #oo#oo#oo#o#",
                          "#oo##oooooooo#o#",
                          "#ooo#oooooooooo#",
                          " #oooooooooooooo#",
                          "  #ooooooooooooo#",
                          "  #oooooooooooo#",
                          "   #ooooooooooo#",
                          "   #oooooooooo#",
                          "    #ooooooooo#",
                          "    #ooooooooo#",
                          "    ###########",
                      }};

// MakeStandardCursor searches this list by id, so a new picture has no effect until it is added
// here.
const CursorArt* const kArts[] = {&kArrow, &kIBeam, &kWait, &kCross, &kSizeAll, &kHand};

// Mask rows (32 bits each, most significant bit first): AND rows, then XOR.
class CursorBits {
  public:
    // AND bits all 1 and XOR bits all 0 leave the screen unchanged, so a new object is a fully
    // transparent cursor and painting only has to touch visible pixels.
    CursorBits() : rows_(2 * kSize, 0xFFFFFFFFu) {
        for (int y = kSize; y < 2 * kSize; ++y)
            rows_[y] = 0;
    }

    // Changes the pixel's bit in both halves: row y for AND and row 32 + y for XOR. Positions
    // outside the 32 by 32 square are ignored, so callers need not clip. Column 0 is bit
    // 0x80000000 and column 10 is 0x00200000.
    void Set(int x, int y, bool and_bit, bool xor_bit) {
        if (x < 0 || x >= kSize || y < 0 || y >= kSize) return;
        DWORD bit = 0x80000000u >> x;
        rows_[y] = and_bit ? rows_[y] | bit : rows_[y] & ~bit;
        rows_[kSize + y] = xor_bit ? rows_[kSize + y] | bit : rows_[kSize + y] & ~bit;
    }

    // AND 0 clears the screen pixel, after which XOR 0 leaves black and XOR 1 gives white; AND 1
    // with XOR 1 inverts it. Any other character changes nothing, so it does not erase an earlier
    // pixel.
    void Paint(char c, int x, int y) {
        if (c == '#') Set(x, y, false, false);
        if (c == 'o') Set(x, y, false, true);
        if (c == '^') Set(x, y, true, true);
    }

    // Bytes in memory order for CreateBitmap (rows of four bytes).
    std::vector<BYTE> Bytes() const {
        std::vector<BYTE> out;
        for (DWORD row : rows_) {
            // Shifting from the top byte down gives the same order on any host. The arrow's second
            // AND row, with columns 0 and 1 cleared, is 0x3FFFFFFF and goes out as 3F FF FF FF.
            // The 64 rows make 256 bytes.
            for (int shift = 24; shift >= 0; shift -= 8)
                out.push_back(static_cast<BYTE>(row >> shift));
        }
        return out;
    }

  private:
    std::vector<DWORD> rows_;
};

HCURSOR MakeCursor(const CursorBits& bits, WORD id, POINT hotspot) {
    std::vector<BYTE> bytes = bits.Bytes();
    IconObject cursor;
    cursor.is_icon = false;
    cursor.width = cursor.height = kSize;
    cursor.hotspot = hotspot;
    // The bitmap is twice the cursor's height because it carries the AND rows followed by the XOR
    // rows, the monochrome layout that the drawing code expects when there is no colour bitmap.
    cursor.mask = CreateBitmap(kSize, 2 * kSize, 1, 1, bytes.data());
    // StandardCursor remembers the handle for good, so DestroyCursor must not remove the object
    // behind it.
    cursor.shared = true;
    cursor.standard_id = id;
    if (!cursor.mask) return nullptr;
    return CursorFromIcon(AddIcon(cursor));
}

HCURSOR CursorFromArt(const CursorArt& art) {
    CursorBits bits;
    // The index of a string is its pixel row and the index of a character its column; the
    // terminating zero ends a row.
    for (std::size_t y = 0; y < art.rows.size(); ++y) {
        for (int x = 0; art.rows[y][x] != '\0'; ++x)
            bits.Paint(art.rows[y][x], x, static_cast<int>(y));
    }
    return MakeCursor(bits, art.id, art.hotspot);
}

// A black ring with a slash, outlined in white.
HCURSOR MakeNoCursor() {
    CursorBits bits;
    const int c = 10;
    auto black = [&](int x, int y) {
        // Working with squared distances avoids roots: the ring spans radius 7 to 10 (49 to 100),
        // and the slash covers the pixels inside it where dx and dy differ by at most 2, running
        // from upper left to lower right.
        int dx = x - c, dy = y - c, d2 = dx * dx + dy * dy;
        bool ring = d2 >= 49 && d2 <= 100;
        bool slash = d2 < 49 && (dx - dy) * (dx - dy) <= 4;
        return ring || slash;
    };
    // The ring ends at column and row 20, so the loops run to 21 to include its white outline on
    // the right and bottom. The outline at -1 would lie outside the bitmap.
    for (int y = 0; y <= 2 * c + 1; ++y) {
        for (int x = 0; x <= 2 * c + 1; ++x) {
            if (black(x, y)) {
                bits.Paint('#', x, y);
            } else if (black(x - 1, y) || black(x + 1, y) || black(x, y - 1) || black(x, y + 1)) {
                bits.Paint('o', x, y);
            }
        }
    }
    return MakeCursor(bits, 32648, POINT{c, c});
}

// Cursors without a picture of their own share one of the others.
WORD PictureFor(WORD id) {
    // Each substitute must be the id of a listed picture or 32648. An unknown id passes through
    // unchanged and then finds no picture.
    switch (id) {
        case 32516:  // IDC_UPARROW
        case 32650:  // IDC_APPSTARTING
        case 32651:  // IDC_HELP
            return 32512;
        case 32640:  // IDC_SIZE
        case 32642:
        case 32643:
        case 32644:
        case 32645:
            return 32646;
        default:
            return id;
    }
}

HCURSOR MakeStandardCursor(WORD id) {
    WORD picture = PictureFor(id);
    // This cursor is computed rather than stored as text, so it has no entry in kArts.
    if (picture == 32648) return MakeNoCursor();
    for (const CursorArt* art : kArts) {
        if (art->id != picture) continue;
        // The copy lets the cursor keep the id that was asked for while it borrows the picture:
        // 32651 looks like the arrow, yet StandardCursorId still answers 32651.
        CursorArt named = *art;
        named.id = id;
        return CursorFromArt(named);
    }
    return nullptr;
}

}  // namespace

// Each id is made once and then answered from the list. The lock is held during creation too, so
// two threads asking for the same id get the same handle. A failed attempt is not recorded, and
// the next call tries again.
HCURSOR StandardCursor(WORD id) {
    static std::mutex lock;
    static std::vector<std::pair<WORD, HCURSOR>> made;
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& [made_id, cursor] : made) {
        if (made_id == id) return cursor;
    }
    HCURSOR cursor = MakeStandardCursor(id);
    if (cursor) made.emplace_back(id, cursor);
    return cursor;
}

}  // namespace win
