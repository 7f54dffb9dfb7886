// An icon or a bitmap of the resources, at the size of its image.
#include "ControlKind.h"

#include "PictureImages.h"

#include <QLabel>
#include <QPixmap>

#include <cstdlib>

namespace {

// The id of a picture line's "#id" text.
UINT ResourceIdOf(const char* text)
{
    return (text && text[0] == '#') ? static_cast<UINT>(std::atoi(text + 1)) : 0;
}

class Picture : public ControlKind {
public:
    QWidget* Create(const DLGITEMRESOURCE& item, QWidget* client) const override
    {
        auto* label = new QLabel(client);
        const UINT id = ResourceIdOf(item.text);
        QImage image;
        if (item.kind == ICON) {
            if (HICON icon = PictureImages::LoadIcon(id))
                image = icon->large;
        } else {
            image = PictureImages::LoadBitmap(id);
        }
        label->setPixmap(QPixmap::fromImage(image));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (HasSunkenEdge(item))
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }

    QString Text(const QWidget& widget) const override { return widget.windowTitle(); }

    void SetText(QWidget& widget, const QString& text) const override { widget.setWindowTitle(text); }

    QRect Geometry(const DLGITEMRESOURCE& item, const QWidget& widget, const DialogMetrics& metrics) const override
    {
        // Pictures take the size of their image, as on the original platform.
        QRect rect = ControlKind::Geometry(item, widget, metrics);
        const auto& label = static_cast<const QLabel&>(widget);
        const QSize frame(2 * label.frameWidth(), 2 * label.frameWidth());
        if (!label.pixmap().isNull())
            rect.setSize(label.pixmap().size() + frame);
        return rect;
    }
};

} // namespace

const ControlKind& PictureControl()
{
    static const Picture kind;
    return kind;
}
