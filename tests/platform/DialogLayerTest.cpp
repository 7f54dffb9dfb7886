// Modal dialogs from templates, data exchange, message boxes, the keyboard, menus and painting,
// driven through real windows on Qt's offscreen platform.
#include "CClientDC.h"
#include "CWinApp.h"
#include "ModalAnswerer.h"
#include "PlayerKeys.h"
#include "RowName.h"
#include "TempXdg.h"
#include "TestDialogs.h"
#include "WindowTest.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using RowPrinting::operator<<;

// The test classes derived from this one inherit SetUpTestSuite, and gtest runs it once for each
// suite, so the templates are registered again in the same process and RegisterTestTemplates must
// bear repeated calls.
class DialogLayerTest : public WindowTest {
protected:
    static void SetUpTestSuite() { RegisterTestTemplates(); }

    // The home is declared before the application, so it exists before the application starts and
    // outlives it.
    TempXdg m_home;
    CWinApp m_app{"Test"};
};

QLineEdit* Edit(QWidget* window, int id)
{
    return ModalAnswerer::Control<QLineEdit>(window, id);
}

// Gives the entries in their row order, so a comparison checks the sorting as well as the content.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int row = 0; row < combo->count(); ++row)
        items << combo->itemText(row);
    return items;
}

// The colour at a point of the client area, in logical pixels, at any device pixel ratio.
QColor PixelAt(QWidget* window, QPoint clientPoint)
{
    // The grabbed picture includes the menu bar, so a client point has to move down by the bar's
    // height. The picture is measured in device pixels: with a bar of 20 and a ratio of 2, client
    // point 25,25 is read at 50,90.
    const int menuHeight = window->findChild<QMenuBar*>() ? window->findChild<QMenuBar*>()->height() : 0;
    const QImage picture = window->grab().toImage();
    const QPoint logical = clientPoint + QPoint(0, menuHeight);
    return picture.pixelColor(logical * picture.devicePixelRatio());
}

TEST_F(DialogLayerTest, OnInitDialogRunsBeforeTheWindowShowsAndMayRunAModalBox)
{
    FormDlg dlg;
    // The message box runs its own modal loop inside OnInitDialog, while the form itself is still
    // hidden.
    dlg.m_onInit = [](FormDlg& self) { self.MessageBoxA("Hello\nthere", "Greeting", MB_ICONINFORMATION | MB_OK); };
    ModalAnswerer answers;
    // The answers are prepared before DoModal, which does not return until the dialog has ended.
    // They stand in the order the windows appear: the box from the initialisation first, then the
    // form.
    answers.MessageBox("Greeting", "Hello\nthere", QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok)
        .Dialog("Form", [](QWidget* window) {
            EXPECT_TRUE(window->isVisible());
            ModalAnswerer::Screenshot(window, "platform_form");
            ModalAnswerer::Press(window, Qt::Key_Escape);
        });

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.m_wasHiddenDuringInit);
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, OkReadsTheFieldsBackWithTheirLengthLimitAndEndsWithIdok)
{
    FormDlg dlg;
    // 1.5 has an exact binary form, so the field can be compared with plain text. It shows that
    // members reach the controls before the user types.
    dlg.m_real = 1.5f;
    ModalAnswerer answers;
    answers.Dialog("Form", [](QWidget* window) {
        EXPECT_EQ(Edit(window, IDC_NUMBER)->text(), "0");
        EXPECT_EQ(Edit(window, IDC_REAL)->text(), "1.5");
        ModalAnswerer::Type(window, "5");
        ModalAnswerer::Press(window, Qt::Key_Tab);
        // Tab selects the text of the field it enters, so this replaces "1.5" instead of being
        // added to it.
        ModalAnswerer::Type(window, "12.5");
        ModalAnswerer::Press(window, Qt::Key_Tab);
        // Seven letters are typed and four are kept, so the limit works during typing and not just
        // when the field is read back.
        ModalAnswerer::Type(window, "abcdefg");
        EXPECT_EQ(Edit(window, IDC_TEXT)->text(), "abcd");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_number, 5);
    EXPECT_FLOAT_EQ(dlg.m_real, 12.5f);
    EXPECT_EQ(dlg.m_text, "abcd");
}

// A text that is no integer leaves the member at its old value. A number outside 0 to 9 is refused
// too, but it has already been stored by then, so the member holds 12 or -1 afterwards.
struct Refusal {
    const char* name;
    const char* typed;
    const char* message;
    int numberAfterwards;
};

// The parameter comes in through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class NumberRefusalTest : public DialogLayerTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(NumberRefusalTest, RefusedNumberShowsTheStandardMessageAndKeepsTheDialogOpen)
{
    const Refusal refusal = GetParam();
    FormDlg dlg;
    // The start value differs from each typed number, so an overwritten member can be told from an
    // untouched one.
    dlg.m_number = 3;
    ModalAnswerer answers;
    answers
        .Dialog("Form",
                [&](QWidget* window) {
                    // The field is emptied first so that the row with no typed text really tests
                    // an empty field.
                    Edit(window, IDC_NUMBER)->selectAll();
                    ModalAnswerer::Press(window, Qt::Key_Delete);
                    ModalAnswerer::Type(window, refusal.typed);
                    // The focus leaves the number field before Enter, so the check below proves
                    // that the refusal brought it back.
                    ModalAnswerer::Press(window, Qt::Key_Tab);
                    // The refusal box opens while this key press is being handled and is answered
                    // by the second prepared answer. The lines below therefore see the form after
                    // the box has closed.
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible());
                    ASSERT_NE(CWnd::GetFocus(), nullptr);
                    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_NUMBER);
                    // The refused text is selected as a whole, so the next key typed replaces it.
                    EXPECT_EQ(Edit(window, IDC_NUMBER)->selectedText(), QString(refusal.typed));
                    // Escape ends the dialog without another check of the field, so the member
                    // keeps what the refused attempt left in it.
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Test", refusal.message, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_number, refusal.numberAfterwards);
    EXPECT_TRUE(answers.AllAnswered());
}

// "4x" shows that a number followed by something else is refused, not cut down to 4. 12 and -1 lie
// on either side of the allowed range.
INSTANTIATE_TEST_SUITE_P(Texts, NumberRefusalTest,
                         ::testing::Values(Refusal{"Letters", "abc", "Please enter an integer.", 3},
                                           Refusal{"Empty", "", "Please enter an integer.", 3},
                                           Refusal{"DigitThenLetter", "4x", "Please enter an integer.", 3},
                                           Refusal{"Twelve", "12", "Please enter an integer between 0 and 9.", 12},
                                           Refusal{"MinusOne", "-1", "Please enter an integer between 0 and 9.", -1}),
                         RowName());

struct FocusStop {
    const char* name;
    int tabs;           // from the first field, in the order NUMBER, REAL, TEXT, CHOICE, OK, CANCEL
    int defaultButton;  // the one that looks default there, and that Enter presses
};

// Each row starts with a fresh dialog and walks to one focus stop, so the default button is
// checked both by its look and by what Enter does.
class DefaultButtonTest : public DialogLayerTest, public ::testing::WithParamInterface<FocusStop> {};

TEST_P(DefaultButtonTest, FollowsTheFocusToAPushButtonAndBackToTheTemplatesDefault)
{
    const FocusStop stop = GetParam();
    FormDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Form", [&](QWidget* window) {
        // The form has six stops, so six tabs lead round to the first field again and OK must be
        // the default once more.
        for (int tab = 0; tab < stop.tabs; ++tab)
            PlayerKeys::Press(window, Qt::Key_Tab);
        auto* ok = ModalAnswerer::Control<QPushButton>(window, IDOK);
        auto* cancel = ModalAnswerer::Control<QPushButton>(window, IDCANCEL);
        EXPECT_EQ(ok->isDefault(), stop.defaultButton == IDOK);
        EXPECT_EQ(cancel->isDefault(), stop.defaultButton == IDCANCEL);
        ModalAnswerer::Screenshot(window, QStringLiteral("platform_default_button_%1").arg(stop.name));
        PlayerKeys::Press(window, Qt::Key_Return);
    });

    // OK and Cancel end the dialog with their own ids, so the result tells which button Enter
    // pressed.
    EXPECT_EQ(dlg.DoModal(), stop.defaultButton);
    EXPECT_TRUE(answers.AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(Focus, DefaultButtonTest,
                         ::testing::Values(FocusStop{"OnTheFirstField", 0, IDOK},
                                           FocusStop{"OnTheComboBox", 3, IDOK},
                                           FocusStop{"OnOk", 4, IDOK},
                                           FocusStop{"OnCancel", 5, IDCANCEL},
                                           FocusStop{"BackOnTheFirstField", 6, IDOK}),
                         RowName());

TEST(GeneralFloatForm, ShowsSixSignificantDigitsWithoutTrailingZeros)
{
    // 0.1f is not exactly 0.1, but six digits hide the difference. 1234567 needs seven digits, so
    // it is rounded and changes to the exponent form.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"}, {12.5f, "12.5"}, {95.0f, "95"}, {-12.0f, "-12"}, {0.1f, "0.1"}, {1234567.0f, "1.23457e+06"}, {-0.5f, "-0.5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatGeneralFloat(value), text) << value;
}

TEST_F(DialogLayerTest, HiddenFieldTakesTheTypingAndEnterPressesTheHiddenDefaultButton)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Hidden", [&](QWidget* window) {
        QLineEdit* field = Edit(window, IDC_HIDDEN_FIELD);
        EXPECT_FALSE(field->isVisible());
        ModalAnswerer::Type(window, "abc");
        EXPECT_EQ(field->text(), "abc");
        // The dialog hears of each typed character separately, with the text as it stands at that
        // moment.
        EXPECT_EQ(dlg.m_updates, (std::vector<CString>{"a", "ab", "abc"}));
        ModalAnswerer::Press(window, Qt::Key_Backspace);
        ModalAnswerer::Press(window, Qt::Key_Return);
        // Enter handed over the text without ending the dialog, which is why typing can go on
        // below.
        EXPECT_EQ(dlg.m_entered, std::vector<CString>{"ab"});
        ModalAnswerer::Press(window, Qt::Key_Tab);
        // Eight letters are typed and seven fit, so the last one is dropped.
        ModalAnswerer::Type(window, "defghijk");
        EXPECT_EQ(field->text(), "defghij") << "Tab selects the field's text, and typing replaces it";
        ModalAnswerer::Screenshot(window, "platform_hidden_field");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The member holds the last text although the dialog was cancelled, so it does not depend on a
    // read-back by OK.
    EXPECT_EQ(dlg.m_guess, "defghij");
}

TEST_F(DialogLayerTest, EscapeAndTheCloseBoxBothCancel)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); },
        [](QWidget* window) { window->close(); },
    };
    // A dialog and its answers serve one run, so both are made anew for each way of closing.
    for (const auto& way : ways) {
        HiddenFieldDlg dlg;
        ModalAnswerer answers;
        answers.Dialog("Hidden", way);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(answers.AllAnswered());
    }
}

TEST_F(DialogLayerTest, TheCloseBoxArrivesAsTheCloseSystemCommand)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Hidden", [](QWidget* window) { window->close(); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The vector must hold exactly one entry: closing the window sends the command once, and that
    // command ends the dialog.
    EXPECT_EQ(dlg.m_sysCommands, std::vector<UINT>{SC_CLOSE});
}

// With a key set, the test presses it and does not look at the answer field, which then merely
// records the button the key stands for. The result is the id that MessageBoxA must return.
struct BoxCase {
    const char* name;
    UINT type;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    int key; // 0: click the answer
    QMessageBox::StandardButton answer;
    int result;
};

class MessageBoxTest : public DialogLayerTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ShowsItsIconAndButtonsOverItsOwnerAndGivesTheAnswer)
{
    const BoxCase box = GetParam();
    FormDlg dlg;
    // No row expects 0, so a box that never delivered its answer fails the comparison at the end.
    int result = 0;
    QWidget* owner = nullptr;
    ModalAnswerer answers;
    answers.Dialog("Form", [&](QWidget* window) {
        owner = window;
        // This call blocks until the second answer below has dealt with the box; Escape then
        // closes the form. The owner is stored first because the box's handler compares it with
        // the box's parent.
        result = dlg.MessageBoxA("First line\nSecond line", "Question time", box.type);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    // The box is taken as a plain dialog here, so that its icon, buttons and parent can be
    // examined before it is answered.
    answers.Dialog("Question time", [&](QWidget* shown) {
        auto* messageBox = qobject_cast<QMessageBox*>(shown);
        ASSERT_NE(messageBox, nullptr);
        EXPECT_EQ(messageBox->text(), "First line\nSecond line");
        EXPECT_EQ(messageBox->icon(), box.icon);
        EXPECT_EQ(messageBox->standardButtons(), box.buttons);
        EXPECT_EQ(messageBox->parentWidget(), owner);
        if (box.key)
            ModalAnswerer::Press(shown, box.key);
        else
            QTest::mouseClick(messageBox->button(box.answer), Qt::LeftButton);
    });

    dlg.DoModal();
    EXPECT_EQ(result, box.result);
}

// The key rows fix the keyboard's meaning for a question: Enter gives Yes and Escape gives No. The
// last row has no icon flag and must show no icon.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxTest,
    ::testing::Values(
        BoxCase{"ErrorYes", MB_ICONERROR | MB_YESNO, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, 0, QMessageBox::Yes, IDYES},
        BoxCase{"ErrorNo", MB_ICONERROR | MB_YESNO, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, 0, QMessageBox::No, IDNO},
        BoxCase{"ErrorEscapeIsNo", MB_ICONERROR | MB_YESNO, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, Qt::Key_Escape, QMessageBox::No, IDNO},
        BoxCase{"ErrorEnterIsYes", MB_ICONERROR | MB_YESNO, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, Qt::Key_Return, QMessageBox::Yes, IDYES},
        BoxCase{"WarningEnter", MB_ICONWARNING | MB_OK, QMessageBox::Warning, QMessageBox::Ok, Qt::Key_Return, QMessageBox::Ok, IDOK},
        BoxCase{"Information", MB_ICONINFORMATION | MB_OK, QMessageBox::Information, QMessageBox::Ok, 0, QMessageBox::Ok, IDOK},
        BoxCase{"QuestionNo", MB_ICONQUESTION | MB_YESNO, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, 0, QMessageBox::No, IDNO},
        BoxCase{"PlainOk", MB_OK, QMessageBox::NoIcon, QMessageBox::Ok, 0, QMessageBox::Ok, IDOK}),
    RowName());

TEST_F(DialogLayerTest, SystemMenuPopsUpWithMinimizeCloseAndTheAppendedItem)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Hidden", [&](QWidget* window) {
        // In Win32, FALSE asks for the window's own copy of the menu, the one that items can be
        // appended to; TRUE would reset it.
        CMenu* menu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetMenuItemCount(), 5);
        EXPECT_EQ(menu->GetMenuString(0), "Mi&nimize");
        // An id of 0 marks a separator, as in Win32. It still counts as an item, so Close stands
        // at index 2 and the appended entry at index 4.
        EXPECT_EQ(menu->GetMenuItemID(1), 0u);
        EXPECT_EQ(menu->GetMenuItemID(2), SC_CLOSE);
        EXPECT_EQ(menu->GetMenuString(4), "&About Test...");
        EXPECT_EQ(menu->GetMenuItemID(4), ID_TEST_SYSCOMMAND);

        auto* popup = window->findChild<QMenu*>(QStringLiteral("SystemMenu"));
        ASSERT_NE(popup, nullptr);
        ModalAnswerer::Press(window, Qt::Key_Space, Qt::AltModifier);
        // The menu opens through the event loop, so the test waits for it instead of looking at
        // once. The clicks below use the same indexes as the CMenu checks above.
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions()[4]).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }));
        // The appended command arrives like a system command but leaves the window open, unlike
        // Close further down.
        EXPECT_EQ(dlg.m_sysCommands, std::vector<UINT>{ID_TEST_SYSCOMMAND});
        EXPECT_TRUE(window->isVisible());

        QWidget* client = window->findChild<QWidget*>("ClientArea");
        QTest::mouseClick(client, Qt::RightButton, {}, QPoint(50, 50));
        // The simulated click sends mouse events alone, so the context menu event that a real
        // right click brings has to be sent by hand.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(50, 50), client->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(client, &rightClick);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions()[2]).center());
    });

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The order shows that the popup served twice, once opened by Alt+Space and once by the right
    // click, and that its Close entry cancels the dialog.
    EXPECT_EQ(dlg.m_sysCommands, (std::vector<UINT>{ID_TEST_SYSCOMMAND, SC_CLOSE}));
}

TEST_F(DialogLayerTest, MenuBarStandsAboveTheClientAreaAndSendsItsCommands)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Hidden", [&](QWidget* window) {
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QWidget* client = window->findChild<QWidget*>("ClientArea");
        // The client area begins right below the bar and keeps its full 180 x 130, so the bar
        // makes the window taller instead of taking room from the dialog.
        EXPECT_EQ(client->geometry(), QRect(0, bar->height(), 180, 130));
        RECT rect;
        dlg.GetClientRect(&rect);
        // Client coordinates start at 0,0 below the bar, so right and bottom equal the width and
        // height.
        EXPECT_EQ(rect.right, 180);
        EXPECT_EQ(rect.bottom, 130);

        QAction* file = bar->actions().at(0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        QMenu* popup = file->menu();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(popup->actions()[0]).center());
        EXPECT_EQ(dlg.m_commands, std::vector<UINT>{ID_TEST_COMMAND});
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, AcceleratorsChooseTheirItemsOrSendTheirCommandAloneAndLeaveLettersToTheField)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Hidden", [&](QWidget* window) {
        QAction* item = window->findChild<QMenuBar*>()->actions().at(0)->menu()->actions().at(0);
        EXPECT_EQ(item->text(), "&Test");
        EXPECT_EQ(item->shortcut().toString(QKeySequence::NativeText), "Ctrl+T");
        // Ctrl+T belongs to a menu item and sends that item's command. Shift+F12 sends a command
        // of its own.
        PlayerKeys::Press(window, Qt::Key_T, Qt::ControlModifier);
        PlayerKeys::Press(window, Qt::Key_F12, Qt::ShiftModifier);
        PlayerKeys::Type(window, "tT");
        // The commands are checked after the letters were typed, so a plain t or T taken for the
        // accelerator would show up as an extra entry.
        EXPECT_EQ(dlg.m_commands, (std::vector<UINT>{ID_TEST_COMMAND, ID_TEST_KEY_COMMAND}));
        EXPECT_EQ(Edit(window, IDC_HIDDEN_FIELD)->text(), "tT");
        PlayerKeys::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, ClientDcDrawingShowsAtOnceAndStaysUntilTheNextRepaintOfThatPart)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Hidden", [&](QWidget* window) {
        // The first paint must be over before the test draws; coming later, it could cover the
        // drawing and upset the paint count.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.m_paints >= 1; }));
        EXPECT_EQ(PixelAt(window, {5, 5}), QColor(0, 0, 255));
        const int paints = dlg.m_paints;

        {
            // The block ends the device context's life before the picture is read. The rectangle
            // covers 20 to 29 both ways, so the point 25,25 lies inside it and 5,5 shows the
            // background.
            CClientDC dc(&dlg);
            dc.FillSolidRect(20, 20, 10, 10, RGB(255, 0, 0));
            dc.SetBkMode(TRANSPARENT);
            dc.TextOut(40, 40, "W");
        }
        EXPECT_EQ(PixelAt(window, {25, 25}), QColor(255, 0, 0));
        // update() asks Qt to show the window again, and processEvents() lets that happen before
        // the check. It must not lead to another paint by the dialog.
        window->update();
        QApplication::processEvents();
        EXPECT_EQ(PixelAt(window, {25, 25}), QColor(255, 0, 0)) << "showing the picture again keeps it";
        EXPECT_EQ(dlg.m_paints, paints) << "an exposure shows the kept picture without WM_PAINT";

        dlg.m_paintColour = RGB(0, 255, 0);
        // A null rectangle means the whole client area, and TRUE asks for the background to be
        // erased as well. The new colour proves that the dialog painted again and did not just
        // show the kept picture.
        dlg.InvalidateRect(nullptr, TRUE);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.m_paints > paints; }));
        EXPECT_EQ(PixelAt(window, {5, 5}), QColor(0, 255, 0));
        EXPECT_NE(PixelAt(window, {25, 25}), QColor(255, 0, 0)) << "the erase wipes what the repaint does not draw";
        // The name depends on the pixel ratio, so a run at double size does not overwrite the
        // picture of the normal one.
        ModalAnswerer::Screenshot(window, window->devicePixelRatioF() > 1 ? "platform_painting_x2" : "platform_painting");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, TextCrossesToQtAndBackAsSingleBytes)
{
    FormDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Form", [&](QWidget* window) {
        QLineEdit* field = Edit(window, IDC_TEXT);
        CString text;
        field->setText(QString::fromUtf8("\xC4\x81"));  // a-macron: no single byte
        dlg.GetDlgItem(IDC_TEXT)->GetWindowText(text);
        // A character without a single-byte form becomes a question mark, so the text keeps its
        // length but not its content.
        EXPECT_EQ(text, "?");
        field->setText(QString::fromUtf8("\xC3\xA9"));  // e-acute: one Latin-1 byte
        dlg.GetDlgItem(IDC_TEXT)->GetWindowText(text);
        EXPECT_EQ(text, "\xE9");
        // The way back is checked with a letter between two high bytes, where treating the bytes
        // as UTF-8 would give a different text.
        dlg.GetDlgItem(IDC_TEXT)->SetWindowText("\xE9t\xE9");
        EXPECT_EQ(field->text(), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, SortingComboBoxStartsWithoutASelectionAndExchangesTheSelectedText)
{
    FormDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Form", [&](QWidget* window) {
        // The text's address travels in the LPARAM, as this Win32 message requires. The words are
        // added out of order so that the sorting has work to do.
        for (const char* word : {"pear", "Apple", "banana"})
            dlg.SendDlgItemMessage(IDC_CHOICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(word));
        auto* combo = ModalAnswerer::Control<QComboBox>(window, IDC_CHOICE);
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(0), "Apple");
        EXPECT_EQ(combo->itemText(1), "banana");
        EXPECT_EQ(combo->itemText(2), "pear");
        EXPECT_EQ(dlg.SendDlgItemMessage(IDC_CHOICE, CB_GETCURSEL), CB_ERR);
        dlg.UpdateData(TRUE);
        // With nothing selected, the exchange gives an empty text instead of the first entry.
        EXPECT_EQ(dlg.m_choice, "");

        // The index refers to the sorted list, so 1 is "banana" although it was added last.
        dlg.SendDlgItemMessage(IDC_CHOICE, CB_SETCURSEL, 1);
        dlg.UpdateData(TRUE);
        EXPECT_EQ(dlg.m_choice, "banana");
        // The message returns the number of entries left. Deleting the selected entry also clears
        // the selection, so the next entry does not take its place.
        EXPECT_EQ(dlg.SendDlgItemMessage(IDC_CHOICE, CB_DELETESTRING, 1), 2);
        EXPECT_EQ(dlg.SendDlgItemMessage(IDC_CHOICE, CB_GETCURSEL), CB_ERR);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, TextsAddedToASortingComboBoxInOneStepAreSortedAmongItsEntriesAndNoneIsSelected)
{
    FormDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Form", [&](QWidget* window) {
        auto* combo = ModalAnswerer::Control<QComboBox>(window, IDC_CHOICE);
        dlg.AddDlgItemStrings(IDC_CHOICE, {"pear", "Apple", "banana", "apple"});
        // Upper and lower case sort together, and texts that differ in case alone stay in the
        // order they were added.
        EXPECT_EQ(Items(combo), QStringList({"Apple", "apple", "banana", "pear"}));
        EXPECT_EQ(dlg.SendDlgItemMessage(IDC_CHOICE, CB_GETCURSEL), CB_ERR);
        dlg.AddDlgItemStrings(IDC_CHOICE, {"fig", "Banana"});
        // The second batch is merged into the first: "Banana" comes after the earlier "banana",
        // where an order by byte value would put it before "apple".
        EXPECT_EQ(Items(combo), QStringList({"Apple", "apple", "banana", "Banana", "fig", "pear"}));
        EXPECT_EQ(dlg.SendDlgItemMessage(IDC_CHOICE, CB_GETCURSEL), CB_ERR);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DialogLayerTest, ControlsStandInPixelsFromDialogUnitsAndAreNamedByTheirIds)
{
    HiddenFieldDlg dlg;
    ModalAnswerer answers;
    // Halves round up in the expected rectangle: 7 * 6 / 4 = 10.5 gives 11 and 17 * 6 / 4 = 25.5
    // gives 26 across, while 7 * 13 / 8 = 11.375 gives 11 and 12 * 13 / 8 = 19.5 gives 20 down.
    answers.Dialog("Hidden", [&](QWidget* window) {
        // 7,7; 17 x 12 dialog units at 6 x 13 pixels per 4 x 8 units.
        EXPECT_EQ(Edit(window, IDC_HIDDEN_FIELD)->geometry(), QRect(11, 11, 26, 20));
        QLineEdit* score = Edit(window, IDC_SHOWN_SCORE);
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->text(), "0");
        EXPECT_TRUE(score->isReadOnly());
        // A read-only field still needs a name that assistive tools can announce, so an empty one
        // fails here.
        EXPECT_FALSE(score->accessibleName().isEmpty());
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

} // namespace
