// An edit control: a line of text with an optional frame, read-only or not, limited in length.
#include "ControlKind.h"

#include "QtText.h"

#include <QLineEdit>
#include <QPainter>
#include <QValidator>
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

// The characters of a text: a character beyond the first plane is two UTF-16 units, one here.
qsizetype Characters(QStringView text)
{
    qsizetype characters = text.size();
    for (qsizetype at = 1; at < text.size(); ++at)
        if (text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            --characters;
    return characters;
}

// Where the characters before end start, count of them back.
qsizetype StartOfCharactersBefore(QStringView text, qsizetype end, qsizetype count)
{
    qsizetype start = end;
    for (; count > 0 && start > 0; --count) {
        --start;
        if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate())
            --start;
    }
    return start;
}

// The text cut to its first limit characters, as Qt cuts a text put into a field at its limit.
QString CutToCharacters(const QString& text, qsizetype limit)
{
    const qsizetype excess = Characters(text) - limit;
    return excess > 0 ? text.left(StartOfCharactersBefore(text, text.size(), excess)) : text;
}

// The limit of a field of UTF-8 (ES_UTF8), in characters: Qt's own limit counts UTF-16 units, so
// it would take half as many characters beyond the first plane (emoji, most CJK extensions) as of
// any other. What an edit adds past the limit is cut at its end, as Qt cuts it at its own limit;
// a change that would add nothing that fits (a key typed into a full field) is refused outright,
// so the field stays as it was and tells no change.
class CharacterLimit : public QValidator {
public:
    CharacterLimit(qsizetype limit, QLineEdit& edit) : QValidator(&edit), m_limit(limit), m_accepted(edit.text()) {}

    QString Cut(const QString& text) const { return CutToCharacters(text, m_limit); }

    State validate(QString& input, int& pos) const override
    {
        // pos stands just after what the edit put in.
        const qsizetype excess = Characters(input) - m_limit;
        if (excess > 0) {
            const qsizetype start = StartOfCharactersBefore(input, pos, excess);
            const QString kept = input.left(start) + input.mid(pos);
            if (kept == m_accepted)
                return Invalid;
            input = kept;
            pos = static_cast<int>(start);
        }
        m_accepted = input;
        return Acceptable;
    }

private:
    qsizetype m_limit;
    mutable QString m_accepted; // the text last let through, which a refused change leaves
};

const CharacterLimit* CharacterLimitOf(const QLineEdit& edit)
{
    return dynamic_cast<const CharacterLimit*>(edit.validator());
}

// EM_LIMITTEXT: 0 asks for the largest limit.
int LimitOf(WPARAM wParam)
{
    return wParam == 0 ? 32767 : static_cast<int>(std::min<WPARAM>(wParam, 32767));
}

void SetLimit(QLineEdit& edit, const DLGITEMRESOURCE& item, int limit)
{
    if (!CarriesUtf8(item)) {
        edit.setMaxLength(limit);
        return;
    }
    delete edit.validator();
    if (const QString cut = CutToCharacters(edit.text(), limit); cut != edit.text())
        edit.setText(cut);
    edit.setValidator(new CharacterLimit(limit, edit));
}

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
        const CharacterLimit* characters = CharacterLimitOf(edit);
        edit.setText(characters ? characters->Cut(text) : text.left(edit.maxLength()));
    }

    LRESULT Message(QWidget& widget, const DLGITEMRESOURCE& item, UINT message, WPARAM wParam, LPARAM lParam) const override
    {
        auto& edit = static_cast<QLineEdit&>(widget);
        switch (message) {
        case EM_LIMITTEXT:
            SetLimit(edit, item, LimitOf(wParam));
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
