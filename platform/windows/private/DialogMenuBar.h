// The menu bar of a dialog, made from a menu resource. Each item sends its command; the keys of
// the menu's accelerator table choose their items, and each is shown beside its item and offered
// to assistive tools with it. One Escape
// leaves the menu entirely and hands the keyboard back to the dialog, so that typing goes on where
// it was (as after a click elsewhere or a chosen item).
#pragma once

#include "ResourceTypes.h"

#include <QMenuBar>

#include <functional>

class QMenu;

class DialogMenuBar : public QMenuBar {
public:
    using Command = std::function<void(UINT id)>;
    using GiveKeysBack = std::function<void()>;

    DialogMenuBar(QWidget* window, const MENURESOURCE& menu, Command command, GiveKeysBack giveKeysBack);

    // Opens the first drop-down with its first item selected, as its mnemonic does (F10).
    void OpenFirstMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddItems(const MENURESOURCE& menu);
    void AddAccelerators(const ACCELRESOURCE& table);
    QAction* ItemOf(UINT command) const;
    QAction* NewCommand(const QString& text, UINT command);

    Command m_command;
    GiveKeysBack m_giveKeysBack;
};
