// The picture of the main window's board as the player sees it, read in the client area's
// logical pixels at any device pixel ratio.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

class BoardPicture {
public:
    explicit BoardPicture(QWidget* window);

    QColor At(int x, int y) const;
    // The device pixels of a rectangle of the client area, for comparing two places or two moments.
    QImage Area(const QRect& rect) const;
    // True when every device pixel of the rectangle has the colour.
    bool IsFilledWith(const QRect& rect, const QColor& colour) const;
    qreal Ratio() const { return m_ratio; }

private:
    QRect DeviceRect(const QRect& rect) const;

    QImage m_picture;
    QPoint m_clientOrigin;
    qreal m_ratio;
};
