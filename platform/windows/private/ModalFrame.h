// The raised dialog frame (DS_MODALFRAME) that a window without a title bar draws at its own
// edges: window managers give such a window no border at all, and it would float as a bare
// rectangle. It lies behind the menu bar and the client area, which stand inside it.
#pragma once

#include "WinDefs.h"

#include <QWidget>

class ModalFrame : public QWidget {
public:
    // The frame's width on each side for a window of these styles: 0 when the window manager
    // draws the frame, or when there is none.
    static int WidthFor(DWORD style);

    // Covers the whole of window, which must have its final size.
    explicit ModalFrame(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};
