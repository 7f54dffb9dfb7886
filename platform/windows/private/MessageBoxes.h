// Message boxes with the MB_ styles and ID results of the class library, as modal Qt boxes
// owned by a window.
#pragma once

#include "WinDefs.h"

class QWidget;

class MessageBoxes {
public:
    // Runs the box modally over owner (which may be hidden or none) and gives the ID of the
    // button that closed it; Escape gives IDCANCEL, or IDNO when the box has no Cancel button.
    static int Show(QWidget* owner, const char* text, const char* caption, UINT type);
};
