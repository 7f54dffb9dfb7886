// A stand-in for a screen reader in a test: while it lives, Qt's accessibility is switched on as
// when a reader connects, and every accessibility event of the program is heard, with the name
// of the thing it is about at that moment.
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

class ScreenReader {
public:
    struct Heard {
        QAccessible::Event type;
        QString name;
        QAccessible::Role parentRole; // of the thing's parent; NoRole for none
        QString description;
    };

    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The events heard since the last call, in their order.
    std::vector<Heard> Take();
    bool HasHeard(QAccessible::Event type, const QString& name) const;
    // The description of the last thing of that name that took the focus; empty when none did.
    QString FocusDescription(const QString& name) const;

private:
    static void Hear(QAccessibleEvent* event);

    QAccessible::UpdateHandler m_previous;
};
