/*
 * Shows a dialog's client area from a kept picture: when part of it is invalid, the paint callback
 * redraws it, and the picture is then copied to the widget.
 */
#include "ClientArea.h"

#include "ClientAreaAccessible.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <utility>

ClientArea::ClientArea(QWidget* parent, std::function<void()> paint, std::function<void(const QPoint&)> systemMenu)
    : QWidget(parent), m_picture(this), m_paint(std::move(paint)), m_systemMenu(std::move(systemMenu))
{
    setObjectName(QStringLiteral("ClientArea"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background before paintEvent, so the picture has to cover the
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ClientAreaAccessible::InstallFactory();
}

void ClientArea::PaintPendingNow()
{
    m_picture.Surface();
    if (m_picture.HasInvalidRegion())
        m_paint();
}

void ClientArea::paintEvent(QPaintEvent*)
{
    m_picture.SetShowing(true);
    PaintPendingNow();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture.Surface());
    m_picture.SetShowing(false);
}

void ClientArea::contextMenuEvent(QContextMenuEvent* event)
{
    m_systemMenu(event->globalPos());
}
