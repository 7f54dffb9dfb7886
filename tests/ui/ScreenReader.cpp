/*
 * Collects Qt's accessibility events for tests. While an object lives, Hear is installed as the
 * update handler and turns each event that has an interface into a Heard entry at the end of one
 * list. Take moves that list out, while HasHeard and FocusDescription only search it. The list and
 * the handler belong to the whole program, so only one object may live at a time.
 */
#include "ScreenReader.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>

namespace {

// Kept outside the class because the update handler is a plain function pointer and carries no
// object.
std::vector<ScreenReader::Heard> g_heard;

// Qt sends no event while no reader listens; a reader's bridge says so through the platform.
void SwitchAccessibility(bool on)
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    if (QPlatformAccessibility* accessibility = integration ? integration->accessibility() : nullptr)
        accessibility->setActive(on);
}

} // namespace

ScreenReader::ScreenReader() : m_previous(QAccessible::installUpdateHandler(&ScreenReader::Hear))
{
    g_heard.clear();
    SwitchAccessibility(true);
}

ScreenReader::~ScreenReader()
{
    SwitchAccessibility(false);
    QAccessible::installUpdateHandler(m_previous);
    g_heard.clear();
}

void ScreenReader::Hear(QAccessibleEvent* event)
{
    QAccessibleInterface* about = event->accessibleInterface();
    if (!about)
        return;
    QAccessibleInterface* parent = about->parent();
    g_heard.push_back({event->type(), about->text(QAccessible::Name), parent ? parent->role() : QAccessible::NoRole,
                       about->text(QAccessible::Description)});
}

std::vector<ScreenReader::Heard> ScreenReader::Take()
{
    return std::exchange(g_heard, {});
}

bool ScreenReader::HasHeard(QAccessible::Event type, const QString& name) const
{
    for (const Heard& heard : g_heard)
        if (heard.type == type && heard.name == name)
            return true;
    return false;
}

QString ScreenReader::FocusDescription(const QString& name) const
{
    // Searched from the newest entry back, so a later focus on the same name wins.
    for (auto heard = g_heard.rbegin(); heard != g_heard.rend(); ++heard)
        if (heard->type == QAccessible::Focus && heard->name == name)
            return heard->description;
    return QString();
}
