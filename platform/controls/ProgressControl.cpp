// A progress bar: a range (0 to 100 until told otherwise) and a position within it.
#include "ControlKind.h"

#include <QProgressBar>

namespace {

class Progress : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE&, QWidget* client) const override
    {
        auto* bar = new QProgressBar(client);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }

    QString Text(const QWidget&) const override { return QString(); }
    void SetText(QWidget&, const QString&) const override {}

    LRESULT Message(QWidget& widget, const DLGITEMRESOURCE&, UINT message, WPARAM wParam, LPARAM lParam) const override
    {
        auto& bar = static_cast<QProgressBar&>(widget);
        switch (message) {
        case PBM_SETRANGE32: {
            const LRESULT previous = MakeRange(bar.minimum(), bar.maximum());
            bar.setRange(static_cast<int>(wParam), static_cast<int>(lParam));
            return previous;
        }
        case PBM_SETPOS: {
            const LRESULT previous = bar.value();
            bar.setValue(static_cast<int>(wParam));
            return previous;
        }
        case PBM_GETPOS:
            return bar.value();
        default:
            return 0;
        }
    }

private:
    // The previous range as the control answers it: the low limit in the low word.
    static LRESULT MakeRange(int low, int high)
    {
        return static_cast<LRESULT>((static_cast<unsigned>(low) & 0xFFFF) | ((static_cast<unsigned>(high) & 0xFFFF) << 16));
    }
};

} // namespace

const ControlKind& ProgressControl()
{
    static const Progress kind;
    return kind;
}
