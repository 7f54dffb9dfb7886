// The "Clue: Check Alphabet" dialog: one letter or a cancel, driven with real keys and clicks.
#include "CCheckLetterDlg.h"
#include "DialogTestFixture.h"
#include "RowName.h"
#include "resource.h"

#include <QTest>
#include <functional>
#include <utility>

namespace {

const QString kCaption = "Clue: Check Alphabet";

using CheckLetterDlgTest = DialogTest;

// One row of the refusal test. The typed text goes into the field before OK and must still be
// there unchanged after the refusal.
struct Refused {
    const char* name;
    QString typed;
};

// Keys that QTest cannot spell from their text, such as accented letters, go in as text.
void TypeText(QWidget* window, const QString& text)
{
    // Every character becomes its own press and release, and the text rides on Qt::Key_unknown. An
    // empty string sends nothing, which is what the Empty row needs.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, ModalAnswerer::KeyTarget(window), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class CheckLetterRefusalTest : public CheckLetterDlgTest, public ::testing::WithParamInterface<Refused> {};

// The answers are queued before DoModal, since it does not return until the dialog ends. The two
// message boxes open while the dialog's own script is still running: the first answers the click
// on OK, the second the Enter key.
TEST_P(CheckLetterRefusalTest, OkWithoutALetterSaysSoAndKeepsTheDialogOpenWithTheFieldAsItWas)
{
    const QString typed = GetParam().typed;
    CCheckLetterDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kCaption,
                [&](QWidget* window) {
                    TypeText(window, typed);
                    Click(window, IDOK);
                    EXPECT_TRUE(window->isVisible());
                    EXPECT_EQ(Edit(window, IDC_LETTER)->text(), typed);
                    EXPECT_EQ(FocusId(), IDC_LETTER) << "the focus goes back to the field";
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible()) << "Enter is refused the same way";
                    // Both attempts at OK were refused, so Escape has to end the dialog, and
                    // DoModal gives IDCANCEL.
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Error", "Please enter an Alphabet.", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok)
        .MessageBoxByKey("Error", "Please enter an Alphabet.", QMessageBox::Critical, QMessageBox::Ok, Qt::Key_Return);

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
}

// The accented row is two UTF-8 bytes but a single QChar, so it fits the one-character field and
// is refused for what it is, not for its length.
INSTANTIATE_TEST_SUITE_P(Texts, CheckLetterRefusalTest,
                         ::testing::Values(Refused{"Empty", ""}, Refused{"Digit", "7"}, Refused{"Punctuation", "?"},
                                           Refused{"AccentedLetter", QString::fromUtf8("\xC3\xA9")}),
                         RowName());

TEST_F(CheckLetterDlgTest, TakesOneLetterInTheCaseTypedAndNoSecondCharacter)
{
    // Each pair is what is typed and what m_letter must hold. For "cd" and "z9" the field drops
    // the second key, so "c" and "z" are left.
    const std::pair<QString, CString> cases[] = {{"c", "c"}, {"C", "C"}, {"cd", "c"}, {"z9", "z"}};
    for (const auto& [typed, letter] : cases) {
        CCheckLetterDlg dlg;
        ModalAnswerer answers;
        // A structured binding cannot be captured by name before C++20, hence the init-capture.
        // The reference stays valid because DoModal runs the script within the same turn of the
        // loop.
        answers.Dialog(kCaption, [&typed = typed](QWidget* window) {
            EXPECT_EQ(FocusId(), IDC_LETTER);
            ModalAnswerer::Type(window, typed);
            EXPECT_EQ(Edit(window, IDC_LETTER)->text().size(), 1);
            if (typed == "c")
                ModalAnswerer::Screenshot(window, "check_letter");
            Click(window, IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << typed.toStdString();
        EXPECT_EQ(dlg.m_letter, letter) << typed.toStdString();
        EXPECT_TRUE(answers.AllAnswered());
    }
}

TEST_F(CheckLetterDlgTest, EnterTakesTheLetterToo)
{
    CCheckLetterDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kCaption, [](QWidget* window) {
        ModalAnswerer::Type(window, "q");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_letter, "q");
}

// A letter is typed before each way out, so the single blank in m_letter shows that the typed
// letter was discarded, not that none was entered.
TEST_F(CheckLetterDlgTest, CancelEscapeAndTheCloseBoxLeaveASingleBlank)
{
    // Each lambda has a type of its own; std::function lets them share one array.
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Cancel", [](QWidget* window) { Click(window, IDCANCEL); }},
        {"Escape", [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); }},
        {"close box", [](QWidget* window) { window->close(); }},
    };
    for (const auto& [name, way] : ways) {
        CCheckLetterDlg dlg;
        ModalAnswerer answers;
        answers.Dialog(kCaption, [&way = way](QWidget* window) {
            ModalAnswerer::Type(window, "c");
            way(window);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << name;
        EXPECT_EQ(dlg.m_letter, " ") << name;
        EXPECT_TRUE(answers.AllAnswered()) << name;
    }
}

TEST_F(CheckLetterDlgTest, ALetterTypedAfterARefusalIsTaken)
{
    CCheckLetterDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kCaption,
                [](QWidget* window) {
                    // The refused "1" still fills the one-character field and no Backspace
                    // follows. The K must therefore replace it; if it were dropped as a second
                    // character, the next Enter would be refused again.
                    ModalAnswerer::Type(window, "1");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    ModalAnswerer::Type(window, "K");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                })
        .MessageBox("Error", "Please enter an Alphabet.", QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_letter, "K");
    EXPECT_TRUE(answers.AllAnswered());
}

} // namespace
