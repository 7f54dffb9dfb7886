/*
 * Gives fixed icon sizes in pixels, whatever the screen; any other index yields 0.
 */
#include "WinDefs.h"

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
    }
}
