// Keys and clicks as a player gives them: through the window system to a shown window, so that
// they reach an open drop-down, the menu bar or a shortcut as real ones do (ModalAnswerer's keys
// go straight to one widget and pass all of these by). Keys wait, as a player does, until the
// window is active and its focus widget has the keyboard.
#pragma once

#include "WindowTest.h"

#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace PlayerKeys {

inline void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (AwaitKeyboard(window))
        QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// ASCII text only, as QTest knows keys for it.
inline void Type(QWidget* window, const QString& text)
{
    if (!AwaitKeyboard(window))
        return;
    for (const QChar ch : text)
        QTest::keyClick(window->windowHandle(), ch.toLatin1());
}

// A left click at a point of a widget of the window (or of the window itself).
inline void Click(QWidget* window, QWidget* widget, const QPoint& point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, point));
}

} // namespace PlayerKeys
