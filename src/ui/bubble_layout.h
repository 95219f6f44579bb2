// Where a tip's speech bubble goes: its size from the measured text, and
// its window beside the area it describes, kept on the screen, with the
// pointer aiming at the area.
#pragma once

#include "foundation/rect.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

// The random parts of a placement.
struct BubbleChance {
    int lift = 0;       // 0 .. 14, in the test whether the bubble fits above
    int gap = 0;        // 0 .. 19, added to the distance from the area
    bool right = true;  // which way the bubble is shifted from the area's centre
    int shift = 0;      // 0 .. 19, added to that shift
    // Draws each part from the general random numbers.
    static BubbleChance Draw();
};

struct BubblePlacement {
    Rect window;  // screen coordinates: the body and the gap to the area
    Rect body;    // the bubble itself, in window coordinates
    Point tip;    // where the pointer ends, in window coordinates
    bool below = false;
};

// The bubble around a text rectangle: its height grows by twice the height
// of "j", both sides by a quarter; at least 54 x 45.
void BubbleSize(int textWidth, int textHeight, int jHeight, int& width, int& height);

// Of the trial rectangles (each width, height), the one whose width to
// height ratio lies above 2.2 by the least; -1 when none does.
int BestTrial(const int* widths, const int* heights, int count);

// Above the area when the bubble fits there, else below; centred on the
// area, shifted aside, inside the screen's width.
BubblePlacement PlaceBubble(const Rect& area, int width, int height, int screenWidth,
                            const BubbleChance& chance);

}  // namespace pw::ui
