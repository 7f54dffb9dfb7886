// The window a modal box or chooser stands over, and the window that takes the keys again once it
// closes.
#pragma once

class QWidget;

class ModalOwner {
public:
    // The modal window in front, else the main window; none before the main window exists.
    static QWidget* Front();
    // After a modal window closed: the window manager may not give the owner the keys back, and
    // its keys and shortcuts would wait for a click.
    static void Reactivate(QWidget* owner);
};
