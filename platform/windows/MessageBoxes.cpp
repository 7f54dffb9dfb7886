#include "MessageBoxes.h"

#include "ModalOwner.h"
#include "QtText.h"
#include "WindowPlacement.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon IconOf(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first;
};

ButtonSet ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case MB_ABORTRETRYIGNORE:
        return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort};
    case MB_YESNOCANCEL: return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    case MB_YESNO: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case MB_RETRYCANCEL: return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry};
    default: return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

int ResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    default: return IDCANCEL;
    }
}

// A box that opens where the program's dialogs do: centred on its owner while that one is shown,
// else in the middle of the screen. (Qt would centre it on a hidden owner's place, which is the
// top-left corner of the screen.)
class PlacedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box takes its size for its text and buttons here, so it is placed afterwards.
        QMessageBox::showEvent(event);
        WindowPlacement::CentreOn(this, parentWidget());
    }
};

} // namespace

int MessageBoxes::Show(QWidget* owner, const char* text, const char* caption, UINT type)
{
    const ButtonSet set = ButtonsOf(type);
    PlacedMessageBox box(IconOf(type), ToQt(caption ? caption : "Error"), ToQt(text), set.buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(set.first);
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
    ModalOwner::Reactivate(owner);
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    return ResultOf(box.standardButton(clicked));
}
