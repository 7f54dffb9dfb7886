/*
 * Collects invalid rectangles until a repaint takes them, and keeps an image that is made anew
 * when the area's size or pixel ratio changes. The area is not owned and must outlive the picture.
 */
#include "WindowPicture.h"

#include <QPainter>
#include <QWidget>

WindowPicture::WindowPicture(QWidget* area) : m_area(area) {}

void WindowPicture::Invalidate(const QRect& rect, bool erase)
{
    // A null rectangle stands for the whole area.
    const QRect invalid = rect.isNull() ? Rect() : rect;
    m_invalid += invalid;
    // One request to erase holds for the whole region until it is taken.
    m_erase = m_erase || erase;
    m_area->update(invalid);
}

QImage& WindowPicture::Surface()
{
    const qreal ratio = m_area->devicePixelRatioF();
    // An area of 200 by 100 at ratio 1.5 needs 300 by 150 pixels.
    const QSize wanted = m_area->size() * ratio;
    if (m_surface.size() != wanted || m_surface.devicePixelRatio() != ratio) {
        m_surface = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        m_surface.setDevicePixelRatio(ratio);
        m_surface.fill(m_area->palette().color(QPalette::Window));
        m_invalid = Rect();
        m_erase = true;
    }
    return m_surface;
}

QRegion WindowPicture::TakeInvalidRegion()
{
    // Comes first, since a new surface makes the whole area invalid.
    QImage& surface = Surface();
    const QRegion region = m_invalid;
    if (m_erase && !region.isEmpty()) {
        QPainter painter(&surface);
        painter.setClipRegion(region);
        painter.fillRect(Rect(), m_area->palette().color(QPalette::Window));
    }
    m_invalid = QRegion();
    m_erase = false;
    return region;
}

QRect WindowPicture::Rect() const
{
    return QRect(QPoint(0, 0), m_area->size());
}

QFont WindowPicture::Font() const
{
    return m_area->font();
}

void WindowPicture::Show(const QRegion& drawn)
{
    if (!m_showing && !drawn.isEmpty())
        m_area->update(drawn);
}
