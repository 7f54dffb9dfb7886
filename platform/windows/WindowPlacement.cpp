#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QScreen* ScreenOf(const QWidget* owner)
{
    if (owner && owner->screen())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

// Slides rect into area where it sticks out; a rect larger than area keeps its top-left corner in.
QRect KeptWithin(QRect rect, const QRect& area)
{
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

} // namespace

void WindowPlacement::CentreOn(QWidget* window, const QWidget* owner)
{
    const QWidget* ownerWindow = owner ? owner->window() : nullptr;
    QScreen* screen = ScreenOf(ownerWindow);
    if (!screen)
        return;
    // A hidden owner (the main window while its start-up dialogs run) has no place yet; it opens
    // in the middle of the screen, so the window opens there too.
    const bool ownerShown = ownerWindow && ownerWindow->isVisible();
    const QRect area = ownerShown ? ownerWindow->geometry() : screen->availableGeometry();
    QRect placed(QPoint(0, 0), window->size());
    placed.moveCenter(area.center());
    // geometry() leaves the frame out, as the owner's does, so that the frames stand centred too.
    window->setGeometry(KeptWithin(placed, screen->availableGeometry()));
}
