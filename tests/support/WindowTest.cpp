/*
 * Checks where shown windows stand and which one holds the keyboard. The wait for the keyboard
 * polls one predicate on the top-level window and, when it times out, adds the failure itself
 * before returning false, so a caller has only to stop. After each test the teardown goes through
 * the application's top-level widgets and fails for those still visible.
 */
#include "WindowTest.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

void ExpectCentredOn(const QWidget* window, const QRect& area)
{
    // An offset of (1, 0) or (0, 1) passes; (1, 1) has length 2 and fails.
    const QPoint offset = window->geometry().center() - area.center();
    EXPECT_LE(offset.manhattanLength(), 1) << '"' << window->windowTitle().toStdString() << "\" opens at "
                                           << window->x() << "," << window->y() << ", off the middle by "
                                           << offset.x() << "," << offset.y();
}

namespace {

bool HoldsKeyboard(const QWidget* window)
{
    if (QApplication::activeWindow() != window)
        return false;
    const QWidget* focus = window->focusWidget();
    // A window without a focus widget is ready as soon as it is active.
    return !focus || QApplication::focusWidget() == focus;
}

} // namespace

bool AwaitKeyboard(QWidget* window)
{
    QWidget* topLevel = window->window();
    if (QTest::qWaitFor([topLevel] { return HoldsKeyboard(topLevel); }))
        return true;
    const QWidget* active = QApplication::activeWindow();
    ADD_FAILURE() << '"' << topLevel->windowTitle().toStdString() << "\" never took the keyboard; the active window is "
                  << (active ? '"' + active->windowTitle().toStdString() + '"' : std::string("none"));
    return false;
}

bool HasAButtonDown(const QWidget* window)
{
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* button) { return button->isDown(); });
}

void WindowTest::TearDown()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << "left open: \"" << window->windowTitle().toStdString() << '"';
}
