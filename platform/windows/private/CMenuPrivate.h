// The Qt side of a CMenu: the popup of a system menu, whose items send their command to the
// window, or the window's menu bar.
#pragma once

#include "CMenu.h"

#include <QList>

#include <functional>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;

class CMenuPrivate {
public:
    using SystemCommand = std::function<void(UINT id)>;

    CMenuPrivate(QMenu* popup, SystemCommand choose) : popup(popup), choose(std::move(choose)) {}
    explicit CMenuPrivate(QMenuBar* bar) : bar(bar) {}

    static CMenuPrivate& Of(const CMenu& menu) { return *menu.m_private; }
    QList<QAction*> Actions() const;

    QMenu* popup = nullptr;
    QMenuBar* bar = nullptr;
    SystemCommand choose;
};
