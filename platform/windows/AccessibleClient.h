// What a window that paints its client area itself tells assistive technology (a screen reader)
// about it: a name for the whole area and the things drawn there, in reading order, each with a
// role and the words a reader speaks. The window gives it through CWnd::GetAccessibleClient and
// says when it changed with CWnd::NotifyAccessibleClient.
#pragma once

#include "CString.h"
#include "WinDefs.h"

#include <vector>

enum ACCESSIBLEROLE {
    AR_LISTITEM,   // one entry of the list that the area shows
    AR_STATICTEXT, // a text that stands beside the list
};

struct ACCESSIBLEITEM {
    UINT id;             // the window's own number for the item, the same while its text changes
    ACCESSIBLEROLE role;
    CString text;
    RECT bounds;         // where it is drawn, in client pixels; empty for the whole area
    CString description; // what a reader adds when it stands on the item; may be empty
};

struct ACCESSIBLECLIENT {
    CString name;
    std::vector<ACCESSIBLEITEM> items;
};
