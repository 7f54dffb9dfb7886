// The client area of a dialog: the widget under the controls that shows the window's kept
// picture. Only an invalidated part asks the window for WM_PAINT; everything else shows the
// picture as it was drawn. A right click opens the system menu.
#pragma once

#include "WindowPicture.h"

#include <QWidget>

#include <functional>

class ClientArea : public QWidget {
public:
    // paint sends the window WM_PAINT; systemMenu pops the system menu up at a screen point.
    ClientArea(QWidget* parent, std::function<void()> paint, std::function<void(const QPoint&)> systemMenu);

    WindowPicture& Picture() { return m_picture; }
    // Sends WM_PAINT now when a part is invalid.
    void PaintPendingNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    WindowPicture m_picture;
    std::function<void()> m_paint;
    std::function<void(const QPoint&)> m_systemMenu;
};
