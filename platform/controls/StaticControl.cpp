// A static text: left, centred or right, wrapped or not, with a sunken frame when asked.
#include "ControlKind.h"

#include "QtText.h"
#include "StaticText.h"

namespace {

// Text and SetText cast without a check, so they take just the StaticText that Create makes.
class Static : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        Qt::Alignment alignment = Qt::AlignLeft;
        // Either the line's kind or its style bits can ask for an alignment. Centre is tested
        // first, so a CTEXT line with SS_RIGHT is still centred.
        if (item.kind == CTEXT || (item.style & SS_TYPEMASK) == SS_CENTER)
            alignment = Qt::AlignHCenter;
        else if (item.kind == RTEXT || (item.style & SS_TYPEMASK) == SS_RIGHT)
            alignment = Qt::AlignRight;
        // SS_LEFTNOWORDWRAP alone turns wrapping off; centred and right texts wrap too.
        const bool wrap = (item.style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP;
        // With SS_NOPREFIX an "&" is shown as it stands.
        auto* text = new StaticText(ToQt(item.text), alignment, wrap, !(item.style & SS_NOPREFIX), client);
        if (HasSunkenEdge(item))
            text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return text;
    }

    QString Text(const QWidget& widget) const override { return static_cast<const StaticText&>(widget).Text(); }

    void SetText(QWidget& widget, const QString& text) const override { static_cast<StaticText&>(widget).SetText(text); }
};

} // namespace

const ControlKind& StaticControl()
{
    static const Static kind;
    return kind;
}
