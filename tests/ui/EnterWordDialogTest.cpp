// The Player: Enter Word dialog: the word as typed, the silent refusal of a short word and the
// refusal of anything but letters.
#include "CEnterWordDlg.h"
#include "GameTestFixture.h"
#include "resource.h"

#include <QApplication>

#include <string>

namespace {

// Each test queues in m_answers what is to happen in the dialog, then calls DoModal. That call
// returns only once the queued code has closed the dialog with Enter or Escape, so the queuing has
// to come first. The return code and m_word, read afterwards, tell whether a word was accepted.
class EnterWordDialogTest : public GameTestFixture {};

TEST_F(EnterWordDialogTest, AcceptsLettersAsTypedAndLimitsTheFieldToSeven)
{
    CEnterWordDlg dlg;
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        EXPECT_EQ(Field(window, IDC_SECRET_WORD)->text(), "");
        // Of the eleven letters typed the first seven stay and the last four are dropped.
        ModalAnswerer::Type(window, "CatsAndDogs");
        EXPECT_EQ(Field(window, IDC_SECRET_WORD)->text(), "CatsAnd");
        EXPECT_EQ(Field(window, IDC_SECRET_WORD)->echoMode(), QLineEdit::Normal);
        ModalAnswerer::Screenshot(window, "enter_word_dialog");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_word, "CatsAnd");
}

TEST_F(EnterWordDialogTest, ShortWordIsRefusedWithoutAMessage)
{
    CEnterWordDlg dlg;
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "ab");
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), window) << "no message box";
        EXPECT_EQ(Field(window, IDC_SECRET_WORD)->selectedText(), "ab") << "the field has the focus, its text selected";
        // Typing replaces the selected "ab"; without the selection the field would hold "abCat"
        // and the check of m_word would fail.
        ModalAnswerer::Type(window, "Cat");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_word, "Cat");
}

class NonLetterTest : public EnterWordDialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NonLetterTest, IsRefusedAndEscapeThenYieldsTheEmptyWord)
{
    // Decoded as UTF-8, the five bytes of the third value become four characters, so the accented
    // letter is typed as one.
    const QString typed = QString::fromUtf8(GetParam());
    CEnterWordDlg dlg;
    // The message box opens while the dialog's own answer is still pressing Enter, so both are
    // queued before DoModal.
    m_answers
        .Dialog(kWordCaption,
                [&](QWidget* window) {
                    ModalAnswerer::Type(window, typed);
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible());
                    EXPECT_EQ(Field(window, IDC_SECRET_WORD)->text(), typed) << "the field keeps its text";
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Error", "Please Enter Alphabets only.", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_word, "");
}

std::string WordName(const ::testing::TestParamInfo<const char*>& info)
{
    // Names are picked by position, in the order of the values below; a new value needs its name
    // here.
    const char* names[] = {"Digit", "Blank", "AccentedLetter", "Hyphen"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Words, NonLetterTest, ::testing::Values("a1b", "ab c", "caf\xC3\xA9", "ab-"), WordName);

TEST_F(EnterWordDialogTest, EscapeRightAwayYieldsTheEmptyWord)
{
    CEnterWordDlg dlg;
    m_answers.Dialog(kWordCaption, [](QWidget* window) {
        // Enter would accept this word, so the empty result comes from Escape alone.
        ModalAnswerer::Type(window, "Cat");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_word, "");
}

} // namespace
