#include "ModalFrame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

namespace {

// Two lines of raised edge and one of the dialog's face, as the original dialog frame.
constexpr int kFrameWidth = 3;

} // namespace

int ModalFrame::WidthFor(DWORD style)
{
    const bool titleBar = (style & WS_CAPTION) == WS_CAPTION;
    return (style & DS_MODALFRAME) && !titleBar ? kFrameWidth : 0;
}

ModalFrame::ModalFrame(QWidget* window) : QObject(window), m_window(window)
{
    // Drawn from the window's own paint event rather than by a widget of its own, so that the
    // frame adds nothing to the window's children (nor to what assistive tools list).
    window->installEventFilter(this);
}

bool ModalFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        QPainter painter(m_window);
        qDrawWinPanel(&painter, m_window->rect(), m_window->palette(), false);
    }
    return false;
}
