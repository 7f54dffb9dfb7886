// A progress bar: a position from 0 to 100.
#include "ControlKind.h"

#include <QProgressBar>

namespace {

class Progress : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE&, QWidget* client) const override
    {
        auto* bar = new QProgressBar(client);
        bar->setRange(0, 100);
        // A fresh QProgressBar holds -1, below its range; starting at 0 makes the first PBM_SETPOS
        // give back 0.
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }

    // A bar has no text of its own: reading gives an empty one, setting does nothing.
    QString Text(const QWidget&) const override { return QString(); }
    void SetText(QWidget&, const QString&) const override {}

    LRESULT Message(QWidget& widget, const DLGITEMRESOURCE&, UINT message, WPARAM wParam, LPARAM) const override
    {
        auto& bar = static_cast<QProgressBar&>(widget);
        if (message != PBM_SETPOS)
            return 0;
        const LRESULT previous = bar.value();
        // QProgressBar ignores a value outside its range, so 150 leaves the bar where it was.
        bar.setValue(static_cast<int>(wParam));
        return previous;
    }
};

} // namespace

const ControlKind& ProgressControl()
{
    static const Progress kind;
    return kind;
}
