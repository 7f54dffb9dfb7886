// Where dialogs and message boxes open: centred on the window that owns them while it is shown,
// in the middle of the screen while it is hidden or when there is none, and always on the screen.
#include "CWinApp.h"
#include "ModalAnswerer.h"
#include "RowName.h"
#include "TempXdg.h"
#include "TestDialogs.h"
#include "WindowTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

using RowPrinting::operator<<;

class WindowPlacementTest : public WindowTest {
protected:
    static void SetUpTestSuite() { RegisterTestTemplates(); }

    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    TempXdg m_home;
    CWinApp m_app{"Test"};
};

TEST_F(WindowPlacementTest, ADialogWithoutAShownOwnerOpensInTheMiddleOfTheScreen)
{
    FormDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Form", [](QWidget* window) {
        ExpectCentredOn(window, Screen());
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(WindowPlacementTest, AMessageBoxOfAHiddenWindowOpensInTheMiddleOfTheScreenNotInItsCorner)
{
    FormDlg dlg;
    dlg.m_onInit = [](FormDlg& self) { self.MessageBoxA("Not enough words.", "Notice", MB_ICONINFORMATION | MB_OK); };
    ModalAnswerer answers;
    answers
        .Dialog("Notice",
                [](QWidget* box) {
                    ExpectCentredOn(box, Screen());
                    ModalAnswerer::Press(box, Qt::Key_Return);
                })
        .Dialog("Form", [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

// The owner is moved away from the middle of the screen first, so that centred on the owner and
// centred on the screen differ; in the corner, a window centred on its owner would stick out.
struct OwnerPlace {
    const char* name;
    QPoint topLeft;
    bool whollyCentred;
};

class PlacementOverOwnerTest : public WindowPlacementTest, public ::testing::WithParamInterface<OwnerPlace> {};

TEST_P(PlacementOverOwnerTest, MessageBoxesAndDialogsOpenOverTheShownWindowThatOwnsThem)
{
    const OwnerPlace place = GetParam();
    FormDlg owner;
    m_app.m_pMainWnd = &owner; // dialogs without a parent are owned by the main window
    ModalAnswerer answers;
    answers.Dialog("Form", [&](QWidget* window) {
        window->move(place.topLeft);
        owner.MessageBoxA("Are you sure?", "Question", MB_ICONERROR | MB_YESNO);
        HiddenFieldDlg dialog;
        dialog.DoModal();
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    for (const char* caption : {"Question", "Hidden"})
        answers.Dialog(caption, [&, caption](QWidget* shown) {
            QWidget* ownerWindow = shown->parentWidget();
            ASSERT_NE(ownerWindow, nullptr);
            if (place.whollyCentred)
                ExpectCentredOn(shown, ownerWindow->geometry());
            else
                EXPECT_TRUE(ownerWindow->geometry().intersects(shown->geometry())) << caption << " is not over its owner";
            EXPECT_TRUE(Screen().contains(shown->geometry())) << caption << " sticks out of the screen";
            ModalAnswerer::Press(shown, Qt::Key_Escape);
        });
    owner.DoModal();
    m_app.m_pMainWnd = nullptr;
    EXPECT_TRUE(answers.AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(Places, PlacementOverOwnerTest,
                         ::testing::Values(OwnerPlace{"NearTheTopLeft", QPoint(40, 30), true},
                                           OwnerPlace{"RightOfTheMiddle", QPoint(480, 250), true},
                                           OwnerPlace{"HalfOutInTheBottomRightCorner", QPoint(680, 540), false}),
                         RowName());

} // namespace
