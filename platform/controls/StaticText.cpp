/*
 * Keeps a label's text as it was set and derives from it the form to paint and the form to speak.
 * Setting a text renews the accessible name and asks for a repaint, which derives the shown form
 * afresh. The QLabel base is never given the text, so its own text stays empty.
 */
#include "StaticText.h"

#include <QPainter>
#include <QTextOption>

StaticText::StaticText(const QString& text, Qt::Alignment alignment, bool wrap, bool prefix, QWidget* parent)
    : QLabel(parent), m_text(text), m_alignment(alignment), m_wrap(wrap), m_prefix(prefix)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(SpokenText());
}

void StaticText::SetText(const QString& text)
{
    m_text = text;
    setAccessibleName(SpokenText());
    update();
}

QString StaticText::SpokenText() const
{
    QString spoken = ShownText();
    // The pair goes first, so that a "\r\n" becomes one blank and not two.
    spoken.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
    spoken.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return spoken;
}

QString StaticText::ShownText() const
{
    return m_prefix ? WithoutMnemonic(m_text) : m_text;
}

QString StaticText::WithoutMnemonic(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        // Skips the mark and lets the next character through unexamined: "&Open" gives "Open", and
        // "A && B" gives "A & B". An "&" at the very end has nothing to mark and is dropped.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        shown += text[i];
    }
    return shown;
}

int StaticText::LayoutFlags() const
{
    // Must agree with the options set in paintEvent, or a measured text would differ from the
    // painted one.
    return static_cast<int>(m_alignment | Qt::AlignTop) | Qt::TextExpandTabs | (m_wrap ? Qt::TextWordWrap : 0);
}

int StaticText::TabStopDistance() const
{
    // Every eight average characters of the font, as the original static controls have.
    return 8 * fontMetrics().averageCharWidth();
}

void StaticText::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event); // the frame only: the text is drawn here, not by QLabel
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QTextOption option(m_alignment | Qt::AlignTop);
    option.setWrapMode(m_wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(TabStopDistance());
    painter.drawText(QRectF(contentsRect()), ShownText(), option);
}
