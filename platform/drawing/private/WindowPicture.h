// The picture that a window keeps of its client area: the repaint and the client device contexts
// draw on it, and the client area shows it. It knows which part waits for a repaint.
#pragma once

#include <QImage>
#include <QRegion>

class QWidget;

class WindowPicture {
public:
    // The picture of area, at area's size and device pixel ratio.
    explicit WindowPicture(QWidget* area);

    void Invalidate(const QRect& rect, bool erase);
    // The surface at the area's device pixel ratio, in logical pixels; a new size starts blank
    // and wholly invalid.
    QImage& Surface();
    // Hands the invalid region to a repaint and forgets it; erases it first when asked.
    QRegion TakeInvalidRegion();
    bool HasInvalidRegion() const { return !m_invalid.isEmpty(); }
    QRect Rect() const;
    QFont Font() const;
    // Shows what was drawn on this part of the surface, without asking the window to paint.
    void Show(const QRegion& drawn);
    // While the area copies the picture to the screen, a drawing needs no further showing.
    void SetShowing(bool showing) { m_showing = showing; }

private:
    QWidget* m_area;
    QImage m_surface;
    QRegion m_invalid;
    bool m_erase = true;
    bool m_showing = false;
};
