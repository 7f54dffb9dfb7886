#include "WindowTest.h"

#include <QApplication>
#include <QWidget>

void WindowTest::TearDown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << "left open: \"" << window->windowTitle().toStdString() << '"';
}
