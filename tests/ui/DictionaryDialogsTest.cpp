// The Dictionary dialogs, Add Word and Delete Word, over a private word dictionary, driven with
// real keys and clicks.
#include "CAddWordDlg.h"
#include "CDeleteWordDlg.h"
#include "CWordDictionary.h"
#include "DialogTestFixture.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "RowName.h"
#include "resource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using RowPrinting::operator<<;

const QString kAddCaption = "Dictionary: Add Word";
const QString kDeleteCaption = "Dictionary: Delete Word";
const QString kNotLetters = "Please Enter Alphabets only.";
const QString kRepeat = "This word is already present in the dictionary.";

// The whole question as it must appear, with the word in the case in which it was typed.
QString Question(const QString& word)
{
    return "Are you sure to add the word: \"" + word + "\" to the current dictionary?";
}

QComboBox* WordList(QWidget* window)
{
    return ModalAnswerer::Control<QComboBox>(window, IDC_STORED_WORDS);
}

// The entries come in the order shown, so comparing them with a list checks the sorting as well as
// the content.
QStringList Entries(QWidget* window)
{
    QStringList entries;
    QComboBox* list = WordList(window);
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// Tab reaches the list from wherever the focus is; Down walks it from the top.
void ChooseEntry(QWidget* window, const QString& text)
{
    // The limit of three Tabs keeps a list that never takes the focus from hanging the test; the
    // assertion then reports it. A failed assertion here leaves only this function, and the
    // calling script goes on.
    for (int presses = 0; presses < 3 && FocusId() != IDC_STORED_WORDS; ++presses)
        ModalAnswerer::Press(window, Qt::Key_Tab);
    ASSERT_EQ(FocusId(), IDC_STORED_WORDS);
    QComboBox* list = WordList(window);
    // The search only moves down, so an entry above the current one is not found. With nothing
    // selected the first Down lands on the first entry. The comparison minds case, so "Cat" is not
    // satisfied by "cat".
    for (int presses = 0; presses <= list->count() && list->currentText() != text; ++presses)
        ModalAnswerer::Press(window, Qt::Key_Down);
    ASSERT_EQ(list->currentText(), text) << "no entry " << text.toStdString();
}

// Tests fill and read the dictionary through objects of their own, apart from the dialog's. What
// they find afterwards is therefore what reached the file, not what the dialog holds in memory.
class DictionaryDialogTest : public DialogTest {
protected:
    // The words are added one at a time, so within a group their order here is their slot order:
    // "cat", "Cat", "dog" take slots 1, 2 and 3 of Word3.
    static void Store(std::initializer_list<const char*> words)
    {
        CWordDictionary dictionary;
        for (const char* word : words)
            dictionary.AddWord(word);
    }

    // A dictionary as someone might have edited it by hand.
    void GivenDictionaryFile(const std::string& bytes) const { WriteBytes(m_home.DictionaryPath(), bytes); }

    std::string DictionaryBytes() const { return ReadBytes(m_home.DictionaryPath()); }

    bool DictionaryExists() const { return std::filesystem::exists(m_home.DictionaryPath()); }

    // Slots count from 1 up to the group's stored count. The "*" is the fallback for a missing
    // key, so a gap in the numbering shows up as a star in the result and not as a blank word.
    static std::vector<CString> StoredIn(const char* groupKey)
    {
        const CWordDictionary dictionary;
        std::vector<CString> words;
        for (int slot = 1; slot <= dictionary.GetCount(groupKey); ++slot)
            words.push_back(dictionary.GetWord(groupKey, slot, "*"));
        return words;
    }
};

using AddWordDlgTest = DictionaryDialogTest;
using DeleteWordDlgTest = DictionaryDialogTest;

// One row for the tests of refused text: a label and what is typed into the field.
struct Typed {
    const char* name;
    QString text;
};

class AddWordTooShortTest : public AddWordDlgTest, public ::testing::WithParamInterface<Typed> {};

// No message box is queued, because a text this short is turned away silently. Both Enter on the
// Add button and a mouse click are tried.
TEST_P(AddWordTooShortTest, AddOnlyPutsTheFocusBackInTheFieldWithoutAMessageAndWritesNothing)
{
    const QString typed = GetParam().text;
    CAddWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kAddCaption, [&](QWidget* window) {
        ModalAnswerer::Type(window, typed);
        // Tab takes the focus off the field first; otherwise its return to the field could not be
        // seen.
        ModalAnswerer::Press(window, Qt::Key_Tab);
        ASSERT_EQ(FocusId(), IDC_ADD_WORD);
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_EQ(FocusId(), IDC_NEW_WORD);
        Click(window, IDC_ADD_WORD);
        EXPECT_EQ(FocusId(), IDC_NEW_WORD);
        EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), typed);
        EXPECT_TRUE(window->isVisible());
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    // Not even an empty dictionary file may appear.
    EXPECT_FALSE(DictionaryExists());
}

// The lengths 0, 1 and 2 lie just under the shortest word that is stored, three letters.
INSTANTIATE_TEST_SUITE_P(Texts, AddWordTooShortTest,
                         ::testing::Values(Typed{"Empty", ""}, Typed{"OneLetter", "a"}, Typed{"TwoLetters", "ab"}),
                         RowName());

class AddWordNotLettersTest : public AddWordDlgTest, public ::testing::WithParamInterface<Typed> {};

// One box is queued for each row, so "1a2b3", with three digits, must still give a single message.
TEST_P(AddWordNotLettersTest, AddSaysAlphabetsOnlyOnceAndKeepsTheTextInTheField)
{
    const QString typed = GetParam().text;
    CAddWordDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kAddCaption,
                [&](QWidget* window) {
                    ModalAnswerer::Type(window, typed);
                    Click(window, IDC_ADD_WORD);
                    EXPECT_EQ(FocusId(), IDC_NEW_WORD);
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), typed);
                    EXPECT_TRUE(window->isVisible());
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Error", kNotLetters, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok);

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_FALSE(DictionaryExists());
}

// Each row has at least three characters, so it gets past the silent check for short texts. In
// ASCII "[" comes right after "Z" and before "a", so a single range test from "A" to "z" would let
// "abc[" through. The accented row shows that a letter outside A to Z is refused too.
INSTANTIATE_TEST_SUITE_P(Texts, AddWordNotLettersTest,
                         ::testing::Values(Typed{"DigitAtTheEnd", "ab1"}, Typed{"BlankInside", "a b"},
                                           Typed{"SeveralNonLetters", "1a2b3"}, Typed{"BracketNextToZ", "abc["},
                                           Typed{"AccentedLetter", QString::fromUtf8("caf\xC3\xA9")}),
                         RowName());

TEST_F(AddWordDlgTest, AWordConfirmedWithYesIsStoredAsTypedInTheNextSlotAndTheFieldEmptiesForTheNext)
{
    // With "cat" in slot 1 of Word3, "Bob" must go to slot 2, while "Tram" opens the group Word40.
    Store({"cat"});
    CAddWordDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kAddCaption,
                [](QWidget* window) {
                    EXPECT_EQ(FocusId(), IDC_NEW_WORD) << "the field opens with the focus";
                    ModalAnswerer::Type(window, "Bob");
                    ModalAnswerer::Screenshot(window, "add_word");
                    // The first word is added with Enter in the field, the second with a click on
                    // Add, so both routes are seen to empty the field.
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible());
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "");
                    EXPECT_EQ(FocusId(), IDC_NEW_WORD);
                    ModalAnswerer::Type(window, "Tram");
                    Click(window, IDC_ADD_WORD);
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "");
                    Click(window, IDCANCEL);
                })
        .MessageBox("Confirm", Question("Bob"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes)
        .MessageBoxByKey("Confirm", Question("Tram"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                         Qt::Key_Y);

    // The dialog ends with IDCANCEL although two words were stored. Each word is saved at its Yes,
    // so the result says nothing about whether the dictionary changed.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(StoredIn("Word3"), (std::vector<CString>{"cat", "Bob"}));
    EXPECT_EQ(StoredIn("Word40"), (std::vector<CString>{"Tram"}));
    EXPECT_EQ(dlg.m_word, "");
}

TEST_F(AddWordDlgTest, AWordThatCouldNotBeSavedIsReportedAndStaysInTheFieldForAnotherTry)
{
    Store({"cat"});
    const std::string before = DictionaryBytes();
    // Created after Store and after the bytes were read, because from here until Free the
    // dictionary cannot be saved.
    FullDisk disk;
    CAddWordDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kAddCaption,
                [&](QWidget* window) {
                    ModalAnswerer::Type(window, "plane");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_TRUE(window->isVisible());
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "plane");
                    EXPECT_EQ(FocusId(), IDC_NEW_WORD);
                    // The failed save must leave the old file whole, byte for byte.
                    EXPECT_EQ(DictionaryBytes(), before);
                    disk.Free();
                    // The word is still in the field, so Enter alone tries again. It asks the
                    // question a second time, which is why a third box is queued.
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "");
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Confirm", Question("plane"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes)
        .MessageBox("Lexigrid", FullDisk::Message("The new word", m_home.DictionaryPath()), QMessageBox::Warning,
                    QMessageBox::Ok, QMessageBox::Ok)
        .MessageBox("Confirm", Question("plane"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes);

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(StoredIn("Word50"), (std::vector<CString>{"plane"}));
}

// A repeat is found before the question is asked: for "Bob" the Repeat box is the only one, and
// the Confirm box that follows belongs to "bob".
TEST_F(AddWordDlgTest, TheExactTextAlreadyStoredIsRefusedAsARepeatButTheSameLettersInAnotherCaseAreAdded)
{
    Store({"Bob"});
    {
        CAddWordDlg dlg;
        ModalAnswerer answers;
        answers
            .Dialog(kAddCaption,
                    [](QWidget* window) {
                        ModalAnswerer::Type(window, "Bob");
                        ModalAnswerer::Press(window, Qt::Key_Return);
                        EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "Bob");
                        EXPECT_EQ(FocusId(), IDC_NEW_WORD);
                        // Without the selection the new letters would be added to the old ones,
                        // and "Bobbob", six letters long, would pass as a word of its own.
                        Edit(window, IDC_NEW_WORD)->selectAll();
                        ModalAnswerer::Type(window, "bob");
                        ModalAnswerer::Press(window, Qt::Key_Return);
                        ModalAnswerer::Press(window, Qt::Key_Escape);
                    })
            .MessageBox("Repeat", kRepeat, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok)
            .MessageBox("Confirm", Question("bob"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Yes);
        dlg.DoModal();
        EXPECT_TRUE(answers.AllAnswered());
    } // the Delete Word dialog below is the next answerer's
    EXPECT_EQ(StoredIn("Word3"), (std::vector<CString>{"Bob", "bob"}));

    CDeleteWordDlg list;
    ModalAnswerer listed;
    listed.Dialog(kDeleteCaption, [](QWidget* window) {
        // The two differ only in case, so sorting without regard to case leaves them in slot
        // order.
        EXPECT_EQ(Entries(window), (QStringList{"Bob", "bob"}));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    list.DoModal();
    EXPECT_TRUE(listed.AllAnswered());
}

TEST_F(AddWordDlgTest, AnEighthCharacterCannotBeTyped)
{
    CAddWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kAddCaption, [](QWidget* window) {
        // Seven letters is the longest word; the field drops the "h" as it is typed, so no message
        // is needed.
        ModalAnswerer::Type(window, "abcdefgh");
        EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "abcdefg");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

// The three questions get No, Escape and Yes. The first two must leave the word where it is, so
// that Enter can ask again without retyping, and only the third stores it.
TEST_F(AddWordDlgTest, AnsweringNoKeepsTheWordInTheFieldUnstoredAndEnterAsksAgain)
{
    CAddWordDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kAddCaption,
                [this](QWidget* window) {
                    ModalAnswerer::Type(window, "plane");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "plane");
                    EXPECT_EQ(FocusId(), IDC_NEW_WORD);
                    EXPECT_TRUE(window->isVisible());
                    // Checked while the dialog is open, since the later Yes creates the file.
                    EXPECT_FALSE(DictionaryExists());
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "plane") << "Escape on the question is a No";
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Edit(window, IDC_NEW_WORD)->text(), "");
                    EXPECT_TRUE(window->isVisible());
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Confirm", Question("plane"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No)
        .MessageBoxByKey("Confirm", Question("plane"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                         Qt::Key_Escape)
        .MessageBox("Confirm", Question("plane"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes);

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(StoredIn("Word50"), (std::vector<CString>{"plane"}));
}

// Enter on the Exit button is the one Enter that ends the dialog.
TEST_F(AddWordDlgTest, ExitEscapeTheCloseBoxAndEnterOnExitEndTheDialogWithoutStoringTheTypedWord)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Exit", [](QWidget* window) { Click(window, IDCANCEL); }},
        {"Escape", [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); }},
        {"close box", [](QWidget* window) { window->close(); }},
        {"Enter on Exit",
         [](QWidget* window) {
             // From the field the first Tab reaches Add and the second Exit.
             ModalAnswerer::Press(window, Qt::Key_Tab);
             ModalAnswerer::Press(window, Qt::Key_Tab);
             // If the focus were on Add, Enter would ask to store the word instead of closing, so
             // the position is made sure of first.
             ASSERT_EQ(FocusId(), IDCANCEL);
             ModalAnswerer::Press(window, Qt::Key_Return);
         }},
    };
    for (const auto& [name, way] : ways) {
        CAddWordDlg dlg;
        ModalAnswerer answers;
        answers.Dialog(kAddCaption, [&way = way](QWidget* window) {
            // "house" could be stored as it stands, so its absence afterwards is due to the way
            // out and not to a refusal.
            ModalAnswerer::Type(window, "house");
            way(window);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << name;
        EXPECT_TRUE(answers.AllAnswered()) << name;
    }
    EXPECT_FALSE(DictionaryExists());
}

TEST_F(DeleteWordDlgTest, OpensWithTheFocusOnDeleteAndEveryStoredWordSortedWithNoneSelected)
{
    // The words come unsorted and from several groups. The expected order ignores case: "cat"
    // stands before "Tram", where a comparison of character codes would put all capitals first.
    Store({"Tram", "tree", "cat", "Bob", "Anna", "planet"});
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        EXPECT_EQ(FocusId(), IDC_DELETE_WORD);
        EXPECT_EQ(Entries(window), (QStringList{"Anna", "Bob", "cat", "planet", "Tram", "tree"}));
        // An index of -1 is Qt's value for no selection.
        EXPECT_EQ(WordList(window)->currentIndex(), -1);
        EXPECT_FALSE(WordList(window)->isEditable()) << "a list to choose from, not a field to type in";
        ModalAnswerer::Screenshot(window, "delete_word");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(DeleteWordDlgTest, OnAMissingDictionaryTheListIsEmptyAndNothingIsWritten)
{
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        EXPECT_TRUE(Entries(window).isEmpty());
        // The focus opens on Delete, so Enter presses it. With an empty list it must neither close
        // the dialog nor create the file.
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_FALSE(DictionaryExists());
}

TEST_F(DeleteWordDlgTest, DeleteWithNothingSelectedChangesNothing)
{
    Store({"cat", "Tram"});
    const std::string before = DictionaryBytes();
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        // Enter and the click both press Delete with nothing chosen. No message is queued, so the
        // press has to pass silently.
        ModalAnswerer::Press(window, Qt::Key_Return);
        Click(window, IDC_DELETE_WORD);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Entries(window), (QStringList{"cat", "Tram"}));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(DictionaryBytes(), before);
    EXPECT_EQ(dlg.m_word, "");
}

// "cat", "Cat" and "dog" fill slots 1 to 3. Taking out "Cat" moves "dog" down to slot 2, lowers
// the count to 2 and blanks slot 3, so the numbering keeps no gap.
TEST_F(DeleteWordDlgTest, DeletingCatRemovesOnlyTheSlotThatHoldsCatAndOnlyItsEntry)
{
    Store({"cat", "Cat", "dog"});
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        ChooseEntry(window, "Cat");
        // The focus is on the list here, not on the button, and Enter still deletes.
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Entries(window), (QStringList{"cat", "dog"}));
        EXPECT_EQ(WordList(window)->currentIndex(), -1);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(StoredIn("Word3"), (std::vector<CString>{"cat", "dog"}));
    // The blank tells an emptied slot from a missing key, for which the fallback "*" would come
    // back.
    EXPECT_EQ(CWordDictionary().GetWord("Word3", 3, "*"), "") << "the last slot is emptied, its key kept";
}

TEST_F(DeleteWordDlgTest, ADeletionThatCouldNotBeSavedIsReportedAndTheEntryStays)
{
    Store({"cat", "dog"});
    const std::string before = DictionaryBytes();
    // As in the Add Word test, the store has to be filled before saving is made to fail.
    FullDisk disk;
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kDeleteCaption,
                [&](QWidget* window) {
                    ChooseEntry(window, "cat");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Entries(window), (QStringList{"cat", "dog"}));
                    // The failed entry stays selected, so the second Enter deletes it without
                    // choosing it again.
                    EXPECT_EQ(WordList(window)->currentText(), "cat");
                    EXPECT_EQ(DictionaryBytes(), before);
                    disk.Free();
                    // This time the save works and no box opens, which is why only one message is
                    // queued.
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Entries(window), (QStringList{"dog"}));
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Lexigrid", FullDisk::Message("The deletion of the word", m_home.DictionaryPath()),
                    QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(StoredIn("Word3"), (std::vector<CString>{"dog"}));
}

TEST_F(DeleteWordDlgTest, DeletingTheLastWordOfAGroupTakesItOffTheListAndLeavesTheGroupEmpty)
{
    Store({"Tram", "cat"});
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        // "Tram" is the only word of Word40, so its count must fall to 0 while Word3 is left as it
        // was.
        ChooseEntry(window, "Tram");
        Click(window, IDC_DELETE_WORD);
        EXPECT_EQ(Entries(window), (QStringList{"cat"}));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(CWordDictionary().GetCount("Word40"), 0);
    EXPECT_EQ(StoredIn("Word3"), (std::vector<CString>{"cat"}));
}

TEST_F(DeleteWordDlgTest, SeveralWordsCanBeDeletedOneAfterAnotherWithoutReopening)
{
    Store({"cat", "dog", "emu"});
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        // The middle word goes first, which moves "emu" from slot 3 to slot 2. Deleting "cat" then
        // moves it again, to slot 1, so the second deletion works on slots the first has changed.
        ChooseEntry(window, "dog");
        ModalAnswerer::Press(window, Qt::Key_Return);
        // A deletion leaves nothing selected, so the walk starts at the top again and can reach
        // "cat", which stands above the word just removed.
        ChooseEntry(window, "cat");
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_EQ(Entries(window), (QStringList{"emu"}));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(StoredIn("Word3"), (std::vector<CString>{"emu"}));
}

// Twenty thousand distinct words of three to seven letters, some capitalised, in the order they
// were added.
std::vector<CString> ManyWords()
{
    // The standard fixes this generator's sequence, so the same seed gives the same words on every
    // run.
    std::minstd_rand random(2027);
    std::set<std::string> seen;
    // The set only weeds out repeats; the vector keeps the order of adding, which the set would
    // lose.
    std::vector<CString> words;
    while (words.size() < 20000) {
        // The remainder is 0 to 4, so the length is 3 to 7, the range the dictionary takes.
        std::string word(3 + random() % 5, 'a');
        for (char& letter : word)
            letter = static_cast<char>('a' + random() % 26);
        // About one word in four gets a capital: "h" - "a" + "A" is "H". The set minds case, so
        // two words may differ in their capital alone.
        if (random() % 4 == 0)
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        if (seen.insert(word).second)
            words.emplace_back(word);
    }
    return words;
}

// Relies on the list being sorted without regard to case, so that the first match is the one a
// keyboard search should reach. Gives an empty string when nothing matches.
QString FirstStartingWith(const QStringList& sorted, const QString& start)
{
    for (const QString& entry : sorted) {
        if (entry.startsWith(start, Qt::CaseInsensitive))
            return entry;
    }
    return QString();
}

TEST_F(DeleteWordDlgTest, ALongListOpensSortedSelectsByTypedLettersScrollsToItsEndAndDeletesTheChosenWord)
{
    const std::vector<CString> words = ManyWords();
    // The words are added in one call, and the test stops here if that fails, since nothing after
    // it would mean anything.
    ASSERT_TRUE(CWordDictionary().AddWords(words));
    QStringList sorted;
    for (const CString& word : words)
        sorted << QString::fromLatin1(word.c_str());
    // A stable sort keeps words that differ only in case in the order of adding, and the dialog
    // has to settle such ties the same way for the lists to agree.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    // Letters typed one after another make one search however slowly the test machine runs.
    const int typingInterval = QApplication::keyboardInputInterval();
    // The interval, in milliseconds, belongs to the whole application, so the old value is put
    // back after DoModal. A failed assertion in the script leaves only the script, so that line is
    // still reached.
    QApplication::setKeyboardInputInterval(60000);

    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [&](QWidget* window) {
        QComboBox* list = WordList(window);
        // The steps below take their expected entries from the sorted list, so the script stops at
        // once if the dialog shows anything else.
        ASSERT_EQ(Entries(window), sorted);
        EXPECT_EQ(list->currentIndex(), -1);
        for (int presses = 0; presses < 3 && FocusId() != IDC_STORED_WORDS; ++presses)
            ModalAnswerer::Press(window, Qt::Key_Tab);
        ASSERT_EQ(FocusId(), IDC_STORED_WORDS);
        ModalAnswerer::Type(window, "q");
        EXPECT_EQ(list->currentText(), FirstStartingWith(sorted, "q"));
        // The search must now be for "qu" with case ignored. Were the U taken as a new search, the
        // list would jump to the words that start with u.
        ModalAnswerer::Type(window, "U");
        EXPECT_EQ(list->currentText(), FirstStartingWith(sorted, "qu"));

        // F4 opens the drop-down of a combo box. The drop-down is a window of its own, so the keys
        // that follow are sent to its view.
        ModalAnswerer::Press(window, Qt::Key_F4);
        QAbstractItemView* popup = list->view();
        // The QTRY checks keep events running until the condition holds or time runs out, because
        // the drop-down need not open, scroll or close at once.
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_End);
        QTRY_COMPARE(popup->verticalScrollBar()->value(), popup->verticalScrollBar()->maximum());
        // Shows that the list is longer than its drop-down. If everything fitted, both scroll
        // values would be 0 and the check above would prove nothing.
        EXPECT_GT(popup->verticalScrollBar()->maximum(), 0);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        EXPECT_EQ(list->currentText(), sorted.last());
        Click(window, IDC_DELETE_WORD);
        EXPECT_EQ(list->count(), sorted.size() - 1);
        // Both flags are needed: a fixed-string match ignores case by itself, and a word differing
        // only in its capital would then be mistaken for the deleted one.
        EXPECT_EQ(list->findText(sorted.last(), Qt::MatchFixedString | Qt::MatchCaseSensitive), -1);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    QApplication::setKeyboardInputInterval(typingInterval);
    EXPECT_TRUE(answers.AllAnswered());
    // Slots start at 1, so 0 means the word is not stored.
    EXPECT_EQ(CWordDictionary().FindSlot(CString(sorted.last().toLatin1().toStdString())), 0);
    // Exactly one word fewer, so the deletion took no other word with it.
    EXPECT_EQ(CWordDictionary().ListWords().size(), words.size() - 1);
}

TEST_F(DeleteWordDlgTest, AWordFiledByHandUnderAnotherGroupIsListedButDeleteLeavesItAndItsEntry)
{
    // A word's key is its group key with the slot number added: Word31 is slot 1 of Word3 and
    // Word401 is slot 1 of Word40. "Tram" would normally be filed under Word40, where slot 1 now
    // holds "Ship".
    GivenDictionaryFile("[Number]\nWord3=1\nWord40=1\n[Word]\nWord31=Tram\nWord401=Ship\n");
    const std::string before = DictionaryBytes();
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kDeleteCaption, [](QWidget* window) {
        EXPECT_EQ(Entries(window), (QStringList{"Ship", "Tram"}));
        ChooseEntry(window, "Tram");
        ModalAnswerer::Press(window, Qt::Key_Return);
        // Deleting "Tram" must not take "Ship" from the group where "Tram" would belong. As
        // nothing is removed from the file, the entry stays too, and stays selected.
        EXPECT_EQ(Entries(window), (QStringList{"Ship", "Tram"}));
        EXPECT_EQ(WordList(window)->currentText(), "Tram");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(DictionaryBytes(), before);
}

TEST_F(DeleteWordDlgTest, AnOverlongTextFromAHandEditedFileGetsTheSevenCharacterMessageAndStays)
{
    // Word711 is slot 1 of the group Word71. "Elephants" has nine letters, which the Add Word
    // field would never let through, so only a file written directly can hold it.
    GivenDictionaryFile("[Number]\nWord71=1\n[Word]\nWord711=Elephants\n");
    const std::string before = DictionaryBytes();
    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog(kDeleteCaption,
                [](QWidget* window) {
                    ChooseEntry(window, "Elephants");
                    ModalAnswerer::Press(window, Qt::Key_Return);
                    EXPECT_EQ(Entries(window), (QStringList{"Elephants"}));
                    // After the message the focus is on the list, at the entry that was refused.
                    EXPECT_EQ(FocusId(), IDC_STORED_WORDS);
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Lexigrid", "Please enter no more than 7 characters.", QMessageBox::Warning, QMessageBox::Ok,
                    QMessageBox::Ok);
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(DictionaryBytes(), before);
}

TEST_F(DeleteWordDlgTest, ExitEscapeAndTheCloseBoxEndTheDialogWithoutDeleting)
{
    Store({"cat"});
    const std::string before = DictionaryBytes();
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Exit", [](QWidget* window) { Click(window, IDCANCEL); }},
        {"Escape", [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); }},
        {"close box", [](QWidget* window) { window->close(); }},
    };
    for (const auto& [name, way] : ways) {
        CDeleteWordDlg dlg;
        ModalAnswerer answers;
        answers.Dialog(kDeleteCaption, [&way = way](QWidget* window) {
            // An entry is chosen before each way out, so that leaving with a word selected is
            // shown not to delete it.
            ChooseEntry(window, "cat");
            way(window);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << name;
        EXPECT_TRUE(answers.AllAnswered()) << name;
    }
    // One comparison after the loop covers all three ways, since a change made by any of them
    // would still be in the file.
    EXPECT_EQ(DictionaryBytes(), before);
}

} // namespace
