// Where a window opens: centred on the window that owns it while that one is on the screen, else
// in the middle of the screen, and never partly off the screen.
#pragma once

class QWidget;

class WindowPlacement {
public:
    // Moves window (a top-level window at its final size) to its place over owner, which may be
    // none or hidden.
    static void CentreOn(QWidget* window, const QWidget* owner);
};
