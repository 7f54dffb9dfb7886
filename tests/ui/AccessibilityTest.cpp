// What assistive tools read of every window, through Qt's accessibility interfaces: the roles
// and names of the windows and their controls, the labels linked to their fields, the Best
// Scores rows as a table, the focus when a window opens and the message boxes as alerts.
#include "CAboutDlg.h"
#include "CAddWordDlg.h"
#include "CBestScoresDlg.h"
#include "CDefaultWordList.h"
#include "CCheckLetterDlg.h"
#include "CDeleteWordDlg.h"
#include "CEnterWordDlg.h"
#include "CGameApp.h"
#include "CGameDlg.h"
#include "CHighScoreDlg.h"
#include "CImportWordListDlg.h"
#include "CHighScoreTable.h"
#include "CLevelDlg.h"
#include "CResourceTable.h"
#include "CRulesDlg.h"
#include "CStatisticsDlg.h"
#include "FileBytes.h"
#include "CWnd.h"
#include "ModalAnswerer.h"
#include "StaticText.h"
#include "TempXdg.h"
#include "WindowTest.h"
#include "resource.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

using Inspect = std::function<void(QWidget* window)>;

// What a row of the table names: the window itself, a control by its id, a static text by
// its text in the template, a group box by its title, or the pictures of the window.
enum Target { WINDOW, CONTROL, TEXT, GROUP, PICTURES };

// One expected reading: how to find a widget in the open window and what its accessible interface
// must report. The target decides which field the search uses: id for CONTROL, text for TEXT and
// GROUP, neither for WINDOW and PICTURES.
struct Reading {
    UINT dialog;
    Target target;
    int id;                 // CONTROL
    const char* text;       // TEXT and GROUP: as the template writes it
    QAccessible::Role role;
    const char* name;
    // Null is a check too: it demands that the widget has no label relation at all.
    const char* labelledBy; // the name of the static text linked to the field as its label
};

// The order of the rows is free, as the test groups them by dialog before it opens a window. In
// the expected name each line break of a template text becomes a space while tabs stay:
// "Current\nstreak" is searched for and "Current streak" expected, and a double break gives two
// spaces.
const Reading kReadings[] = {
    {IDD_LEXIGRID_DIALOG, WINDOW, 0, nullptr, QAccessible::Window, "Lexigrid", nullptr},
    {IDD_LEXIGRID_DIALOG, CONTROL, IDC_GUESS, nullptr, QAccessible::EditableText, "Guess", nullptr},
    {IDD_LEXIGRID_DIALOG, CONTROL, IDC_ENTER, nullptr, QAccessible::Button, "Enter", nullptr},
    {IDD_LEXIGRID_DIALOG, CONTROL, IDC_SCORE, nullptr, QAccessible::EditableText, "Score:", "Score:"},
    {IDD_LEXIGRID_DIALOG, TEXT, 0, "Score:", QAccessible::StaticText, "Score:", nullptr},
    {IDD_LEXIGRID_DIALOG, TEXT, 0, "A", QAccessible::StaticText, "A", nullptr},
    {IDD_LEXIGRID_DIALOG, TEXT, 0, "Status", QAccessible::StaticText, "Status", nullptr},

    {IDD_LEVEL, WINDOW, 0, nullptr, QAccessible::Dialog, "Choose Difficulty Level", nullptr},
    {IDD_LEVEL, CONTROL, IDC_LEVEL, nullptr, QAccessible::EditableText, "Choose Difficulty Level  ( 0 - 9 )",
     "Choose Difficulty Level  ( 0 - 9 )"},
    {IDD_LEVEL, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_LEVEL, TEXT, 0, "LEXIGRID\n\nDifficulty Level", QAccessible::StaticText, "LEXIGRID  Difficulty Level", nullptr},
    {IDD_LEVEL, TEXT, 0, "Level 0 - 8 : \tComputer Opponent\nLevel 9 : \tHuman Opponent", QAccessible::StaticText,
     "Level 0 - 8 : \tComputer Opponent Level 9 : \tHuman Opponent", nullptr},

    {IDD_ENTER_WORD, WINDOW, 0, nullptr, QAccessible::Dialog, "Player: Enter Word", nullptr},
    {IDD_ENTER_WORD, CONTROL, IDC_SECRET_WORD, nullptr, QAccessible::EditableText,
     "Human Opponent Please Enter Secret Word (Min 3 Alphabets. Max 7 Alphabets)",
     "Human Opponent Please Enter Secret Word (Min 3 Alphabets. Max 7 Alphabets)"},
    {IDD_ENTER_WORD, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_ENTER_WORD, TEXT, 0, "LEXIGRID", QAccessible::StaticText, "LEXIGRID", nullptr},

    {IDD_CHECK_LETTER, WINDOW, 0, nullptr, QAccessible::Dialog, "Clue: Check Alphabet", nullptr},
    {IDD_CHECK_LETTER, CONTROL, IDC_LETTER, nullptr, QAccessible::EditableText, "Enter alphabet to search for:",
     "Enter alphabet to search for:"},
    {IDD_CHECK_LETTER, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_CHECK_LETTER, CONTROL, IDCANCEL, nullptr, QAccessible::Button, "Cancel", nullptr},
    {IDD_CHECK_LETTER, TEXT, 0, "This Clue will come at the cost of 7 points.\nIf you do not want the clue, press Cancel.  ",
     QAccessible::StaticText, "This Clue will come at the cost of 7 points. If you do not want the clue, press Cancel.  ",
     nullptr},

    {IDD_HIGH_SCORE, WINDOW, 0, nullptr, QAccessible::Dialog, "High Score!", nullptr},
    {IDD_HIGH_SCORE, CONTROL, IDC_HIGH_SCORE_NAME, nullptr, QAccessible::EditableText, "Please enter your name below",
     "Please enter your name below"},
    {IDD_HIGH_SCORE, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_HIGH_SCORE, TEXT, 0, "Congratulations!!\n\nHIGH SCORE!!", QAccessible::StaticText,
     "Congratulations!!  HIGH SCORE!!", nullptr},

    // The template gives no caption; the window is named all the same. The cells read their text.
    {IDD_BEST_SCORES, WINDOW, 0, nullptr, QAccessible::Dialog, "Best Scores", nullptr},
    {IDD_BEST_SCORES, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_BEST_SCORES, CONTROL, IDC_RESET_SCORES, nullptr, QAccessible::Button, "Reset Scores", nullptr},
    {IDD_BEST_SCORES, TEXT, 0, "Best Scores", QAccessible::StaticText, "Best Scores", nullptr},
    {IDD_BEST_SCORES, TEXT, 0, "Hall of Intellectual Fame", QAccessible::StaticText, "Hall of Intellectual Fame", nullptr},
    {IDD_BEST_SCORES, TEXT, 0, "Name", QAccessible::ColumnHeader, "Name", nullptr},
    {IDD_BEST_SCORES, TEXT, 0, "Score", QAccessible::ColumnHeader, "Score", nullptr},
    {IDD_BEST_SCORES, CONTROL, IDC_BEST_NAME1, nullptr, QAccessible::Cell, "Idiot", nullptr},
    {IDD_BEST_SCORES, CONTROL, IDC_BEST_SCORE3, nullptr, QAccessible::Cell, "-100", nullptr},
    {IDD_BEST_SCORES, GROUP, 0, "Lexigrid", QAccessible::Grouping, "Lexigrid", nullptr},
    {IDD_BEST_SCORES, PICTURES, 0, nullptr, QAccessible::Graphic, "", nullptr},

    {IDD_ADD_WORD, WINDOW, 0, nullptr, QAccessible::Dialog, "Dictionary: Add Word", nullptr},
    {IDD_ADD_WORD, CONTROL, IDC_NEW_WORD, nullptr, QAccessible::EditableText,
     "Type in the word you want to insert in the dictionary", "Type in the word you want to insert in the dictionary"},
    {IDD_ADD_WORD, CONTROL, IDC_ADD_WORD, nullptr, QAccessible::Button, "Add", nullptr},
    {IDD_ADD_WORD, CONTROL, IDCANCEL, nullptr, QAccessible::Button, "Exit", nullptr},
    {IDD_ADD_WORD, TEXT, 0, "Minimum: \t3 Alphabets\nMaximum: \t7 Alphabets", QAccessible::StaticText,
     "Minimum: \t3 Alphabets Maximum: \t7 Alphabets", nullptr},

    {IDD_DELETE_WORD, WINDOW, 0, nullptr, QAccessible::Dialog, "Dictionary: Delete Word", nullptr},
    {IDD_DELETE_WORD, CONTROL, IDC_STORED_WORDS, nullptr, QAccessible::ComboBox,
     "Select the word you want to delete from the dictionary and strike the 'Delete' button to delete.",
     "Select the word you want to delete from the dictionary and strike the 'Delete' button to delete."},
    {IDD_DELETE_WORD, CONTROL, IDC_DELETE_WORD, nullptr, QAccessible::Button, "Delete", nullptr},
    {IDD_DELETE_WORD, CONTROL, IDCANCEL, nullptr, QAccessible::Button, "Exit", nullptr},

    // The figures and the distribution read as two tables; a bar reads as its count.
    {IDD_STATISTICS, WINDOW, 0, nullptr, QAccessible::Dialog, "Statistics", nullptr},
    // A drop-down list reads its choice, its label by the relation.
    {IDD_STATISTICS, CONTROL, IDC_STATISTICS_LEVEL, nullptr, QAccessible::ComboBox, "Level 0", "Level:"},
    {IDD_STATISTICS, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_STATISTICS, CONTROL, IDC_STATISTICS_RESET, nullptr, QAccessible::Button, "Reset", nullptr},
    {IDD_STATISTICS, TEXT, 0, "Played", QAccessible::ColumnHeader, "Played", nullptr},
    {IDD_STATISTICS, TEXT, 0, "Current\nstreak", QAccessible::ColumnHeader, "Current streak", nullptr},
    {IDD_STATISTICS, TEXT, 0, "Wins", QAccessible::ColumnHeader, "Wins", nullptr},
    {IDD_STATISTICS, TEXT, 0, "Guess distribution", QAccessible::StaticText, "Guess distribution", nullptr},
    {IDD_STATISTICS, CONTROL, IDC_STATISTICS_PERCENT, nullptr, QAccessible::Cell, "0%", nullptr},
    {IDD_STATISTICS, CONTROL, IDC_STATISTICS_WINS9, nullptr, QAccessible::Cell, "0", nullptr},

    {IDD_IMPORT_WORD_LIST, WINDOW, 0, nullptr, QAccessible::Dialog, "Import Word List", nullptr},
    {IDD_IMPORT_WORD_LIST, CONTROL, IDC_WORD_LIST, nullptr, QAccessible::EditableText, "Word list:", "Word list:"},
    {IDD_IMPORT_WORD_LIST, CONTROL, IDC_BROWSE, nullptr, QAccessible::Button, "Browse...", nullptr},
    {IDD_IMPORT_WORD_LIST, CONTROL, IDC_IMPORT_COUNT, nullptr, QAccessible::EditableText, "An import would add:",
     "An import would add:"},
    {IDD_IMPORT_WORD_LIST, CONTROL, IDC_IMPORT_PROGRESS, nullptr, QAccessible::ProgressBar, "Progress:", "Progress:"},
    {IDD_IMPORT_WORD_LIST, CONTROL, IDC_IMPORT, nullptr, QAccessible::Button, "Import", nullptr},
    {IDD_IMPORT_WORD_LIST, CONTROL, IDCANCEL, nullptr, QAccessible::Button, "Cancel", nullptr},

    {IDD_ABOUTBOX, WINDOW, 0, nullptr, QAccessible::Dialog, "About Lexigrid", nullptr},
    {IDD_ABOUTBOX, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_ABOUTBOX, TEXT, 0, "Lexigrid ", QAccessible::StaticText, "Lexigrid ", nullptr},
    {IDD_ABOUTBOX, TEXT, 0, "Version 1.0\nGuess the word in nine\ntries, bar by bar.\nHave fun!", QAccessible::StaticText,
     "Version 1.0 Guess the word in nine tries, bar by bar. Have fun!", nullptr},
    {IDD_ABOUTBOX, PICTURES, 0, nullptr, QAccessible::Graphic, "", nullptr},

    {IDD_RULES, WINDOW, 0, nullptr, QAccessible::Dialog, "Lexigrid: Rules", nullptr},
    {IDD_RULES, CONTROL, IDOK, nullptr, QAccessible::Button, "OK", nullptr},
    {IDD_RULES, TEXT, 0, "Welcome to Lexigrid", QAccessible::StaticText, "Welcome to Lexigrid", nullptr},
    {IDD_RULES, TEXT, 0,
     "Points:\nFor every white bar, you get 1 point.\nFor every red bar, you get 0.5 point.\nFor every empty line after "
     "you get the correct word, you get 10 points\nFor guessing the correct word, you get 10 extra points.\nFor every "
     "clue, points are deducted.",
     QAccessible::StaticText,
     "Points: For every white bar, you get 1 point. For every red bar, you get 0.5 point. For every empty line after "
     "you get the correct word, you get 10 points For guessing the correct word, you get 10 extra points. For every "
     "clue, points are deducted.",
     nullptr},
};

// Takes the title to wait for from the dialog's template, so the tests follow a changed caption.
// An unknown id and a template without a caption both give an empty string; Best Scores is such a
// template.
QString Caption(UINT dialog)
{
    const DIALOGRESOURCE* resource = CResourceTable::FindDialog(dialog);
    return resource && resource->caption ? QString::fromLatin1(resource->caption) : QString();
}

// A null interface reads as "(none)", so a missing object shows up as a failed comparison with
// readable text and not as a crash.
QString NameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Every object under iface, as an assistive tool walks the tree from the window down.
void Walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& found)
{
    // Adds in pre-order, a child before its own descendants, and leaves out iface itself. A null
    // child is recorded as well and ends its branch through the test in the loop condition, so
    // users of the list have to expect null entries.
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        found.push_back(child);
        Walk(child, found);
    }
}

// Finds the widgets a row speaks of. More than one may match, as with pictures or a repeated text,
// and the caller checks each of them. When nothing matches, the searches by text, title and kind
// give an empty list, while CONTROL gives a list holding null; the caller tests for both.
std::vector<QWidget*> Targets(QWidget* window, const Reading& reading)
{
    std::vector<QWidget*> widgets;
    switch (reading.target) {
    case WINDOW: widgets.push_back(window); break;
    // Relies on each control carrying its decimal id as its object name.
    case CONTROL: widgets.push_back(window->findChild<QWidget*>(QString::number(reading.id))); break;
    case TEXT:
        // StaticText has no meta-object of its own: findChildren would take every QLabel for one.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (auto* text = dynamic_cast<StaticText*>(label); text && text->Text() == QString::fromLatin1(reading.text))
                widgets.push_back(text);
        break;
    case GROUP:
        for (QGroupBox* box : window->findChildren<QGroupBox*>())
            if (box->title() == QString::fromLatin1(reading.text))
                widgets.push_back(box);
        break;
    // Pictures are told by elimination: a label that is no StaticText counts as one.
    case PICTURES:
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!dynamic_cast<StaticText*>(label))
                widgets.push_back(label);
        break;
    }
    return widgets;
}

// Compares the interface of each pair and passes over the relation flag, as the caller has already
// asked for one kind of relation.
bool Contains(const QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations, QAccessibleInterface* iface)
{
    for (const auto& relation : relations)
        if (relation.first == iface)
            return true;
    return false;
}

// Checks a row in stages: the widget exists, its interface has the role and name, it hangs in the
// window's tree, and its label relation holds in both directions. A failed ASSERT returns from
// this function alone, so the caller goes on with the next row.
void ExpectReading(QWidget* window, const Reading& reading)
{
    // Names the row in each failure message. Line breaks of a template text are written as a
    // backslash and n, which keeps the message on one line; a row without text is named by its id.
    const std::string where = QStringLiteral("dialog %1, %2 %3")
                                  .arg(reading.dialog)
                                  .arg(reading.text ? QString::fromLatin1(reading.text).replace('\n', "\\n")
                                                    : QString::number(reading.id))
                                  .arg(reading.target == WINDOW ? "(the window)" : "")
                                  .toStdString();
    // The window's interface is put in first, because Walk lists what lies below its argument and
    // a WINDOW row has to be found in the tree too.
    std::vector<QAccessibleInterface*> tree{QAccessible::queryAccessibleInterface(window)};
    // Walk takes the pointer by value, so it stays good when the vector grows and moves its
    // elements.
    Walk(tree.front(), tree);
    const std::vector<QWidget*> widgets = Targets(window, reading);
    ASSERT_FALSE(widgets.empty()) << where << ": no such control";
    for (QWidget* widget : widgets) {
        ASSERT_NE(widget, nullptr) << where << ": no such control";
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr) << where;
        EXPECT_EQ(iface->role(), reading.role) << where;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(reading.name)) << where;
        // Qt keeps one interface per object in a cache, so pointers can be compared. A count of 0
        // means that a tool walking down from the window misses the widget, 2 that it meets it
        // twice.
        EXPECT_EQ(std::count(tree.begin(), tree.end(), iface), 1) << where << ": found once from the window down";
        const auto labels = iface->relations(QAccessible::Label);
        if (!reading.labelledBy) {
            EXPECT_TRUE(labels.isEmpty()) << where << ": labelled by " << NameOf(labels.value(0).first).toStdString();
            continue;
        }
        // Stops before the front() calls below, which need a list that is not empty.
        ASSERT_EQ(labels.size(), 1) << where;
        EXPECT_EQ(NameOf(labels.front().first), QString::fromLatin1(reading.labelledBy)) << where;
        // The link is followed back from the label, since a tool may start there and ask for the
        // field.
        EXPECT_TRUE(Contains(labels.front().first->relations(QAccessible::Labelled), iface))
            << where << ": the label names the field it labels";
    }
}

// Opens one real dialog at a time. DoModal blocks until the dialog ends, so what is to happen in a
// window must be queued with a ModalAnswerer before the dialog runs; the checks then run from
// inside the modal loop.
class AccessibilityTest : public WindowTest {
protected:
    // Runs the window of a template; inspect looks at it while it is open, and Escape closes it.
    void Open(UINT dialog, const Inspect& inspect)
    {
        // A new answerer for each opening keeps steps left over from one dialog away from the
        // next.
        ModalAnswerer answers;
        // Escape is sent from this wrapper and not from inspect: a failed ASSERT inside inspect
        // returns from inspect alone, so the window is still closed and DoModal can return.
        const auto inspectAndClose = [inspect](QWidget* window) {
            inspect(window);
            ModalAnswerer::Press(window, Qt::Key_Escape);
        };
        // Steps are queued in the order the windows appear, so those of the start-up go before the
        // main window's own.
        if (dialog == IDD_LEXIGRID_DIALOG)
            AnswerStartUp(answers);
        answers.Dialog(Caption(dialog), inspectAndClose);
        Run(dialog);
        // Catches a dialog that never opened, whose checks would otherwise be passed over without
        // a failure.
        EXPECT_TRUE(answers.AllAnswered()) << "dialog " << dialog;
    }

    // The main window opens after the level dialog (closed: level 0) and the notice that the
    // built-in words are used, as the fresh home has no dictionary.
    static void AnswerStartUp(ModalAnswerer& answers)
    {
        answers.Dialog(Caption(IDD_LEVEL), [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
        answers.MessageBox("Dictionary Error",
                           "Did not find enough words in Dictionary.\nUsing locally stored Dictionary instead.",
                           QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
    }

    // Each dialog is a temporary that lives until its DoModal returns. A template that gets rows
    // in one of the tables needs a case here as well, or the default branch fails the test without
    // opening a window.
    static void Run(UINT dialog)
    {
        switch (dialog) {
        case IDD_LEXIGRID_DIALOG: CGameDlg().DoModal(); break;
        case IDD_LEVEL: CLevelDlg().DoModal(); break;
        case IDD_ENTER_WORD: CEnterWordDlg().DoModal(); break;
        case IDD_CHECK_LETTER: CCheckLetterDlg().DoModal(); break;
        case IDD_HIGH_SCORE: CHighScoreDlg().DoModal(); break;
        case IDD_BEST_SCORES: CBestScoresDlg().DoModal(); break;
        case IDD_ADD_WORD: CAddWordDlg().DoModal(); break;
        case IDD_DELETE_WORD: CDeleteWordDlg().DoModal(); break;
        case IDD_IMPORT_WORD_LIST: CImportWordListDlg().DoModal(); break;
        case IDD_ABOUTBOX: CAboutDlg().DoModal(); break;
        case IDD_RULES: CRulesDlg().DoModal(); break;
        case IDD_STATISTICS: CStatisticsDlg().DoModal(); break;
        default: ADD_FAILURE() << "no way to open dialog " << dialog;
        }
    }

    // The Import Word List dialog offers a list of the test's own, whatever the machine holds.
    struct DefaultWordList {
        // The list is written before the folder is set, so the dialog finds the file when it
        // opens. It holds the single word "cat".
        explicit DefaultWordList(const std::filesystem::path& folder)
        {
            WriteBytes(folder / "words", "cat\n");
            CDefaultWordList::SetFolder(folder.string());
        }
        // The folder is set through a static function and so outlasts the fixture. Without this
        // reset a later test in the same process would look in a temporary folder that is gone.
        ~DefaultWordList() { CDefaultWordList::SetFolder(CDefaultWordList::SYSTEM_FOLDER); }
    };

    // The order of these three members matters. The word list is written under the root of m_home,
    // so the home has to be built first and removed last, and m_app is constructed when the
    // environment already points into the temporary folders. Destruction runs the other way round.
    TempXdg m_home;
    DefaultWordList m_wordList {m_home.Root() / "dict"};
    CGameApp m_app;
};

TEST_F(AccessibilityTest, EveryWindowAndControlReadsWithItsRoleAndName)
{
    // Grouping opens each dialog once for all its rows. The dialogs come up in the order of their
    // ids, and the stored pointers stay good because kReadings is static.
    std::map<UINT, std::vector<const Reading*>> byDialog;
    for (const Reading& reading : kReadings)
        byDialog[reading.dialog].push_back(&reading);
    // The binding is captured through an initialiser, as C++17 lambdas cannot capture a structured
    // binding by its name. A reference is enough, because Open returns only after the window has
    // closed.
    for (const auto& [dialog, readings] : byDialog)
        Open(dialog, [&readings = readings](QWidget* window) {
            for (const Reading* reading : readings)
                ExpectReading(window, *reading);
        });
}

// Asks for the focus in two ways, which must agree: the state of the control's own interface and
// the focus child reported by the window.
TEST_F(AccessibilityTest, TheControlWithTheFocusIsReportedFocusedWhenItsWindowOpens)
{
    // Each pair is a template and the control expected to have the focus at the start. Delete Word
    // begins at its button and not at its list.
    const std::pair<UINT, int> focused[] = {
        {IDD_LEXIGRID_DIALOG, IDC_GUESS}, // hidden: the window holds the keys for it
        {IDD_LEVEL, IDC_LEVEL},
        {IDD_ENTER_WORD, IDC_SECRET_WORD},
        {IDD_CHECK_LETTER, IDC_LETTER},
        {IDD_HIGH_SCORE, IDC_HIGH_SCORE_NAME},
        {IDD_BEST_SCORES, IDOK},
        {IDD_ADD_WORD, IDC_NEW_WORD},
        {IDD_DELETE_WORD, IDC_DELETE_WORD},
        {IDD_ABOUTBOX, IDOK},
        {IDD_RULES, IDOK},
        {IDD_STATISTICS, IDC_STATISTICS_LEVEL},
    };
    for (const auto& [dialog, id] : focused) {
        Open(dialog, [dialog = dialog, id = id](QWidget* window) {
            QWidget* control = window->findChild<QWidget*>(QString::number(id));
            ASSERT_NE(control, nullptr) << "dialog " << dialog;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            // Activation comes through the event queue after the window is shown, so the state is
            // polled. The window's focus child is read after that wait, when both should have
            // settled.
            EXPECT_TRUE(QTest::qWaitFor([iface] { return iface->state().focused; })) << "dialog " << dialog;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->focusChild(), iface) << "dialog " << dialog;
        });
    }
}

// One DoModal runs through three queued steps: the word dialog with a refused entry, the message
// box, and the word dialog once more.
TEST_F(AccessibilityTest, MessageBoxesAreAlertsNamedByTheirCaptionThatReadTheirText)
{
    ModalAnswerer answers;
    // The digit in "a1b" gets the word refused, which brings up the message box.
    answers.Dialog(Caption(IDD_ENTER_WORD), [](QWidget* window) {
        ModalAnswerer::Type(window, "a1b");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    answers.Dialog("Error", [](QWidget* box) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
        EXPECT_EQ(iface->text(QAccessible::Name), "Error");
        // The caption is read as the name and the message as the value, so a tool can tell one
        // from the other.
        EXPECT_EQ(iface->text(QAccessible::Value), "Please Enter Alphabets only.");
        ModalAnswerer::Press(box, Qt::Key_Return);
    });
    // After the message the word dialog waits for an entry again; without this second step nothing
    // would end it.
    answers.Dialog(Caption(IDD_ENTER_WORD), [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); });
    CEnterWordDlg().DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

// Reads the score table through the accessibility interfaces alone, so cells and headers are
// reached by row and column as a tool reaches them, not by control id.
class BestScoresTableTest : public AccessibilityTest {
protected:
    // Gives the first table met on the walk down from the window, or null when there is none, so
    // callers assert on it before use.
    static QAccessibleTableInterface* TableOf(QWidget* window)
    {
        std::vector<QAccessibleInterface*> tree;
        Walk(QAccessible::queryAccessibleInterface(window), tree);
        for (QAccessibleInterface* iface : tree)
            if (iface && iface->role() == QAccessible::Table)
                return iface->tableInterface();
        return nullptr;
    }

    // Rows and columns count from 0, with the rank in column 0. A null cell gives "(none)" and
    // fails the comparison.
    static QString CellName(QAccessibleTableInterface* table, int row, int column)
    {
        return NameOf(table->cellAt(row, column));
    }
};

TEST_F(BestScoresTableTest, TheThreeRowsReadAsATableWithTheirHeaders)
{
    // The scores are stored before the window opens, as the dialog is not handed this object.
    // Ann's 78.5 goes ahead of the entries with -100, which gives the order 1st Ann, 2nd and 3rd
    // Idiot.
    CHighScoreTable scores;
    scores.Load();
    scores.Insert("Ann", 78.5f);
    Open(IDD_BEST_SCORES, [](QWidget* window) {
        QAccessibleTableInterface* table = TableOf(window);
        ASSERT_NE(table, nullptr) << "no table in the window";
        // Each row's name stands first in its row, so that a reader that reads a whole row says it.
        ASSERT_EQ(table->rowCount(), 3);
        // Rank, name and score. The rank column holds the row headers and has no header of its
        // own, so there are three columns but two column headers.
        ASSERT_EQ(table->columnCount(), 3);
        // After an insert the remaining scores are expected as "-100." with a point; a table that
        // was never changed, or was just reset, is expected to read "-100".
        const char* const rows[3][3] = {{"1st", "Ann", "78.5"}, {"2nd", "Idiot", "-100."}, {"3rd", "Idiot", "-100."}};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(table->rowDescription(row), rows[row][0]);
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(CellName(table, row, column), rows[row][column]) << "row " << row << ", column " << column;
            EXPECT_EQ(table->cellAt(row, 0)->role(), QAccessible::RowHeader);
            // The same facts from the cell's side: a tool standing on the score of row 0 has to
            // learn "1st" and "Score" from the cell, without searching the table.
            QAccessibleTableCellInterface* cell = table->cellAt(row, 2)->tableCellInterface();
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->rowIndex(), row);
            EXPECT_EQ(cell->columnIndex(), 2);
            ASSERT_EQ(cell->rowHeaderCells().size(), 1);
            EXPECT_EQ(NameOf(cell->rowHeaderCells().front()), rows[row][0]);
            ASSERT_EQ(cell->columnHeaderCells().size(), 1);
            EXPECT_EQ(NameOf(cell->columnHeaderCells().front()), "Score");
            // The way back from the cell must lead to the very table it was taken from.
            EXPECT_TRUE(cell->table()->tableInterface() == table);
            // The cells read as text too: a field tells where its caret moves.
            QAccessibleTextInterface* text = table->cellAt(row, 1)->textInterface();
            ASSERT_NE(text, nullptr);
            // Spaces around the name in the field's text are allowed for by trimming.
            EXPECT_EQ(text->text(0, text->characterCount()).trimmed(), rows[row][1]);
        }
        // Column 0 has no header, so its description is empty.
        EXPECT_EQ(table->columnDescription(0), "");
        EXPECT_EQ(table->columnDescription(1), "Name");

        // Read from the top down, as a reader's review goes.
        QStringList reading;
        // The table is reached as the parent of its first cell. Its children must come in reading
        // order: the two column headers, then each row from left to right, 2 + 3 * 3 = 11 names.
        QAccessibleInterface* iface = table->cellAt(0, 0)->parent();
        for (int i = 0; i < iface->childCount(); ++i)
            reading << NameOf(iface->child(i));
        EXPECT_EQ(reading.join(", "), "Name, Score, 1st, Ann, 78.5, 2nd, Idiot, -100., 3rd, Idiot, -100.");
    });
}

TEST_F(BestScoresTableTest, ResetScoresReadsInTheCellsAtOnce)
{
    CHighScoreTable scores;
    scores.Load();
    scores.Insert("Ann", 78.5f);
    Open(IDD_BEST_SCORES, [](QWidget* window) {
        QAccessibleTableInterface* table = TableOf(window);
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(CellName(table, 0, 1), "Ann");
        // The table interface taken before the click is read again after it, so a cell that went
        // on giving its old text would fail. No step for a question is queued here; the reset is
        // expected to happen on the click itself.
        QTest::mouseClick(ModalAnswerer::Control<QPushButton>(window, IDC_RESET_SCORES), Qt::LeftButton);
        EXPECT_EQ(CellName(table, 0, 1), "Idiot");
        EXPECT_EQ(CellName(table, 0, 2), "-100");
    });
}

TEST_F(BestScoresTableTest, TheTableIsOneTabStopWhoseArrowKeysMoveFromCellToCell)
{
    Open(IDD_BEST_SCORES, [](QWidget* window) {
        // A cell takes the focus from the arrow keys as a player's keys reach it: in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Gives the id of the focused control, or 0 when no control has the focus, so a lost focus
        // shows as a wrong id.
        const auto focused = [] { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; };
        // The window opens with the focus on OK, and one Tab goes from there to the first name.
        ModalAnswerer::Press(window, Qt::Key_Tab);
        ASSERT_EQ(focused(), IDC_BEST_NAME1);
        // Each key is paired with the cell expected after it, and each move starts where the last
        // one ended. The repeated keys test the edges: a second Right, Up in the first row, a
        // third Down and a second Left all stay where they are. The walk ends on the second name,
        // which the checks after the loop depend on, so a changed move needs those changed too.
        const std::pair<Qt::Key, int> moves[] = {
            {Qt::Key_Right, IDC_BEST_SCORE1}, {Qt::Key_Right, IDC_BEST_SCORE1}, {Qt::Key_Up, IDC_BEST_SCORE1},
            {Qt::Key_Down, IDC_BEST_SCORE2},  {Qt::Key_Down, IDC_BEST_SCORE3},  {Qt::Key_Down, IDC_BEST_SCORE3},
            {Qt::Key_Left, IDC_BEST_NAME3},   {Qt::Key_Left, IDC_BEST_NAME3},   {Qt::Key_Up, IDC_BEST_NAME2},
        };
        for (const auto& [key, id] : moves) {
            ModalAnswerer::Press(window, key);
            EXPECT_EQ(focused(), id) << "after the key " << QKeySequence(key).toString().toStdString();
        }
        // Moving the keyboard focus is not enough: the window must also report the new cell to
        // assistive tools.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window)->focusChild();
        EXPECT_EQ(reader ? reader->object() : nullptr, window->findChild<QWidget*>(QString::number(IDC_BEST_NAME2)));
        // From the middle row Tab must leave the table at once and not go on to the next cell.
        ModalAnswerer::Press(window, Qt::Key_Tab);
        EXPECT_EQ(focused(), IDC_RESET_SCORES);
        ModalAnswerer::Press(window, Qt::Key_Backtab);
        EXPECT_EQ(focused(), IDC_BEST_NAME2) << "the table keeps the cell it was left at";
    });
}

// Extends the helpers to a window with two tables, the figures and the guess distribution.
class StatisticsTableTest : public BestScoresTableTest {
protected:
    // Collects the tables in the order of the walk, so the tests can tell them apart by index: the
    // figures come first, the distribution second. A window without tables gives an empty list.
    static std::vector<QAccessibleTableInterface*> TablesOf(QWidget* window)
    {
        std::vector<QAccessibleInterface*> tree;
        Walk(QAccessible::queryAccessibleInterface(window), tree);
        std::vector<QAccessibleTableInterface*> tables;
        for (QAccessibleInterface* iface : tree)
            if (iface && iface->role() == QAccessible::Table)
                tables.push_back(iface->tableInterface());
        return tables;
    }

    // Joins the names of the table's children into one string, so a single comparison covers
    // headers, cells and their order. Line breaks become spaces, as in "Current streak". Inside
    // this class the name hides the struct Reading.
    static QString Reading(QAccessibleTableInterface* table)
    {
        QStringList reading;
        // Needs a cell at (0, 0), as the table's own interface is reached through that cell's
        // parent.
        QAccessibleInterface* iface = table->cellAt(0, 0)->parent();
        for (int i = 0; i < iface->childCount(); ++i)
            reading << NameOf(iface->child(i)).replace('\n', ' ');
        return reading.join(", ");
    }
};

TEST_F(StatisticsTableTest, TheFiguresAndTheBarsReadAsTablesUnderTheirHeadersAndFollowTheLevelChosen)
{
    // Written before the window opens, so that it is there to be read. The line begins with games
    // played, games won and the two streaks, followed by nine counts of wins, for one to nine
    // guesses. Here 3 of 5 games are won, which reads as 60%, and the counts 0 + 2 + 1 add up to
    // the 3 wins.
    WriteBytes(m_home.SettingsPath(), "[Statistics]\nLevel0=5,3,2,2,0,2,1,0,0,0,0,0,0\n");
    Open(IDD_STATISTICS, [](QWidget* window) {
        const std::vector<QAccessibleTableInterface*> tables = TablesOf(window);
        ASSERT_EQ(tables.size(), 2u);
        QAccessibleTableInterface* figures = tables[0];
        QAccessibleTableInterface* bars = tables[1];
        EXPECT_EQ(NameOf(figures->cellAt(0, 0)->parent()), "Figures");
        EXPECT_EQ(NameOf(bars->cellAt(0, 0)->parent()), "Guess distribution");
        ASSERT_EQ(figures->rowCount(), 1);
        ASSERT_EQ(figures->columnCount(), 6); // the row's name first
        EXPECT_EQ(Reading(figures), "Played, Won, Win %, Current streak, Best streak, Games, 5, 3, 60%, 2, 2");
        ASSERT_EQ(bars->rowCount(), 9);
        ASSERT_EQ(bars->columnCount(), 2);
        EXPECT_EQ(Reading(bars), "Wins, 1 guess, 0, 2 guesses, 2, 3 guesses, 1, 4 guesses, 0, 5 guesses, 0, "
                                 "6 guesses, 0, 7 guesses, 0, 8 guesses, 0, 9 guesses, 0");
        // Row 1 is the second bar. Its count means little when read alone, so the cell has to lead
        // to "2 guesses" and "Wins".
        QAccessibleTableCellInterface* cell = bars->cellAt(1, 1)->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->rowHeaderCells().size(), 1);
        EXPECT_EQ(NameOf(cell->rowHeaderCells().front()), "2 guesses");
        ASSERT_EQ(cell->columnHeaderCells().size(), 1);
        EXPECT_EQ(NameOf(cell->columnHeaderCells().front()), "Wins");

        // The level list has the focus when the window opens, so Down chooses the next level. The
        // settings file has no line for that level and its figures read 0; the tables taken before
        // the key must show this without being fetched again.
        ModalAnswerer::Press(window, Qt::Key_Down);
        EXPECT_EQ(CellName(figures, 0, 1), "0");
        EXPECT_EQ(CellName(bars, 1, 1), "0");
    });
}

TEST_F(StatisticsTableTest, TheBarsAreOneTabStopWhoseArrowKeysGoFromCountToCount)
{
    // The third of the nine counts is 1, for 3 guesses; the checks after the arrow keys look for
    // that value.
    WriteBytes(m_home.SettingsPath(), "[Statistics]\nLevel0=5,3,2,2,0,2,1,0,0,0,0,0,0\n");
    Open(IDD_STATISTICS, [](QWidget* window) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const auto focused = [] { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; };
        // The first Tab goes from the level list to the figures, which are one stop, and the
        // second to the first bar.
        ModalAnswerer::Press(window, Qt::Key_Tab);
        ModalAnswerer::Press(window, Qt::Key_Tab);
        ASSERT_EQ(focused(), IDC_STATISTICS_WINS1);
        ModalAnswerer::Press(window, Qt::Key_Down);
        ModalAnswerer::Press(window, Qt::Key_Down);
        EXPECT_EQ(focused(), IDC_STATISTICS_WINS3);
        // Two Downs from the first bar end on the third. A tool reads the bare count "1" there and
        // gets "3 guesses" from the row header.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window)->focusChild();
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(NameOf(reader), "1");
        ASSERT_NE(reader->tableCellInterface(), nullptr);
        EXPECT_EQ(NameOf(reader->tableCellInterface()->rowHeaderCells().value(0)), "3 guesses");
    });
}

// Tab goes round every tab stop of a window once and comes back: nothing keeps the focus.
TEST_F(AccessibilityTest, TabVisitsEveryTabStopOnceAndComesBackToTheFirst)
{
    // Each list begins with the control that has the focus at the start and goes on in Tab order.
    // A table stands in it by its first cell alone, so Statistics has five stops however many
    // cells its two tables hold.
    const std::pair<UINT, std::vector<int>> rounds[] = {
        {IDD_LEVEL, {IDC_LEVEL, IDOK}},
        {IDD_CHECK_LETTER, {IDC_LETTER, IDOK, IDCANCEL}},
        {IDD_BEST_SCORES, {IDOK, IDC_BEST_NAME1, IDC_RESET_SCORES}}, // the table is one stop
        {IDD_ADD_WORD, {IDC_NEW_WORD, IDC_ADD_WORD, IDCANCEL}},
        {IDD_DELETE_WORD, {IDC_DELETE_WORD, IDCANCEL, IDC_STORED_WORDS}},
        {IDD_IMPORT_WORD_LIST, {IDC_WORD_LIST, IDC_BROWSE, IDC_IMPORT_COUNT, IDC_IMPORT, IDCANCEL}},
        {IDD_STATISTICS, {IDC_STATISTICS_LEVEL, IDC_STATISTICS_PLAYED, IDC_STATISTICS_WINS1, IDOK, IDC_STATISTICS_RESET}},
    };
    for (const auto& [dialog, stops] : rounds) {
        Open(dialog, [dialog = dialog, &stops = stops](QWidget* window) {
            // The focus before the first key is recorded as well, so n stops and n presses give n
            // + 1 ids.
            std::vector<int> visited{CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0};
            for (std::size_t i = 0; i < stops.size(); ++i) {
                ModalAnswerer::Press(window, Qt::Key_Tab);
                visited.push_back(CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0);
            }
            // A full round ends where it began: for the level dialog the ids must be the level
            // field, OK and the level field again. A control that kept the focus, or a stop left
            // out, changes this list.
            std::vector<int> expected = stops;
            expected.push_back(stops.front());
            EXPECT_EQ(visited, expected) << "dialog " << dialog;
            QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(window)->focusChild();
            EXPECT_EQ(focused ? focused->object() : nullptr, window->findChild<QWidget*>(QString::number(stops.front())))
                << "dialog " << dialog << ": assistive tools follow the focus";
        });
    }
}

// A menu command offers its keys to assistive tools as the desktop writes a key binding: its
// underlined letter, the letters that reach it from the menu bar, and its shortcut, which a reader
// says with the item ("New, Ctrl+N").
TEST_F(AccessibilityTest, EveryMenuCommandOffersItsKeysToAssistiveTools)
{
    // Gathers the bindings of the menu items by name first and compares a choice of them
    // afterwards, so the checks do not depend on which drop-down an item stands in.
    Open(IDD_LEXIGRID_DIALOG, [](QWidget* window) {
        std::map<QString, QString> bindings;
        // Goes through the titles of the menu bar and reads each drop-down through the interface
        // of its menu; the drop-downs are not opened for it.
        for (QAction* title : window->findChild<QMenuBar*>()->actions()) {
            QAccessibleInterface* dropDown = QAccessible::queryAccessibleInterface(title->menu());
            ASSERT_NE(dropDown, nullptr);
            for (int i = 0; i < dropDown->childCount(); ++i) {
                QAccessibleInterface* item = dropDown->child(i);
                // Children with another role, such as separators, have no command to offer.
                if (item->role() != QAccessible::MenuItem)
                    continue;
                // Item and drop-down must agree about each other: the item names the drop-down as
                // its parent, and the drop-down finds the item at the index it was read from.
                EXPECT_EQ(item->parent(), dropDown);
                EXPECT_EQ(dropDown->indexOfChild(item), i);
                QAccessibleActionInterface* actions = item->actionInterface();
                ASSERT_NE(actions, nullptr) << item->text(QAccessible::Name).toStdString();
                const QString name = item->text(QAccessible::Name);
                // The keys come as one string with three parts between semicolons: the letter in
                // the open drop-down, the way from the menu bar, and the shortcut. An item without
                // a shortcut keeps its last semicolon, so the entry for Best Scores ends in one.
                const QStringList offered = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
                EXPECT_EQ(offered.size(), 1) << name.toStdString();
                // Joining keeps the whole answer in view when there is more than one string, and
                // gives an empty one when there is none.
                bindings[name] = offered.join('|');
            }
        }
        // With a shortcut, without one, and in another drop-down.
        const std::pair<QString, QString> expected[] = {
            {"New", "n;<Alt>g:n;<Control>n"}, {"Best Scores", "b;<Alt>g:b;"},       {"Difficulty Level", "l;<Alt>g:l;"},
            {"Exit", "x;<Alt>g:x;<Control>q"}, {"No. of Alphabets", "a;<Alt>c:a;"}, {"Delete Word", "d;<Alt>d:d;"},
            {"Rules", "r;<Alt>h:r;F1"},
        };
        // Indexing adds an empty entry for a name that was not found, and the comparison then
        // fails. No expected name is empty, so the count of unnamed items below is not disturbed.
        for (const auto& [name, binding] : expected)
            EXPECT_EQ(bindings[name], binding) << name.toStdString();
        EXPECT_EQ(bindings.count(""), 0u) << "every item is named";
    });
}

// Every command of the menu bar opens with Alt and the underlined letter of its drop-down, then
// the underlined letter of the item: a player who cannot use a mouse reaches them all.
TEST_F(AccessibilityTest, EveryMenuCommandIsReachedWithAltAndTheUnderlinedLetters)
{
    struct Command {
        Qt::Key dropDown;
        Qt::Key item;
        QString opens; // the caption of the window the command opens; each is closed with Escape
    };
    // The order counts: the loop below presses the keys in this order, and the steps that close
    // the windows are queued from the same table. Two commands open a box titled "Confirm: Exit",
    // so the caption alone does not tell them apart. Both leave the game running, as Escape
    // declines.
    const Command commands[] = {
        {Qt::Key_G, Qt::Key_N, "Confirm: Exit"}, // a game runs: New asks first
        {Qt::Key_G, Qt::Key_B, Caption(IDD_BEST_SCORES)},
        {Qt::Key_G, Qt::Key_L, Caption(IDD_LEVEL)},
        {Qt::Key_C, Qt::Key_A, "Confirm: Clue"},
        {Qt::Key_C, Qt::Key_C, Caption(IDD_CHECK_LETTER)},
        {Qt::Key_D, Qt::Key_A, Caption(IDD_ADD_WORD)},
        {Qt::Key_D, Qt::Key_D, Caption(IDD_DELETE_WORD)},
        {Qt::Key_D, Qt::Key_I, Caption(IDD_IMPORT_WORD_LIST)},
        {Qt::Key_H, Qt::Key_A, Caption(IDD_ABOUTBOX)},
        {Qt::Key_H, Qt::Key_R, Caption(IDD_RULES)},
        {Qt::Key_G, Qt::Key_X, "Confirm: Exit"}, // Exit asks while a game runs; Escape is No
    };
    // One answerer serves the main window and what is opened from it, so its count of remaining
    // steps shows whether a command's window has come up.
    ModalAnswerer answers;
    const auto close = [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); };
    AnswerStartUp(answers);
    // This step is still running while the dialogs of the commands open, so their steps are used
    // up from inside it, one for each turn of the loop.
    answers.Dialog(Caption(IDD_LEXIGRID_DIALOG), [&](QWidget* window) {
        for (const Command& command : commands) {
            const std::string what = command.opens.toStdString();
            // Taken before the keys are pressed, as the wait at the end of the turn looks for
            // exactly one step fewer.
            const int left = answers.StepsLeft();
            // The main window runs here without the application, so a dialog it opens has no
            // owner to hand the activation back to when it closes; a desktop's window manager
            // would give it back.
            window->activateWindow();
            ModalAnswerer::Press(window, command.dropDown, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                << what << ": the drop-down did not open";
            // The item's letter goes to the drop-down without Alt, because an open popup takes the
            // keyboard from the window below it.
            QTest::keyClick(QApplication::activePopupWidget(), command.item);
            // Also keeps the turns apart: the next keys are not sent until the window of this
            // command has been dealt with.
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers.StepsLeft() == left - 1; })) << what << " did not open";
        }
        close(window);
    });
    // Queued behind the main window's step and before DoModal, which does not return until the
    // game window closes.
    for (const Command& command : commands)
        answers.Dialog(command.opens, close);
    CGameDlg().DoModal();
    // Fails as well when a command of the table never brought up its window.
    EXPECT_TRUE(answers.AllAnswered());
}

} // namespace
