// A static text control: left, centred or right, wrapped within its rectangle unless told not
// to, with tabs expanded and "&" marking a mnemonic; transparent over the window's picture.
// It is a QLabel, drawing its text itself, so that the field it labels (its buddy) reads as
// labelled by it to assistive tools.
#pragma once

#include <QLabel>
#include <QString>

class StaticText : public QLabel {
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
    // The text as assistive tools read it: as shown, with its line breaks as blanks.
    QString SpokenText() const;
    // A text with "&" marking a mnemonic as shown: "&&" stands for one "&", a lone "&" for none.
    static QString WithoutMnemonic(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment;
    bool m_wrap;
    bool m_prefix;
};
