// The client area of a dialog: it keeps the window's picture, a surface that both the repaint
// and the client device contexts draw on, and shows it; the controls stand over it as children.
// Only an invalidated part asks the window for WM_PAINT; everything else shows the kept picture.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

class CWnd;

class ClientArea : public QWidget {
public:
    ClientArea(CWnd* wnd, QWidget* parent);

    void Invalidate(const QRect& rect, bool erase);
    // The surface at the widget's device pixel ratio, in logical pixels.
    QImage& Surface();
    // Hands the invalid region to a repaint and forgets it; erases it first when asked.
    QRegion TakeInvalidRegion();
    bool HasInvalidRegion() const { return !m_invalid.isEmpty(); }
    // Shows what was drawn on the surface, without asking the window to paint.
    void ShowSurface();
    // Sends WM_PAINT now when a part is invalid.
    void PaintPendingNow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CWnd* m_wnd;
    QImage m_surface;
    QRegion m_invalid;
    bool m_erase = true;
    bool m_inPaintEvent = false;
};
