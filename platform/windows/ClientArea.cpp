#include "ClientArea.h"

#include "CWnd.h"
#include "DialogWindow.h"

#include <QContextMenuEvent>
#include <QPainter>

ClientArea::ClientArea(CWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    setObjectName(QStringLiteral("ClientArea"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::Invalidate(const QRect& rect, bool erase)
{
    m_invalid += rect.isNull() ? QRect(QPoint(0, 0), size()) : rect;
    m_erase = m_erase || erase;
    update();
}

QImage& ClientArea::Surface()
{
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size() * ratio;
    if (m_surface.size() != wanted || m_surface.devicePixelRatio() != ratio) {
        m_surface = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        m_surface.setDevicePixelRatio(ratio);
        m_surface.fill(palette().color(QPalette::Window));
        m_invalid = QRect(QPoint(0, 0), size());
        m_erase = true;
    }
    return m_surface;
}

QRegion ClientArea::TakeInvalidRegion()
{
    QImage& surface = Surface();
    const QRegion region = m_invalid;
    if (m_erase && !region.isEmpty()) {
        QPainter painter(&surface);
        painter.setClipRegion(region);
        painter.fillRect(QRect(QPoint(0, 0), size()), palette().color(QPalette::Window));
    }
    m_invalid = QRegion();
    m_erase = false;
    return region;
}

void ClientArea::ShowSurface()
{
    if (!m_inPaintEvent)
        update();
}

void ClientArea::PaintPendingNow()
{
    Surface();
    if (HasInvalidRegion())
        m_wnd->SendMessage(WM_PAINT);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    m_inPaintEvent = true;
    PaintPendingNow();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_surface);
    m_inPaintEvent = false;
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event)
{
    if (auto* window = dynamic_cast<DialogWindow*>(this->window()))
        window->ShowSystemMenu(event->globalPos());
}
