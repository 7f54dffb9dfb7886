/*
 * Grabs a window once, on construction, and answers from that image afterwards, so seeing a change
 * takes a new object. Places in the client area are shifted by its origin in the window and
 * multiplied by the pixel ratio before the image is read.
 */
#include "BoardPicture.h"

#include <QPixmap>
#include <QWidget>

BoardPicture::BoardPicture(QWidget* window)
{
    QWidget* client = window->findChild<QWidget*>(QStringLiteral("ClientArea"));
    m_clientOrigin = client ? client->mapTo(window, QPoint(0, 0)) : QPoint(0, 0);
    m_picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    m_ratio = m_picture.devicePixelRatio();
}

QRect BoardPicture::DeviceRect(const QRect& rect) const
{
    // With the client area at (0, 20) and a ratio of 2, the point (10, 5) becomes (20, 50).
    const QPoint topLeft = (rect.topLeft() + m_clientOrigin) * m_ratio;
    return QRect(topLeft, rect.size() * m_ratio);
}

QColor BoardPicture::At(int x, int y) const
{
    // Of the device pixels that make up a logical one, this reads the top left.
    return m_picture.pixelColor(DeviceRect(QRect(x, y, 1, 1)).topLeft());
}

QImage BoardPicture::Area(const QRect& rect) const
{
    return m_picture.copy(DeviceRect(rect));
}

bool BoardPicture::IsFilledWith(const QRect& rect, const QColor& colour) const
{
    const QImage area = Area(rect);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (area.pixelColor(x, y) != colour)
                return false;
    return true;
}
