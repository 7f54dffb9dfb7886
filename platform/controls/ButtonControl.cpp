// A push button, the default one among them; a click sends BN_CLICKED.
#include "ControlKind.h"

#include "QtText.h"

#include <QPushButton>

namespace {

// Holds no state of its own, so one const instance serves all push buttons.
class Button : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        auto* button = new QPushButton(ToQt(item.text), client);
        // Inside a QDialog, Qt makes buttons auto-default, and the one with the focus would then
        // take over Enter from the template's default button.
        button->setAutoDefault(false);
        button->setDefault(item.kind == DEFPUSHBUTTON);
        button->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
        return button;
    }

    QString Text(const QWidget& widget) const override { return static_cast<const QPushButton&>(widget).text(); }

    void SetText(QWidget& widget, const QString& text) const override { static_cast<QPushButton&>(widget).setText(text); }

    void Connect(QWidget& widget, const std::function<void(UINT)>& notify) const override
    {
        auto& button = static_cast<QPushButton&>(widget);
        // The button is also the context object, so the connection and its copy of notify end with
        // it.
        QObject::connect(&button, &QPushButton::clicked, &button, [notify] { notify(BN_CLICKED); });
    }
};

} // namespace

const ControlKind& ButtonControl()
{
    static const Button kind;
    return kind;
}
