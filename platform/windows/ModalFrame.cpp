#include "ModalFrame.h"

#include <QPainter>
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

ModalFrame::ModalFrame(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("ModalFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    lower();
}

void ModalFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), false);
}
