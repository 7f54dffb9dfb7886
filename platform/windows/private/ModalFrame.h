// The raised dialog frame (DS_MODALFRAME) that a window without a title bar draws at its own
// edges: window managers give such a window no border at all, and it would float as a bare
// rectangle. The menu bar and the client area stand inside it.
#pragma once

#include "WinDefs.h"

#include <QObject>

class QWidget;

class ModalFrame : public QObject {
public:
    // The frame's width on each side for a window of these styles: 0 when the window manager
    // draws the frame, or when there is none.
    static int WidthFor(DWORD style);

    // Draws the frame along the edges of window, whenever it paints, for as long as it lives.
    explicit ModalFrame(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
