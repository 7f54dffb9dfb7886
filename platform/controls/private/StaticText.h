// A static text control: left, centred or right, wrapped within its rectangle unless told not
// to, with tabs expanded and "&" marking a mnemonic; transparent over the window's picture.
#pragma once

#include <QFrame>
#include <QString>

class StaticText : public QFrame {
public:
    StaticText(const QString& text, Qt::Alignment alignment, bool wrap, bool prefix, QWidget* parent);

    void SetText(const QString& text);
    // The text as set, "&" included.
    QString Text() const { return m_text; }
    // The text as shown.
    QString ShownText() const;
    // How the shown text is laid out in contentsRect(), as QFontMetrics::boundingRect takes it.
    int LayoutFlags() const;
    int TabStopDistance() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment;
    bool m_wrap;
    bool m_prefix;
};
