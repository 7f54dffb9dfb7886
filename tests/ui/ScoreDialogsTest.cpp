// The High Score! dialog and the Best Scores dialog over the settings file, driven with real
// keys and clicks.
#include "CBestScoresDlg.h"
#include "CHighScoreDlg.h"
#include "CHighScoreTable.h"
#include "DialogTestFixture.h"
#include "FileBytes.h"
#include "FullDisk.h"
#include "RowName.h"
#include "resource.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

using HighScoreDlgTest = DialogTest;

TEST_F(HighScoreDlgTest, TakesATypedNameOfEightCharactersWholeAndRefusesANinth)
{
    CHighScoreDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("High Score!", [](QWidget* window) {
        EXPECT_EQ(FocusId(), IDC_HIGH_SCORE_NAME) << "the name field opens with the focus";
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), "");
        // "Fernando" fills the field with its eight characters. The X is refused by the field
        // itself, with no message box, so OK has nothing left to reject.
        ModalAnswerer::Type(window, "Fernando");
        ModalAnswerer::Type(window, "X");
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), "Fernando");
        ModalAnswerer::Screenshot(window, "high_score");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "Fernando");
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(HighScoreDlgTest, TakesANameInAnyScriptAndCountsItsEightCharactersNotItsBytes)
{
    CHighScoreDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("High Score!", [](QWidget* window) {
        // Eight characters in eleven bytes: one of two bytes, five of one, one of three and the A.
        // The literal is split before the A because a hex escape takes in every hex digit that
        // follows, and A is one.
        ModalAnswerer::Type(window, QString::fromUtf8("\xC5\x81ukasz\xE6\x9D\x8E" "A"));
        ModalAnswerer::Type(window, "B");
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), QString::fromUtf8("\xC5\x81ukasz\xE6\x9D\x8E" "A"));
        ModalAnswerer::Screenshot(window, "high_score_any_script");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK) << "eight characters pass, though they are eleven bytes";
    // The member holds the name as UTF-8 bytes, so it is compared with the bytes and not with a
    // QString.
    EXPECT_EQ(dlg.m_name, "\xC5\x81ukasz\xE6\x9D\x8E" "A");
    EXPECT_TRUE(answers.AllAnswered());
}

// Names of eight characters beyond the first plane (two UTF-16 units each) or across planes.
struct EightCharacters {
    // The title names the test and stands for the row in messages; utf8 is what is typed and what
    // the dialog must give back.
    const char* title;
    const char* utf8;
};

// GoogleTest finds this function by the argument's type and uses it to print a parameter, which
// then appears as its title instead of as raw bytes.
void PrintTo(const EightCharacters& name, std::ostream* out)
{
    *out << name.title;
}

class HighScoreEightCharactersTest : public HighScoreDlgTest, public ::testing::WithParamInterface<EightCharacters> {};

TEST_P(HighScoreEightCharactersTest, TakesEightCharactersOfAnyPlaneWholeAndRefusesANinthOfAnyPlane)
{
    const QString name = QString::fromUtf8(GetParam().utf8);
    CHighScoreDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("High Score!", [&](QWidget* window) {
        // For the emoji row this is 8 characters, 16 UTF-16 units and 32 bytes. A limit of eight
        // counted in units or in bytes would cut the name short, so the comparison holds only if
        // whole characters are counted.
        ModalAnswerer::Type(window, name);
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), name);
        // The three candidates take four, three and one bytes, and two, one and one UTF-16 units.
        // A ninth is tried in each size because a limit in units could treat them differently. The
        // field stays full, so each one meets the same state.
        for (const char* ninth : {"\xF0\x9F\x98\x87", "\xE6\x9D\x8E", "X"}) {
            ModalAnswerer::Type(window, QString::fromUtf8(ninth));
            EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), name) << "a ninth " << ninth << " was let in";
        }
        ModalAnswerer::Press(window, Qt::Key_Return);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK) << "OK takes the eight characters, whatever their bytes";
    EXPECT_EQ(dlg.m_name, GetParam().utf8);
    EXPECT_TRUE(answers.AllAnswered());
}

// The first two rows consist of characters of two UTF-16 units only. The last mixes sizes: five
// characters of one unit and three of two, which makes 8 characters in 11 units.
INSTANTIATE_TEST_SUITE_P(
    Names, HighScoreEightCharactersTest,
    ::testing::Values(EightCharacters{"Emoji", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82\xF0\x9F\xA4\xA3"
                                               "\xF0\x9F\x98\x83\xF0\x9F\x98\x84\xF0\x9F\x98\x85\xF0\x9F\x98\x86"},
                      // U+20000 to U+20007, of the first CJK extension beyond the first plane
                      EightCharacters{"CjkExtensionB", "\xF0\xA0\x80\x80\xF0\xA0\x80\x81\xF0\xA0\x80\x82\xF0\xA0\x80\x83"
                                                       "\xF0\xA0\x80\x84\xF0\xA0\x80\x85\xF0\xA0\x80\x86\xF0\xA0\x80\x87"},
                      EightCharacters{"EveryPlane", "A\xC5\x81\xE6\x9D\x8E\xF0\x9D\x94\xB8\xF0\x9F\x98\x80z\xC3\xAB\xF0\xA0\x80\x80"}),
    [](const ::testing::TestParamInfo<EightCharacters>& info) { return std::string(info.param.title); });

// A text pasted into the field keeps what fits of its start, at the cursor, as at any field's limit.
TEST_F(HighScoreDlgTest, APasteKeepsTheCharactersThatFitAndTheTextAroundIt)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    CHighScoreDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("High Score!", [&](QWidget* window) {
        ModalAnswerer::Type(window, "Abcd");
        // Two steps to the left put the cursor between b and c, so the paste has text on both
        // sides that must survive.
        ModalAnswerer::Press(window, Qt::Key_Left);
        ModalAnswerer::Press(window, Qt::Key_Left);
        // Nine emoji are offered while four of the eight places are taken, so the first four go in
        // and five are dropped.
        QGuiApplication::clipboard()->setText(emoji.repeated(9));
        ModalAnswerer::Press(window, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), "Ab" + emoji.repeated(4) + "cd");
        // The cursor position counts UTF-16 units: 2 for "Ab" and 2 for each of the four emoji,
        // which is 10 and not 6.
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->cursorPosition(), 2 + 4 * 2) << "after what was pasted";
        // The field now holds eight characters, so the same paste must change nothing, not even
        // replace a part of the text.
        ModalAnswerer::Press(window, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit(window, IDC_HIGH_SCORE_NAME)->text(), "Ab" + emoji.repeated(4) + "cd") << "nothing more fits";
        ModalAnswerer::Press(window, Qt::Key_Return);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The literal is split before "cd" because c and d are hex digits and would be read as part of
    // the last escape.
    EXPECT_EQ(dlg.m_name, "Ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80" "cd");
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(HighScoreDlgTest, ClickingOkTakesAShortName)
{
    CHighScoreDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("High Score!", [](QWidget* window) {
        ModalAnswerer::Type(window, "Ann");
        // The other tests accept the name with Return; here the button itself is clicked. A name
        // shorter than the limit is given back as typed, without padding.
        Click(window, IDOK);
    });

    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "Ann");
}

TEST_F(HighScoreDlgTest, EscapeAndTheCloseBoxLeaveTheNameEmptyWhateverWasTyped)
{
    // Each way gets the open window and must close it without accepting the name.
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Escape", [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); }},
        {"close box", [](QWidget* window) { window->close(); }},
    };
    for (const auto& [name, way] : ways) {
        CHighScoreDlg dlg;
        ModalAnswerer answers;
        // A structured binding cannot be captured by its plain name before C++20, so the capture
        // makes a new reference to it. The binding outlives the call, since DoModal ends within
        // the same round of the loop.
        answers.Dialog("High Score!", [&way = way](QWidget* window) {
            // Something has to be typed first. Otherwise the empty name at the end would not show
            // that the text was dropped.
            ModalAnswerer::Type(window, "Bob");
            way(window);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << name;
        EXPECT_EQ(dlg.m_name, "") << name;
        EXPECT_TRUE(answers.AllAnswered()) << name;
    }
}

// Shared by the tests of the Best Scores dialog: expected rows, a way to compare them with the
// open window, and a way to put a known table into the settings file and read it back.
class BestScoresDlgTest : public DialogTest {
protected:
    struct Row {
        const char* name;
        const char* score;
    };

    // Taking the array by reference fixes its length at three, so a table with another number of
    // rows does not compile.
    static void ExpectRows(QWidget* window, const Row (&rows)[3])
    {
        // The identifiers are listed one by one, so the loop does not depend on their values
        // following each other.
        const int nameIds[] = {IDC_BEST_NAME1, IDC_BEST_NAME2, IDC_BEST_NAME3};
        const int scoreIds[] = {IDC_BEST_SCORE1, IDC_BEST_SCORE2, IDC_BEST_SCORE3};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(Edit(window, nameIds[row])->text(), QString(rows[row].name)) << "row " << row + 1;
            EXPECT_EQ(Edit(window, scoreIds[row])->text(), QString(rows[row].score)) << "row " << row + 1;
        }
    }

    static void ExpectStoredDefaults()
    {
        // Reads the table afresh through Load instead of asking the dialog, so it tells what is
        // stored and not what is shown. It can be called while the dialog is still open.
        CHighScoreTable table;
        table.Load();
        for (const HIGHSCOREENTRY& row : table.m_entries) {
            EXPECT_EQ(row.strName, "Idiot");
            EXPECT_EQ(row.strScore, "-100");
        }
    }

    static void StoreAnnWithTwelveAndAHalf()
    {
        CHighScoreTable table;
        table.Load();
        // Insert also stores the table: no separate save follows, and the tests then find Ann in
        // the file. The 12.5 beats the default -100, so she takes the first row.
        table.Insert("Ann", 12.5f);
    }

    // The two sets differ in more than Ann. Default scores read "-100", but once a score has been
    // inserted the remaining rows are stored as "-100." with a point. Ann's name is filled up with
    // five spaces to eight characters, while "Idiot" stays as it is.
    static constexpr Row kDefaults[3] = {{"Idiot", "-100"}, {"Idiot", "-100"}, {"Idiot", "-100"}};
    static constexpr Row kAfterAnn[3] = {{"Ann     ", "12.5"}, {"Idiot", "-100."}, {"Idiot", "-100."}};
};

TEST_F(BestScoresDlgTest, FreshInstallShowsTheDefaultRowsAndWritesNothing)
{
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Best Scores", [](QWidget* window) {
        ExpectRows(window, kDefaults);
        EXPECT_EQ(FocusId(), IDOK) << "OK is the first tab stop";
        EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
        EXPECT_TRUE(Edit(window, IDC_BEST_NAME1)->isReadOnly());
        ModalAnswerer::Screenshot(window, "best_scores_fresh");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    // Neither opening nor closing the dialog may create the settings file; the rows shown come
    // from the defaults.
    EXPECT_FALSE(std::filesystem::exists(m_home.SettingsPath()));
}

// The window manager gives a window without a title bar no border, so the dialog draws its own
// raised frame, light above and on the left and dark below and on the right; the read-only fields
// are sunk into the dialog's face the other way round, and show the face, not a field's white.
TEST_F(BestScoresDlgTest, DrawsARaisedFrameAroundSunkenReadOnlyFields)
{
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Best Scores", [](QWidget* window) {
        // The lightness of the dialog's own background is the measure for the edges, so the test
        // holds for any palette colour and not just for one grey.
        const int face = window->palette().color(QPalette::Window).lightness();
        const QImage frame = window->grab().toImage();
        // The coordinates are logical, while a grabbed image has device pixels. At a ratio of 2
        // the point (10, 5) is read at pixel (20, 10).
        const auto lightness = [](const QImage& picture, int x, int y) {
            return picture.pixelColor(QPoint(x, y) * picture.devicePixelRatio()).lightness();
        };
        const int w = window->width();
        const int h = window->height();
        // The edges are probed at their middle, away from the corners where light and dark lines
        // meet. A light edge may be as light as the face, but a dark one must be truly darker.
        EXPECT_GE(lightness(frame, 0, h / 2), face) << "left edge";
        EXPECT_GE(lightness(frame, w / 2, 0), face) << "top edge";
        EXPECT_LT(lightness(frame, w - 1, h / 2), face) << "right edge";
        EXPECT_LT(lightness(frame, w / 2, h - 1), face) << "bottom edge";

        for (int id : {IDC_BEST_NAME1, IDC_BEST_SCORE1, IDC_BEST_NAME2, IDC_BEST_SCORE2, IDC_BEST_NAME3, IDC_BEST_SCORE3}) {
            QLineEdit* field = Edit(window, id);
            const QImage picture = field->grab().toImage();
            const int fw = field->width();
            const int fh = field->height();
            EXPECT_LT(lightness(picture, 0, fh / 2), face) << "left edge of field " << id;
            EXPECT_LT(lightness(picture, fw / 2, 0), face) << "top edge of field " << id;
            // The right edge is compared with the left one and not with the face: it only has to
            // be the lighter of the two for the field to look sunken.
            EXPECT_GT(lightness(picture, fw - 1, fh / 2), lightness(picture, 0, fh / 2)) << "right edge of field " << id;
            // Three pixels in from the bottom row, the point lies inside the border and low in the
            // field, where it should meet the background and not a letter.
            EXPECT_EQ(lightness(picture, fw / 2, fh - 4), face) << "the face of field " << id;
        }
        ModalAnswerer::Screenshot(window, "best_scores_frame_and_fields");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(BestScoresDlgTest, ShowsTheScoreTextsExactlyAsStored)
{
    StoreAnnWithTwelveAndAHalf();
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Best Scores", [](QWidget* window) {
        ExpectRows(window, kAfterAnn);
        ModalAnswerer::Screenshot(window, "best_scores");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    // After closing, the members still hold the texts of the rows, with the padding of the name
    // and the point of the score unchanged.
    EXPECT_EQ(dlg.m_name1, "Ann     ");
    EXPECT_EQ(dlg.m_score1, "12.5");
    EXPECT_EQ(dlg.m_name3, "Idiot");
    EXPECT_EQ(dlg.m_score3, "-100.");
}

TEST_F(BestScoresDlgTest, ShowsTheNamesAsTypedWhetherStoredInLatin1OrUtf8)
{
    // The first name is UTF-8 and stands in quotes with a space at its end, which must still be
    // there when shown. The second has the single byte F6, which is not valid UTF-8 here and must
    // be read as Latin-1; the dialog shows the letter whose UTF-8 form is C3 B6.
    WriteBytes(m_home.SettingsPath(), "[High]\n1=30.\n2=20.\n3=10.\n1n=\"\xC5\x81ukasz\xE6\x9D\x8E \"\n2n=J\xF6rgensen\n3n=Cy\n");
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Best Scores", [](QWidget* window) {
        EXPECT_EQ(Edit(window, IDC_BEST_NAME1)->text(), QString::fromUtf8("\xC5\x81ukasz\xE6\x9D\x8E "));
        EXPECT_EQ(Edit(window, IDC_BEST_NAME2)->text(), QString::fromUtf8("J\xC3\xB6rgensen"));
        ModalAnswerer::Screenshot(window, "best_scores_any_script");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

// The parameter is the action itself, a function that sets off the reset in the given window.
class ResetScoresTest : public BestScoresDlgTest,
                        public ::testing::WithParamInterface<std::function<void(QWidget*)>> {};

TEST_P(ResetScoresTest, PutsTheDefaultsInTheFileAtOnceAndShowsThemWhileStayingOpen)
{
    StoreAnnWithTwelveAndAHalf();
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Best Scores", [&](QWidget* window) {
        // The rows are checked before the reset as well, so that the defaults found afterwards are
        // known to be its result.
        ExpectRows(window, kAfterAnn);
        GetParam()(window);
        // A mnemonic presses its button the way Qt animates a click, a moment later.
        QTRY_VERIFY(!HasAButtonDown(window));
        EXPECT_TRUE(window->isVisible());
        ExpectRows(window, kDefaults);
        // Read back while the dialog is open, which shows that the reset is stored when it happens
        // and not on closing. The same check after DoModal shows that Escape does not undo it.
        ExpectStoredDefaults();
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    ExpectStoredDefaults();
}

// A function has no name to print, so the generator goes by position: index 0 is the click and
// index 1 is Alt+R. A new way has to be given its own name there, as names within a suite must
// differ.
INSTANTIATE_TEST_SUITE_P(
    Ways, ResetScoresTest,
    ::testing::Values([](QWidget* window) { Click(window, IDC_RESET_SCORES); },
                      [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_R, Qt::AltModifier); }),
    [](const ::testing::TestParamInfo<std::function<void(QWidget*)>>& info) {
        return std::string(info.index == 0 ? "Click" : "AltR");
    });

TEST_F(BestScoresDlgTest, AResetThatCouldNotBeSavedIsReportedAndTheStoredRowsStayShown)
{
    // The table and the copy of its bytes must come before FullDisk, which is there to make the
    // later save fail and stays in scope until the test ends.
    StoreAnnWithTwelveAndAHalf();
    const std::string before = SettingsBytes();
    FullDisk disk;
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    answers
        .Dialog("Best Scores",
                [&](QWidget* window) {
                    // The message box opens during this click and is answered before it returns,
                    // which is why its step is queued after that of the dialog. The rows are then
                    // still Ann's, not the defaults that could not be saved.
                    Click(window, IDC_RESET_SCORES);
                    EXPECT_TRUE(window->isVisible());
                    ExpectRows(window, kAfterAnn);
                    ModalAnswerer::Press(window, Qt::Key_Escape);
                })
        .MessageBox("Lexigrid", FullDisk::Message("The reset of the best scores", m_home.SettingsPath()),
                    QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    // The failed save must leave the file byte for byte as it was, neither cut off nor emptied.
    EXPECT_EQ(SettingsBytes(), before);
}

// The function gets both the dialog object and its window, because one way sends a message to the
// object while the others act on the window.
struct ClosingWay {
    const char* name;
    std::function<void(CBestScoresDlg&, QWidget*)> close;
};

class BestScoresClosingTest : public BestScoresDlgTest, public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(BestScoresClosingTest, ClosesWithoutWritingTheFile)
{
    StoreAnnWithTwelveAndAHalf();
    const std::string before = SettingsBytes();
    // Two empty strings would also be equal at the end, so the test stops here unless there is
    // something in the file to preserve.
    ASSERT_FALSE(before.empty());
    CBestScoresDlg dlg;
    ModalAnswerer answers;
    // The way chosen must close the dialog by itself, as nothing else in this step does and
    // DoModal waits for it.
    answers.Dialog("Best Scores", [&](QWidget* window) { GetParam().close(dlg, window); });

    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(SettingsBytes(), before);
}

// Five ways: the button, two keys, the close message and the closing of the window. The result of
// DoModal is not compared, only that the step ran and that the bytes of the file stayed the same.
INSTANTIATE_TEST_SUITE_P(
    Ways, BestScoresClosingTest,
    ::testing::Values(
        ClosingWay{"ClickOk", [](CBestScoresDlg&, QWidget* window) { Click(window, IDOK); }},
        ClosingWay{"Enter", [](CBestScoresDlg&, QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Return); }},
        ClosingWay{"Escape", [](CBestScoresDlg&, QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); }},
        ClosingWay{"CloseMessage", [](CBestScoresDlg& dlg, QWidget*) { dlg.SendMessage(WM_CLOSE); }},
        ClosingWay{"WindowClose", [](CBestScoresDlg&, QWidget* window) { window->close(); }}),
    RowName());

} // namespace
