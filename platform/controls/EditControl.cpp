// An edit control: a line of text with an optional frame, read-only or not, limited in length.
#include "ControlKind.h"

#include "QtText.h"

#include <QLineEdit>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cstdint>

namespace {

// The blank pixel that QLineEdit leaves above its line of text.
constexpr int kQtLineMargin = 1;

// An edit with sunken edges draws them as the original client edge: two lines, dark above and on
// the left, light below and on the right, around the field's face. Qt's own frame is a rounded
// box that, on the dialog's face, looks like a push button.
class SunkenEdit : public QLineEdit {
public:
    static constexpr int kEdgeWidth = 2;

    SunkenEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
    {
        setFrame(false);
        setTextMargins(kEdgeWidth, kEdgeWidth, kEdgeWidth, kEdgeWidth);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
};

class Edit : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        const bool sunken = HasSunkenEdge(item);
        auto* edit = sunken ? new SunkenEdit(ToQt(item.text), client) : new QLineEdit(ToQt(item.text), client);
        if (!sunken)
            edit->setFrame(item.style & WS_BORDER);
        edit->setReadOnly(item.style & ES_READONLY);
        // A field without a frame writes its line from its top, as a static text does, so that a
        // value beside its label stands on the label's baseline; a framed one centres it. (Qt
        // keeps one pixel above the line, which the negative margin takes back.)
        const bool frameless = !edit->hasFrame() && !sunken;
        const Qt::Alignment vertical = frameless ? Qt::AlignTop : Qt::AlignVCenter;
        if (frameless)
            edit->setTextMargins(0, -kQtLineMargin, 0, 0);
        if (item.style & ES_CENTER)
            edit->setAlignment(Qt::AlignHCenter | vertical);
        else if (item.style & ES_RIGHT)
            edit->setAlignment(Qt::AlignRight | vertical);
        else
            edit->setAlignment(Qt::AlignLeft | vertical);
        if (item.style & ES_PASSWORD)
            edit->setEchoMode(QLineEdit::Password);
        if (item.style & ES_READONLY) {
            // A read-only edit shows the dialog's face, not the white of a field that takes input.
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            edit->setPalette(palette);
        }
        // A read-only field that is no tab stop only shows a value (the score box): a click on it
        // leaves the keys where they were.
        const bool showsOnly = (item.style & ES_READONLY) && !(item.style & WS_TABSTOP);
        edit->setFocusPolicy(showsOnly ? Qt::NoFocus : Qt::StrongFocus);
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
