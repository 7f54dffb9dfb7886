// A group box: a titled frame behind the controls it groups.
#include "ControlKind.h"

#include "QtText.h"

#include <QGroupBox>

namespace {

// The casts in Text and SetText are unchecked, so both need a widget that this kind's Create made.
class GroupBox : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        auto* box = new QGroupBox(ToQt(item.text), client);
        // Clicks pass through to what lies beneath the frame.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Puts the box at the bottom of its siblings, so the controls it surrounds stay on top.
        box->lower();
        return box;
    }

    QString Text(const QWidget& widget) const override { return static_cast<const QGroupBox&>(widget).title(); }

    void SetText(QWidget& widget, const QString& text) const override { static_cast<QGroupBox&>(widget).setTitle(text); }
};

} // namespace

const ControlKind& GroupBoxControl()
{
    static const GroupBox kind;
    return kind;
}
