// Dictionary: Import Word List over a private dictionary and a private folder of word lists,
// driven with real keys and clicks: the count before anything is written, the import in one
// write with its summary, Cancel while it reads, a failed write, and the file chooser.
#include "CDefaultWordList.h"
#include "CImportWordListDlg.h"
#include "CWordDictionary.h"
#include "DialogTestFixture.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "ReadLimitFiles.h"
#include "RowName.h"
#include "Utf8Text.h"
#include "resource.h"

#include <QProgressBar>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the import dialog by itself, without the application, against a dictionary and word lists
// inside a temporary home. The fixture stores the word plum and remembers the dictionary's bytes,
// so a test can show that counting, cancelling or failing wrote nothing. Each test writes its
// lists first, queues its steps in a ModalAnswerer and then calls DoModal, which blocks while the
// steps type, click and read the fields. What was stored is checked after DoModal has returned,
// through a new dictionary object or the raw bytes.
const QString kCaption = "Import Word List";

// Counts the files moved into place under one name in a folder: each atomic write of the file
// ends in one such rename.
class RenameWatch {
public:
    // The watch must be set up before the write it is to count, as inotify reports nothing from
    // earlier. The descriptor is non-blocking so that Renames can empty the queue without waiting
    // for more.
    RenameWatch(const std::filesystem::path& folder, std::string name)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(std::move(name))
    {
        // The folder is watched and not the file: a rename puts a new file under the name, and a
        // watch on the old file would not see it arrive.
        inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO);
    }
    // Closing the descriptor also removes its watch.
    ~RenameWatch() { close(m_fd); }
    // A copy would hold the same descriptor, and the two destructors would close it twice.
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;

    // Reading takes the events out of the queue, so a second call counts only the renames since
    // the first.
    int Renames() const
    {
        int renames = 0;
        // The records are read in place as inotify_event, so the buffer has to be aligned like
        // one.
        alignas(inotify_event) char buffer[4096];
        // With an empty queue the non-blocking read gives -1, which ends the loop.
        for (ssize_t got; (got = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events for other files in the folder arrive here as well. An event without a
                // name has len 0 and no text to compare.
                if (event->len > 0 && m_name == event->name)
                    ++renames;
                // Records vary in length, as len covers the name with its padding. Lexigrid.dct
                // and its end mark take 13 bytes, padded to 16, so the next record starts 16 + 16
                // = 32 bytes on.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return renames;
    }

private:
    int m_fd;
    std::string m_name;
};

QPushButton* Button(QWidget* window, int id)
{
    return ModalAnswerer::Control<QPushButton>(window, id);
}

QProgressBar* Progress(QWidget* window)
{
    return ModalAnswerer::Control<QProgressBar>(window, IDC_IMPORT_PROGRESS);
}

// The same field shows either the count or the reason why a list or the dictionary cannot be read,
// so tests compare its whole text.
QString CountShown(QWidget* window)
{
    return Edit(window, IDC_IMPORT_COUNT)->text();
}

// The field's text replaced as a player does it: everything selected, then typed over.
void TypeList(QWidget* window, const QString& path)
{
    QLineEdit* field = Edit(window, IDC_WORD_LIST);
    // The select-all key acts on the widget with the focus, so the field must have it before the
    // keys are sent.
    field->setFocus();
    ModalAnswerer::Press(window, Qt::Key_A, Qt::ControlModifier);
    ModalAnswerer::Type(window, path);
    // The field must hold exactly the typed path, or a count read afterwards would belong to
    // another file.
    ASSERT_EQ(field->text(), path);
}

// Builds the text expected in the message box after an import. The numbers in perGroup follow the
// order of the names below, so there may be at most nine of them, and their sum should be added.
QString Summary(int added, const std::vector<int>& perGroup)
{
    const char* groups[] = {
        "3 letters", "4 letters, no letter twice", "4 letters, some letter twice", "5 letters, no letter twice",
        "5 letters, some letter twice", "6 letters, no letter twice", "6 letters, some letter twice",
        "7 letters, no letter twice", "7 letters, some letter twice",
    };
    // One word takes the singular. The line break here and the one before each group together
    // leave an empty line under the heading.
    QString text = QStringLiteral("Added %1 %2 to the dictionary:\n").arg(added).arg(added == 1 ? "word" : "words");
    for (std::size_t group = 0; group < perGroup.size(); ++group)
        text += QStringLiteral("\n%1: %2").arg(QLatin1String(groups[group])).arg(perGroup[group]);
    return text;
}

class ImportWordListDlgTest : public DialogTest {
protected:
    void SetUp() override
    {
        // The folder must exist before any test writes a list into it.
        std::filesystem::create_directories(Lists());
        // Without this the dialog would start on the word lists of the machine, and the counts
        // would depend on what is installed there.
        CDefaultWordList::SetFolder(Lists().string());
        // One stored word makes the dictionary file exist and gives the lists a word that is not
        // new.
        CWordDictionary().AddWord("plum");
        // Read after plum is stored, so the bytes to compare with already contain it.
        m_before = ReadBytes(m_home.DictionaryPath());
    }

    // The folder is a static setting that outlives the fixture, so it is put back for the tests
    // that follow.
    void TearDown() override { CDefaultWordList::SetFolder(CDefaultWordList::SYSTEM_FOLDER); }

    std::filesystem::path Lists() const { return m_home.Root() / "dict"; }

    // Writes a list into the private folder and gives its full path as text for the field. The
    // conversion reads the path as UTF-8, so the result is of no use for a name in another
    // encoding.
    QString List(const char* name, const std::string& lines) const
    {
        WriteBytes(Lists() / name, lines);
        return QString::fromStdString((Lists() / name).string());
    }

    // Distinct words of five letters over several blocks of reading, so that the import reports
    // its progress before it is done.
    QString LongList() const
    {
        // Three letters run from a to z, followed by a fixed xy: 26 * 26 * 26 = 17576 words. At
        // six bytes a line, this makes 105456 bytes.
        std::string lines;
        for (char a = 'a'; a <= 'z'; ++a)
            for (char b = 'a'; b <= 'z'; ++b)
                for (char c = 'a'; c <= 'z'; ++c)
                    lines += std::string {a, b, c, 'x', 'y'} + "\n";
        return List("long.txt", lines);
    }

    std::string DictionaryBytes() const { return ReadBytes(m_home.DictionaryPath()); }

    // The dictionary as SetUp left it, for tests that must not change it.
    std::string m_before;
};

} // namespace

TEST_F(ImportWordListDlgTest, OpensOnTheDefaultListAndCountsWhatAnImportWouldAddAsTheFieldChanges)
{
    // A second list that could serve as the default. The dialog must prefer
    // american-english-small, and the five words here would give another count if it did not.
    List("words", "every\nword\nthe\nsystem\nknows\n");
    // Two words are new, cat and apple. The others fall out: plum is stored already, Pear has a
    // capital, don't an apostrophe, ab is too short, and the second cat repeats the first.
    const QString common = List("american-english-small", "cat\nplum\nPear\ndon't\nab\napple\ncat\n");
    // Gives nothing to import: plum is stored and Plum has a capital.
    const QString stored = List("stored.txt", "plum\nPlum\n");
    const QString one = List("one.txt", "tree\n");
    const QString missing = QString::fromStdString((Lists() / "missing.txt").string());
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kCaption, [&](QWidget* window) {
        EXPECT_EQ(Edit(window, IDC_WORD_LIST)->text(), common);
        EXPECT_EQ(CountShown(window), "2 words");
        EXPECT_TRUE(Button(window, IDC_IMPORT)->isDefault());
        EXPECT_TRUE(Button(window, IDC_IMPORT)->isEnabled());
        EXPECT_EQ(Progress(window)->value(), 0);
        // The ratio goes into the picture's file name with its point replaced, so 1.5 becomes 1_5.
        const QString ratio = QString::number(window->devicePixelRatioF()).replace(QLatin1Char('.'), QLatin1Char('_'));
        ModalAnswerer::Screenshot(window, "import_word_list_dialog_at_ratio_" + ratio);

        // The rows are typed one after another into the same dialog. Lists that can be imported
        // follow ones that cannot, so the button has to come back on as well as go off.
        const struct {
            QString list;
            QString count;
            bool importable;
        } changes[] = {
            {missing, "The list cannot be read: No such file or directory", false},
            {stored, "No new words", false},
            {one, "1 word", true},
            {QString::fromStdString(Lists().string()), "The list cannot be read: Is a directory", false},
            {common, "2 words", true},
        };
        for (const auto& change : changes) {
            TypeList(window, change.list);
            EXPECT_EQ(CountShown(window), change.count) << change.list.toStdString();
            EXPECT_EQ(Button(window, IDC_IMPORT)->isEnabled(), change.importable) << change.list.toStdString();
        }
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(DictionaryBytes(), m_before) << "counting writes nothing";
}

TEST_F(ImportWordListDlgTest, ImportFillsTheDictionaryInOneWriteAndSaysWhatWentToEachGroup)
{
    // Four words are new: cat, apple, seven and example. The last two join the list of the
    // counting test to fill further groups.
    List("american-english-small", "cat\nplum\nPear\ndon't\nab\napple\ncat\nseven\nexample\n");
    // Created after SetUp has stored plum, so that write is not counted.
    const RenameWatch watch(m_home.DictionaryPath().parent_path(), "Lexigrid.dct");
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kCaption, [](QWidget* window) {
        EXPECT_EQ(CountShown(window), "4 words");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    // The 1 in front is cat. The 2 stands for apple and seven, five letters with p or e repeated,
    // and the last 1 for example, seven letters with e repeated.
    answers.MessageBox(kCaption, Summary(4, {1, 0, 0, 0, 2, 0, 0, 0, 1}),
                       QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(watch.Renames(), 1);
    // The words come back by group and not in the order they were added: plum was stored first but
    // follows the three-letter cat.
    EXPECT_EQ(CWordDictionary().ListWords(), (std::vector<CString> {"cat", "plum", "apple", "seven", "example"}));
}

// One way to stop a running import: a name for the test and the action on the dialog.
struct CancelWay {
    const char* name;
    std::function<void(QWidget* window)> cancel;
};

class ImportCancelTest : public ImportWordListDlgTest, public ::testing::WithParamInterface<CancelWay> {};

TEST_P(ImportCancelTest, CancelWhileTheListIsReadLeavesTheDictionaryByteForByte)
{
    const QString list = LongList();
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    bool cancelled = false;
    answers.Dialog(kCaption, [&](QWidget* window) {
        TypeList(window, list);
        // Every word of the long list is new, so the count is the full 26 * 26 * 26.
        ASSERT_EQ(CountShown(window), "17576 words");
        // The import runs inside the key press below, so the step gets no turn of its own until it
        // ends. The signal of the progress bar lets the test act in the middle.
        QObject::connect(Progress(window), &QProgressBar::valueChanged, window, [&cancelled, window](int value) {
            // A value of 0 is no progress yet, and later values must not cancel a second time.
            if (value == 0 || cancelled)
                return;
            cancelled = true;
            ModalAnswerer::Screenshot(window, "import_word_list_dialog_importing");
            EXPECT_FALSE(Edit(window, IDC_WORD_LIST)->isEnabled()) << "the list stays as it is while it is read";
            EXPECT_FALSE(Button(window, IDC_IMPORT)->isEnabled());
            // Cancels from inside the running import, which has to notice it and stop without
            // writing.
            GetParam().cancel(window);
        });
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    // Had no progress been reported, the handler would not have cancelled anything and the test
    // would not have checked what it is for.
    EXPECT_TRUE(cancelled) << "the import showed its progress";
    EXPECT_EQ(DictionaryBytes(), m_before);
}

INSTANTIATE_TEST_SUITE_P(Ways, ImportCancelTest,
                         ::testing::Values(CancelWay {"CancelButton", [](QWidget* window) { Click(window, IDCANCEL); }},
                                           CancelWay {"Escape",
                                                      [](QWidget* window) {
                                                          ModalAnswerer::Press(window, Qt::Key_Escape);
                                                      }}),
                         RowName());

TEST_F(ImportWordListDlgTest, AFailedWriteIsReportedAsEverySaveIsAndTheDialogStaysOpen)
{
    List("american-english-small", "cat\napple\n");
    // Declared after the list is written, since that write needs a disk with room.
    FullDisk disk;
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kCaption, [](QWidget* window) {
        // The call returns after the warning below has been answered, so the next lines see the
        // dialog as the failure left it.
        ModalAnswerer::Press(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        // Both words still count as new, because nothing was stored. With the field enabled again,
        // the player can try once more.
        EXPECT_EQ(CountShown(window), "2 words");
        EXPECT_TRUE(Edit(window, IDC_WORD_LIST)->isEnabled());
        EXPECT_EQ(FocusId(), IDC_WORD_LIST);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    answers.MessageBox("Lexigrid", FullDisk::Message("The imported words", m_home.DictionaryPath()),
                       QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(DictionaryBytes(), m_before);
}

// The chooser's answer is the file's name as bytes, in any script.
class BrowseTest : public ImportWordListDlgTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrowseTest, BrowseTakesTheFileChosenAndAChooserClosedChangesNothing)
{
    // The same name is needed as text for typing and as bytes for the file and for m_file.
    const QString name = QString::fromUtf8(GetParam());
    const QString common = List("american-english-small", "cat\n");
    const QString chosen = List(GetParam(), "tree\nlynx\nzebra\n");
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    // This step ends with the click. When the chooser has closed, the dialog asks for an answer
    // again and takes the next step with its caption.
    answers.Dialog(kCaption, [](QWidget* window) { Click(window, IDC_BROWSE); });
    answers.Dialog("Choose a Word List", [](QWidget* chooser) { ModalAnswerer::Press(chooser, Qt::Key_Escape); });
    answers.Dialog(kCaption, [&](QWidget* window) {
        // The first chooser was left by Escape, so path and count are those of the default list.
        EXPECT_EQ(Edit(window, IDC_WORD_LIST)->text(), common);
        EXPECT_EQ(CountShown(window), "1 word");
        Click(window, IDC_BROWSE);
    });
    answers.Dialog("Choose a Word List", [&](QWidget* chooser) {
        // The chooser opens in the folder of the list, with its name to type over.
        ModalAnswerer::Press(chooser, Qt::Key_A, Qt::ControlModifier);
        // The bare file name is enough here, because the chooser is already in the folder of the
        // list.
        ModalAnswerer::Type(chooser, name);
        ModalAnswerer::Press(chooser, Qt::Key_Return);
        EXPECT_FALSE(chooser->isVisible());
    });
    answers.Dialog(kCaption, [&](QWidget* window) {
        EXPECT_EQ(Edit(window, IDC_WORD_LIST)->text(), chosen);
        EXPECT_EQ(CountShown(window), "3 words");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
    // The dialog was left by Escape, yet m_file holds the chosen path, byte for byte.
    EXPECT_EQ(dlg.m_file, (Lists() / GetParam()).string());
}

// A test name may contain only ASCII letters, digits and underscores, so it is picked by the row's
// index and not made from the file name.
INSTANTIATE_TEST_SUITE_P(Names, BrowseTest, ::testing::Values("mine.txt", "s\xC5\x82owa-\xC5\x82.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "Ascii" : "AnyScript");
                         });

// File names are bytes, nearly always UTF-8: the field shows them as their characters.
TEST_F(ImportWordListDlgTest, APathInAnyScriptIsShownAsItsCharactersAndItsListIsRead)
{
    const std::filesystem::path folder = Lists() / "s\xC5\x82owniki-\xC5\xBC\xC3\xB3\xC5\x82w"; // słowniki-żółw
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "american-english-small", "cat\n");
    // Replaces the folder set in SetUp before the dialog is created, so the default path itself
    // contains characters beyond ASCII.
    CDefaultWordList::SetFolder(folder.string());
    const QString typed = List("s\xC5\x82owa-\xC5\x82.txt", "tree\nlynx\nzebra\n"); // słowa-ł.txt
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kCaption, [&](QWidget* window) {
        EXPECT_EQ(Edit(window, IDC_WORD_LIST)->text(), QString::fromUtf8(folder.string() + "/american-english-small"));
        EXPECT_EQ(CountShown(window), "1 word");
        TypeList(window, typed);
        EXPECT_EQ(CountShown(window), "3 words");
        ModalAnswerer::Screenshot(window, "import_word_list_dialog_path_in_any_script");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    // Each word falls into its own group: lynx has four different letters, tree has e twice, and
    // zebra has five different letters.
    answers.MessageBox(kCaption, Summary(3, {0, 1, 1, 1, 0, 0, 0, 0, 0}), QMessageBox::Information, QMessageBox::Ok,
                       QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(dlg.m_file, (Lists() / "s\xC5\x82owa-\xC5\x82.txt").string());
    // Here plum and lynx share a group, where the word stored earlier stays in front.
    EXPECT_EQ(CWordDictionary().ListWords(), (std::vector<CString> {"plum", "lynx", "tree", "zebra"}));
}

// A name that is not UTF-8 (written by a program of another encoding) shows a mark for each byte
// that is not, keeps the byte under the mark through any edit, and opens as the same file.
TEST_F(ImportWordListDlgTest, APathThatIsNotUtf8KeepsItsBytesThroughTheField)
{
    List("american-english-small", "cat\n");
    const QString utf8Part = QString::fromStdString(Lists().string() + "/caf");
    List("caf\xE9-list.txt", "tree\nlynx\n"); // café in Latin-1
    CImportWordListDlg dlg;
    // Set before DoModal, so the dialog opens on this file and not on the default list. The path
    // is given as bytes, since no UTF-8 text stands for it.
    dlg.m_file = (Lists() / "caf\xE9-list.txt").string();
    ModalAnswerer answers;
    answers.Dialog(kCaption, [&](QWidget* window) {
        QLineEdit* field = Edit(window, IDC_WORD_LIST);
        // The mark is 0xDC00 plus the byte: 0xE9 shows as 0xDCE9. Such a lone surrogate does not
        // come from valid UTF-8, so it cannot be mistaken for a character of the name.
        EXPECT_EQ(field->text(), utf8Part + QChar(0xDCE9) + "-list.txt");
        EXPECT_EQ(CountShown(window), "2 words");
        ModalAnswerer::Screenshot(window, "import_word_list_dialog_path_not_utf8");
        field->setFocus();
        ModalAnswerer::Press(window, Qt::Key_End);
        // Four strokes remove .txt and leave the mark in place. The shortened name belongs to no
        // file, which shows that the count follows the edit.
        for (int key = 0; key < 4; ++key)
            ModalAnswerer::Press(window, Qt::Key_Backspace);
        EXPECT_EQ(CountShown(window), "The list cannot be read: No such file or directory");
        ModalAnswerer::Type(window, ".txt");
        EXPECT_EQ(CountShown(window), "2 words") << "the byte under the mark is the one it was";
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    answers.MessageBox(kCaption, Summary(2, {0, 1, 1, 0, 0, 0, 0, 0, 0}), QMessageBox::Information, QMessageBox::Ok,
                       QMessageBox::Ok);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(dlg.m_file, (Lists() / "caf\xE9-list.txt").string());
    EXPECT_EQ(CWordDictionary().ListWords(), (std::vector<CString> {"plum", "lynx", "tree"}));
}

// Covers the marks for bytes 0x80 to 0xFF. Lower bytes are ASCII and valid UTF-8 by themselves, so
// they need no mark.
bool IsMarkOfAByte(QChar ch)
{
    return ch.unicode() >= 0xDC80 && ch.unicode() <= 0xDCFF;
}

// Whatever bytes go into the field come back out of it, and those that are UTF-8 show as their
// characters: a seeded random check of paths made of letters, UTF-8 of every length, and stray
// bytes above 127.
TEST_F(ImportWordListDlgTest, AnyBytesPutIntoTheFieldComeBackAsTheyWere)
{
    List("american-english-small", "cat\n");
    CImportWordListDlg dlg;
    ModalAnswerer answers;
    answers.Dialog(kCaption, [&](QWidget* window) {
        // The first eight pieces are valid characters of one to four bytes; the rest are not valid
        // alone. Joined they may become so: \xC5 followed by \x80 is a proper two-byte character.
        const char* const pieces[] = {"a", "Z", "/", ".", "-", "\xC5\x82", "\xE6\x9D\x8E", "\xF0\x9F\x98\x80",
                                      "\xE9", "\x80", "\xBF", "\xC5", "\xF0\x9F", "\xED\xA0\x80", "\xFF"};
        // The fixed seed gives the same paths on each run, so a failing run number can be
        // repeated.
        std::mt19937 random(20);
        // Both ends of the distribution are included, hence the - 1.
        std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
        // Between no piece and eight, so the empty path is tried too.
        std::uniform_int_distribution<int> length(0, 8);
        // Goes through the dialog's own text calls, which take and give bytes, while Edit below
        // looks at the characters on the screen. The control is fetched inside the step, while its
        // window exists.
        CWnd* field = dlg.GetDlgItem(IDC_WORD_LIST);
        for (int run = 0; run < 300; ++run) {
            std::string bytes;
            for (int count = length(random); count > 0; --count)
                bytes += pieces[piece(random)];
            field->SetWindowText(bytes.c_str());
            CString back;
            field->GetWindowText(back);
            ASSERT_EQ(back.str(), bytes) << "run " << run;
            const QString shown = Edit(window, IDC_WORD_LIST)->text();
            // Asked of the whole path, because neighbouring pieces can complete each other. A path
            // that is not UTF-8 must show at least one mark.
            if (IsUtf8(bytes))
                ASSERT_EQ(shown, QString::fromUtf8(bytes)) << "run " << run;
            else
                ASSERT_TRUE(std::any_of(shown.begin(), shown.end(), IsMarkOfAByte)) << "run " << run;
        }
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(answers.AllAnswered());
}

// What an import would add is counted against what is stored, which a dictionary read in part,
// or not at all, cannot tell.
TEST_F(ImportWordListDlgTest, ADictionaryThatCannotBeReadIsNamedWithTheReasonAndNothingIsImported)
{
    // The list itself is readable and holds new words, so a disabled button can only be due to the
    // dictionary.
    List("american-english-small", "cat\nlynx\n");
    const std::filesystem::path file = m_home.DictionaryPath();
    // Each row replaces the dictionary by something unreadable and gives the reason that must
    // follow the fixed start of the message.
    const struct {
        const char* what;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"larger than the read limit",
         [&] { WriteBytes(file, PastTheReadLimit("[Number]\nWORD3=1\n[Word]\nWORD31=cat\n")); },
         CProfileCache::TooLargeReason()},
        {"a loop of links", [&] { MakeLinkLoop(file); }, std::strerror(ELOOP)},
        {"a folder", [&] { std::filesystem::create_directories(file); }, "The file is not a regular file"},
    };
    for (const auto& c : cases) {
        // Clears what SetUp or the previous row left, be it a file, a link or a folder, so that
        // make starts from nothing.
        std::filesystem::remove_all(file.parent_path());
        c.make();
        // symlink_status looks at the link itself. Following it would run into the loop and throw.
        const bool regular = std::filesystem::is_regular_file(std::filesystem::symlink_status(file));
        const std::string before = regular ? DictionaryBytes() : "";
        {
            // Dialog and answerer live for one row, so no step is carried over to the next.
            CImportWordListDlg dlg;
            ModalAnswerer answers;
            answers.Dialog(kCaption, [&](QWidget* window) {
                EXPECT_EQ(CountShown(window), QString::fromStdString("The dictionary cannot be read: " + c.reason))
                    << c.what;
                EXPECT_FALSE(Button(window, IDC_IMPORT)->isEnabled()) << c.what;
                ModalAnswerer::Press(window, Qt::Key_Escape);
            });
            EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.what;
            EXPECT_TRUE(answers.AllAnswered()) << c.what;
        }
        // Of the three rows, the oversized file has contents to compare; the link loop and the
        // folder have none.
        if (!before.empty()) {
            EXPECT_EQ(DictionaryBytes(), before) << c.what;
        }
    }
}
