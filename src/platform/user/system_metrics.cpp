/*
 * Maps each metric index to a number. Screen, full-screen, maximised and largest tracking sizes
 * follow the current display, the button swap follows the input state, and the rest are constants.
 * The window code builds its default size limits from these values, so a change here also moves
 * the bounds used for maximising and sizing.
 */
#include "platform/gdi/display.h"
#include "platform/gdi/icon.h"
#include "platform/user/input_queue.h"
#include "platform/user/system_info.h"

namespace win {

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
        case SM_CXVIRTUALSCREEN:
            return DisplayWidth();
        case SM_CYSCREEN:
        case SM_CYVIRTUALSCREEN:
            return DisplayHeight();
        case SM_CYFULLSCREEN:
            // Takes off the same 19 that SM_CYCAPTION answers: a display 480 high gives 461.
            return DisplayHeight() - 19;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
            return 16;
        case SM_CYCAPTION:
            return 19;
        case SM_CYSMCAPTION:
            return 15;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return kSystemIconSize;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return 75;
        case SM_CYMENU:
            return 19;
        case SM_CXSIZE:
        case SM_CYSIZE:
            return 18;
        case SM_CXMIN:
            return 112;
        case SM_CYMIN:
            return 27;
        case SM_CXMINTRACK:
            // Together with SM_CYMINTRACK this is the smallest size in DefaultMinMaxInfo, which a
            // WM_GETMINMAXINFO handler may still change.
            return 112;
        case SM_CYMINTRACK:
            return 27;
        case SM_CXMAXTRACK:
            return DisplayWidth() + 12;
        case SM_CYMAXTRACK:
            return DisplayHeight() + 12;
        case SM_CXMAXIMIZED:
            // The 8 is twice the SM_CXFRAME value: 640 gives 648, as DefaultMinMaxInfo computes
            // for a frame of 4.
            return DisplayWidth() + 8;
        case SM_CYMAXIMIZED:
            return DisplayHeight() + 8;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXDRAG:
        case SM_CYDRAG:
            return 4;
        case SM_SWAPBUTTON:
            return MouseButtonsSwapped() ? 1 : 0;
        case SM_MOUSEPRESENT:
        case SM_MOUSEWHEELPRESENT:
        case SM_CMONITORS:
            return 1;
        case SM_CMOUSEBUTTONS:
            return 3;
        default:
            // An index not listed gives 0, which looks the same as a real 0 such as unswapped
            // buttons.
            return 0;
    }
}

}  // namespace win
