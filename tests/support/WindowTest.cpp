#include "WindowTest.h"

#include <QApplication>
#include <QWidget>

void ExpectCentredOn(const QWidget* window, const QRect& area)
{
    const QPoint offset = window->geometry().center() - area.center();
    EXPECT_LE(offset.manhattanLength(), 1) << '"' << window->windowTitle().toStdString() << "\" opens at "
                                           << window->x() << "," << window->y() << ", off the middle by "
                                           << offset.x() << "," << offset.y();
}

void WindowTest::TearDown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << "left open: \"" << window->windowTitle().toStdString() << '"';
}
