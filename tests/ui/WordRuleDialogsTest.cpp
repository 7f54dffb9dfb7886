// The Add Word and Enter Word dialogs go by the word rule's table, typed with real keys.
#include "CAddWordDlg.h"
#include "CEnterWordDlg.h"
#include "CWordDictionary.h"
#include "DialogTestFixture.h"
#include "WordRuleCases.h"
#include "resource.h"

#include <QApplication>

namespace {

// Rows of the shared case table are typed into a dialog built anew for each, and the row's fault
// decides what must follow: acceptance for None, a critical message box for NotLetters, silent
// refusal for TooShort. DoModal blocks until the dialog ends, so the scripted answers have to be
// queued before it and are checked for completeness afterwards. Rows that FitsTheWordField turns
// down are skipped.
const QString kNotLetters = "Please Enter Alphabets only.";

using WordRuleDialogsTest = DialogTest;

} // namespace

TEST_F(WordRuleDialogsTest, AddWordTakesWhatTheRuleTakesIntoTheRulesGroup)
{
    for (const WordRuleCase& c : kWordRuleCases) {
        if (!FitsTheWordField(c))
            continue;
        const QString typed = QString::fromLatin1(c.text);
        CAddWordDlg dlg;
        ModalAnswerer answers;
        answers.Dialog("Dictionary: Add Word", [&](QWidget* window) {
            ModalAnswerer::Type(window, typed);
            Click(window, IDC_ADD_WORD);
            // A word that is too short is refused silently: no message box answer is queued for
            // it, and right after the click the dialog itself must still be the active modal
            // widget.
            if (c.fault == CWordRule::Fault::TooShort) {
                EXPECT_EQ(QApplication::activeModalWidget(), window) << c.text << ": no message box";
            }
            ModalAnswerer::Press(window, Qt::Key_Escape);
        });
        if (c.fault == CWordRule::Fault::None) {
            answers.MessageBox("Confirm", "Are you sure to add the word: \"" + typed + "\" to the current dictionary?",
                               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        } else if (c.fault == CWordRule::Fault::NotLetters) {
            answers.MessageBox("Error", kNotLetters, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
        }
        dlg.DoModal();
        EXPECT_TRUE(answers.AllAnswered()) << c.text;
        const CWordDictionary dictionary;
        // The count is also the number of the last slot, so the added word is looked for at the
        // end of its group; at count 0 there is no slot to read.
        const int count = dictionary.GetCount(c.groupKey);
        const bool stored = count > 0 && dictionary.GetWord(c.groupKey, count, "*") == c.text;
        EXPECT_EQ(stored, c.fault == CWordRule::Fault::None) << c.text << " in " << c.groupKey;
    }
}

TEST_F(WordRuleDialogsTest, EnterWordTakesWhatTheRuleTakes)
{
    for (const WordRuleCase& c : kWordRuleCases) {
        if (!FitsTheWordField(c))
            continue;
        const QString typed = QString::fromLatin1(c.text);
        CEnterWordDlg dlg;
        ModalAnswerer answers;
        answers.Dialog("Player: Enter Word", [&](QWidget* window) {
            ModalAnswerer::Type(window, typed);
            ModalAnswerer::Press(window, Qt::Key_Return);
            // Return has ended the dialog with an accepted word; a refused one leaves it open, and
            // Escape must then close it or DoModal would not return.
            if (c.fault == CWordRule::Fault::None)
                return;
            EXPECT_TRUE(window->isVisible()) << c.text;
            if (c.fault == CWordRule::Fault::TooShort) {
                EXPECT_EQ(QApplication::activeModalWidget(), window) << c.text << ": no message box";
            }
            ModalAnswerer::Press(window, Qt::Key_Escape);
        });
        if (c.fault == CWordRule::Fault::NotLetters)
            answers.MessageBox("Error", kNotLetters, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);
        const int ended = dlg.DoModal();
        EXPECT_TRUE(answers.AllAnswered()) << c.text;
        EXPECT_EQ(ended, c.fault == CWordRule::Fault::None ? IDOK : IDCANCEL) << c.text;
        EXPECT_EQ(dlg.m_word, c.fault == CWordRule::Fault::None ? c.text : "") << c.text;
    }
}
