// An edit control: a line of text with an optional frame, read-only or not, limited in length.
#include "ControlKind.h"

#include "QtText.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdint>

namespace {

class Edit : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        auto* edit = new QLineEdit(ToQt(item.text), client);
        edit->setFrame((item.style & WS_BORDER) || HasSunkenEdge(item));
        edit->setReadOnly(item.style & ES_READONLY);
        if (item.style & ES_CENTER)
            edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (item.style & ES_RIGHT)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (item.style & ES_PASSWORD)
            edit->setEchoMode(QLineEdit::Password);
        if (item.style & ES_READONLY) {
            // A read-only edit shows the dialog's face, not the white of a field that takes input.
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            edit->setPalette(palette);
        }
        edit->setTextMargins(0, 0, 0, 0);
        edit->setFocusPolicy(Qt::StrongFocus);
        return edit;
    }

    QString Text(const QWidget& widget) const override { return static_cast<const QLineEdit&>(widget).text(); }

    void SetText(QWidget& widget, const QString& text) const override
    {
        auto& edit = static_cast<QLineEdit&>(widget);
        edit.setText(text.left(edit.maxLength()));
    }

    LRESULT Message(QWidget& widget, const DLGITEMRESOURCE&, UINT message, WPARAM wParam, LPARAM lParam) const override
    {
        auto& edit = static_cast<QLineEdit&>(widget);
        switch (message) {
        case EM_LIMITTEXT:
            edit.setMaxLength(wParam == 0 ? 32767 : static_cast<int>(std::min<WPARAM>(wParam, 32767)));
            return 0;
        case EM_SETSEL: {
            const int start = static_cast<int>(static_cast<std::intptr_t>(wParam));
            const int end = static_cast<int>(lParam);
            if (start == 0 && end == -1)
                edit.selectAll();
            else if (start == -1)
                edit.deselect();
            else
                edit.setSelection(start, end - start);
            return 0;
        }
        default:
            return 0;
        }
    }

    void Connect(QWidget& widget, const std::function<void(UINT)>& notify) const override
    {
        auto& edit = static_cast<QLineEdit&>(widget);
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [notify] {
            notify(EN_UPDATE);
            notify(EN_CHANGE);
        });
    }
};

} // namespace

const ControlKind& EditControl()
{
    static const Edit kind;
    return kind;
}
