#include "StaticText.h"

#include <QPainter>
#include <QTextOption>

StaticText::StaticText(const QString& text, Qt::Alignment alignment, bool wrap, bool prefix, QWidget* parent)
    : QFrame(parent), m_text(text), m_alignment(alignment), m_wrap(wrap), m_prefix(prefix)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(ShownText());
}

void StaticText::SetText(const QString& text)
{
    m_text = text;
    setAccessibleName(ShownText());
    update();
}

QString StaticText::ShownText() const
{
    if (!m_prefix)
        return m_text;
    QString shown;
    for (int i = 0; i < m_text.size(); ++i) {
        if (m_text[i] == QLatin1Char('&') && i + 1 < m_text.size())
            ++i;
        else if (m_text[i] == QLatin1Char('&'))
            continue;
        shown += m_text[i];
    }
    return shown;
}

int StaticText::LayoutFlags() const
{
    return static_cast<int>(m_alignment | Qt::AlignTop) | Qt::TextExpandTabs | (m_wrap ? Qt::TextWordWrap : 0);
}

int StaticText::TabStopDistance() const
{
    // Every eight average characters of the font, as the original static controls have.
    return 8 * fontMetrics().averageCharWidth();
}

void StaticText::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QTextOption option(m_alignment | Qt::AlignTop);
    option.setWrapMode(m_wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTabStopDistance(TabStopDistance());
    painter.drawText(QRectF(contentsRect()), ShownText(), option);
}
