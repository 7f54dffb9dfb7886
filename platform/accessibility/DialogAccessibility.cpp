#include "DialogAccessibility.h"

#include "AccessibleTable.h"
#include "CResourceTable.h"
#include "ExpectFound.h"
#include "QtText.h"
#include "StaticText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaObject>
#include <QVariant>

#include <set>

namespace {

const char* const kRoleProperty = "lexigridAccessibleRole";

// The window of a dialog: Qt sees a plain widget, which it would call a filler.
class WindowAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Down to the control that takes the keys: the widget with Qt's focus may only hold it for
    // a hidden control.
    QAccessibleInterface* focusChild() const override
    {
        QAccessibleInterface* focus = QAccessibleWidget::focusChild();
        while (focus && focus->object() != object()) {
            QAccessibleInterface* deeper = focus->focusChild();
            if (!deeper || deeper == focus)
                break;
            focus = deeper;
        }
        return focus;
    }
};

QAccessibleInterface* WindowFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    return role.isValid() ? new WindowAccessible(static_cast<QWidget*>(object), role.value<QAccessible::Role>())
                          : nullptr;
}

void InstallFactories()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        AccessibleTable::InstallAccessibleFactory();
        return true;
    }();
    (void)installed;
}

// Qt describes a widget on the first event it sends about it (setting a text is one) and keeps
// that description; a widget whose part changed afterwards is described afresh.
void Redescribe(QWidget* widget)
{
    if (QAccessibleInterface* described = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(described));
}

bool IsStaticText(const DLGITEMRESOURCE& item)
{
    return item.kind == LTEXT || item.kind == CTEXT || item.kind == RTEXT;
}

bool IsField(const DLGITEMRESOURCE& item)
{
    return item.kind == EDITTEXT || item.kind == COMBOBOX || item.kind == PROGRESS;
}

bool IsButton(const DLGITEMRESOURCE& item)
{
    return item.kind == PUSHBUTTON || item.kind == DEFPUSHBUTTON;
}

class Describer {
public:
    Describer(const DIALOGRESOURCE& resource, const std::vector<QWidget*>& controls)
        : m_resource(resource), m_controls(controls)
    {
    }

    void NameControls()
    {
        for (std::size_t line = 0; line < m_controls.size(); ++line) {
            const DLGITEMRESOURCE& item = m_resource.controls[line];
            if (m_tableCells.count(m_controls[line]))
                continue; // a cell reads as its text, under its headers
            if (IsButton(item))
                m_controls[line]->setAccessibleName(StaticText::WithoutMnemonic(ToQt(item.text)));
            else if (IsField(item) && line > 0 && IsStaticText(m_resource.controls[line - 1]))
                Label(m_controls[line], m_controls[line - 1]);
        }
    }

    void BuildTables(const ACCESSIBILITYRESOURCE& extra, QWidget& client)
    {
        for (const ACCESSIBLETABLE& table : extra.tables)
            BuildTable(table, client);
    }

    void NameUnlabelled(const ACCESSIBILITYRESOURCE& extra)
    {
        for (const ACCESSIBLENAME& name : extra.names) {
            QWidget* control = ControlById(name.controlId);
            if (!control)
                continue;
            if (name.kind == NAMED)
                control->setAccessibleName(ToQt(name.text));
            else if (QWidget* label = StaticTextOf(name.text))
                Label(control, label);
        }
    }

private:
    static void Label(QWidget* field, QWidget* label)
    {
        // The static texts are QLabels: a buddy makes the pair label and labelled for Qt.
        if (auto* text = qobject_cast<QLabel*>(label))
            text->setBuddy(field);
        field->setAccessibleName(label->accessibleName());
    }

    QWidget* ControlById(int id) const
    {
        for (std::size_t line = 0; line < m_controls.size(); ++line)
            if (m_resource.controls[line].id == id)
                return m_controls[line];
        ExpectFound(false, "control that the accessibility resource names, id", id);
        return nullptr;
    }

    QWidget* StaticTextOf(const char* text) const
    {
        for (std::size_t line = 0; line < m_controls.size(); ++line) {
            const DLGITEMRESOURCE& item = m_resource.controls[line];
            if (IsStaticText(item) && QByteArray(item.text) == QByteArray(text))
                return m_controls[line];
        }
        ExpectFound(false, "static text that the accessibility resource names, in dialog", m_resource.id);
        return nullptr;
    }

    void BuildTable(const ACCESSIBLETABLE& table, QWidget& client)
    {
        std::vector<QWidget*> headers;
        for (const char* header : table.columnHeaders)
            if (QWidget* text = StaticTextOf(header))
                headers.push_back(text);
        QStringList rowNames;
        for (const char* row : table.rowHeaders)
            rowNames << ToQt(row);
        std::vector<std::vector<QWidget*>> cells;
        for (const std::vector<int>& row : table.cells) {
            cells.emplace_back();
            for (int id : row)
                if (QWidget* cell = ControlById(id)) {
                    cells.back().push_back(cell);
                    m_tableCells.insert(cell);
                }
        }
        new AccessibleTable(ToQt(table.name), headers, rowNames, cells, &client);
        for (QWidget* header : headers)
            Redescribe(header);
        for (QWidget* cell : m_tableCells)
            Redescribe(cell);
    }

    const DIALOGRESOURCE& m_resource;
    const std::vector<QWidget*>& m_controls;
    std::set<QWidget*> m_tableCells;
};

} // namespace

void DialogAccessibility::Describe(QWidget& window, QWidget& client, const DIALOGRESOURCE& resource,
                                   const std::vector<QWidget*>& controls)
{
    InstallFactories();
    const ACCESSIBILITYRESOURCE* extra = CResourceTable::FindAccessibility(resource.id);
    // The window with a taskbar button is the program's main window; every other one a dialog.
    const QAccessible::Role role = (resource.exStyle & WS_EX_APPWINDOW) ? QAccessible::Window : QAccessible::Dialog;
    window.setProperty(kRoleProperty, QVariant::fromValue(role));
    Redescribe(&window);
    window.setAccessibleName(resource.caption ? ToQt(resource.caption) : extra && extra->name ? ToQt(extra->name) : QString());

    Describer describer(resource, controls);
    if (extra)
        describer.BuildTables(*extra, client);
    describer.NameControls();
    if (extra)
        describer.NameUnlabelled(*extra);
}

void DialogAccessibility::AnnounceFocus(QWidget* control)
{
    // Qt tells of the widget that took its focus after that widget's focus event, which is
    // where this runs: the control is told of after it, from the event loop.
    QMetaObject::invokeMethod(
        control,
        [control] {
            if (!control->hasFocus())
                return;
            QAccessibleEvent focused(control, QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        },
        Qt::QueuedConnection);
}
