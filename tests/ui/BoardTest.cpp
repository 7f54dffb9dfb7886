// The board of the main window, read from its picture: frame, grid, the rows' letters and bars,
// the typing row, and the repaint that counts the bars into the score.
#include "BoardPicture.h"
#include "PlayTestFixture.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTest>

#include "FileBytes.h"
#include "RowName.h"

namespace {

// The square that a row's letter of column j stands in, as the typing row wipes it.
QRect LetterSquare(int row, int column)
{
    // Row 0 is the lowest row and the rows go up in steps of 30 pixels: row 1, column 2 gives the
    // square at (155, 245). Its 20 pixels stay clear of the grid lines, so an empty square holds
    // nothing but the board colour.
    return QRect(95 + 30 * column, 275 - 30 * row, 20, 20);
}

// One pixel of another colour is enough, so the frame of a letter in high contrast counts as ink
// too. Which letter stands there is not told.
bool HasInk(const BoardPicture& picture, const QRect& square)
{
    return !picture.IsFilledWith(square, kBoardColour);
}

// Notes the part of a widget that each of its paint events repaints.
class PaintRecorder : public QObject {
public:
    // The widget is held by a plain pointer and used again in the destructor, so it must outlive
    // the recorder.
    explicit PaintRecorder(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintRecorder() override { m_widget->removeEventFilter(this); }

    QRegion Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints itself while it is watched.
        return false;
    }

private:
    QWidget* m_widget;
    QRegion m_painted;
};

// True when a round of the window's events repaints nothing of the widget: what it had to show
// has been shown.
bool ShowsNothingNew(QWidget* widget)
{
    // The recorder starts empty, so paints from before this round don't count. Called in a retry,
    // the function runs round after round until one brings no repaint.
    const PaintRecorder paints(widget);
    QApplication::processEvents();
    return paints.Painted().isEmpty();
}

// What the screen shows of the window, as the windowing system holds it (a grab of the widget
// would paint it anew).
QImage OnScreen(QWidget* window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class BoardTest : public PlayTestFixture {
protected:
    // What a repaint of the whole client area draws, run now.
    void Repaint()
    {
        Game().InvalidateRect(nullptr, TRUE);
        Game().UpdateWindow();
    }
};

// Run also at twice the pixels (see CMakeLists.txt).
TEST_F(BoardTest, AnEmptyBoardIsTheRoundedFrameInTheBoardColourWithItsGrid)
{
    PlayAgainst("Red", [](QWidget* window) {
        const BoardPicture picture(window);
        EXPECT_EQ(picture.At(50, 100), kBoardColour) << "the bar column";
        EXPECT_EQ(picture.At(105, 285), kBoardColour) << "the typing row is empty";
        // (285, 45) is the centre of LetterSquare(8, 6), in the last of nine rows and seven
        // columns.
        EXPECT_EQ(picture.At(285, 45), kBoardColour) << "the top right cell";
        // The lines from 90 to 270 run in both directions, seven each way. Nine rows need an
        // eighth line between them, at y 60, which is checked on its own below because x 60 lies
        // in the bar column and has no line.
        for (int line = 270; line >= 90; line -= 30) {
            EXPECT_EQ(picture.At(line, 100), QColor(Qt::black)) << "vertical line at " << line;
            EXPECT_EQ(picture.At(200, line), QColor(Qt::black)) << "horizontal line at " << line;
        }
        EXPECT_EQ(picture.At(200, 60), QColor(Qt::black)) << "the eighth horizontal line";
        // At looks at one device pixel of a logical one; at a ratio of 2 this checks the four
        // pixels that the line must fill.
        EXPECT_TRUE(picture.IsFilledWith(QRect(270, 100, 1, 1), Qt::black)) << "a grid line scales with the screen";
        EXPECT_EQ(picture.At(60, 200), kBoardColour) << "no vertical line in the bar column";
        EXPECT_EQ(picture.At(28, 150), QColor(Qt::black)) << "the frame";
        EXPECT_NE(picture.At(30, 30), kBoardColour) << "the corner is rounded off";
        EXPECT_NE(picture.At(20, 150), kBoardColour) << "outside the frame";
        ModalAnswerer::Screenshot(window, "board_empty");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

// Run also at twice the pixels (see CMakeLists.txt): the geometry stays the same.
TEST_F(BoardTest, RedBarsStandNextToTheLettersAndWhitesContinueToTheLeft)
{
    PlayAgainst("Red", [](QWidget* window) {
        Guess(window, "der"); // one white (E), two reds (D, R)
        Guess(window, "pen"); // one white
        const BoardPicture picture(window);
        if (qgetenv("QT_SCALE_FACTOR") == "2") {
            EXPECT_EQ(picture.Ratio(), 2.0);
        }
        // Bars stand 8 pixels apart from x 82 to the left, reds first and then whites: DER has
        // reds at 82 and 74 and its white at 66. y 285 is the middle of row 0, and 30 less is the
        // next row up.
        EXPECT_EQ(picture.At(82, 285), kRedBar);
        EXPECT_EQ(picture.At(74, 285), kRedBar);
        EXPECT_EQ(picture.At(66, 285), kWhiteBar);
        EXPECT_EQ(picture.At(58, 285), kBoardColour) << "three bars only";
        EXPECT_EQ(picture.At(82, 281), kRedBar) << "a bar is ten pixels long";
        EXPECT_EQ(picture.At(82, 289), kRedBar);
        EXPECT_EQ(picture.At(82, 255), kWhiteBar) << "a row of whites only starts next to the letters";
        EXPECT_EQ(picture.At(74, 255), kBoardColour);
        EXPECT_EQ(picture.At(82, 225), kBoardColour) << "the typing row has no bars";
        EXPECT_TRUE(HasInk(picture, LetterSquare(0, 0)));
        EXPECT_TRUE(HasInk(picture, LetterSquare(1, 2)));
        EXPECT_FALSE(HasInk(picture, LetterSquare(0, 3)));
        EXPECT_EQ(ScoreShown(window), "3") << "2 for the first row, 1 for the second";
        // Two names keep the run at twice the pixels from overwriting the picture of the other
        // run.
        ModalAnswerer::Screenshot(window, picture.Ratio() > 1 ? "board_mid_game_x2" : "board_mid_game");
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, LettersTypedInLowerCaseShowAsCapitalsWhileTypingAndOnceEntered)
{
    PlayAgainst("Red", [this](QWidget* window) {
        ModalAnswerer::Type(window, "DER");
        // Letters typed as capitals serve as the model. The pictures of D, E and R are kept, the
        // letters erased, and the same columns compared with the word in lower case, first while
        // it is typed and then after Enter.
        QImage capitals[3];
        for (int j = 0; j < 3; ++j)
            capitals[j] = BoardPicture(window).Area(LetterSquare(0, j));
        for (int j = 0; j < 3; ++j)
            ModalAnswerer::Press(window, Qt::Key_Backspace);

        ModalAnswerer::Type(window, "der");
        const BoardPicture typing(window);
        for (int j = 0; j < 3; ++j) {
            EXPECT_TRUE(HasInk(typing, LetterSquare(0, j)));
            EXPECT_EQ(typing.Area(LetterSquare(0, j)), capitals[j]) << "typing, column " << j;
        }

        ModalAnswerer::Press(window, Qt::Key_Return);
        const BoardPicture entered(window);
        EXPECT_EQ(Game().m_game.m_history[0], "der") << "the row is kept as typed";
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(entered.Area(LetterSquare(0, j)), capitals[j]) << "entered, column " << j;
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, ABlankTakesItsColumnAndShowsNothing)
{
    PlayAgainst("Red", [](QWidget* window) {
        Guess(window, "r d");
        const BoardPicture picture(window);
        EXPECT_TRUE(HasInk(picture, LetterSquare(0, 0)));
        EXPECT_FALSE(HasInk(picture, LetterSquare(0, 1)));
        EXPECT_TRUE(HasInk(picture, LetterSquare(0, 2)));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, BackspaceWipesTheErasedLetterAndKeepsTheOthers)
{
    PlayAgainst("Red", [](QWidget* window) {
        Guess(window, "pen");
        ModalAnswerer::Type(window, "ab");
        // The letter has to be seen first, or the empty square after Backspace would prove
        // nothing.
        EXPECT_TRUE(HasInk(BoardPicture(window), LetterSquare(1, 1)));
        ModalAnswerer::Press(window, Qt::Key_Backspace);
        const BoardPicture picture(window);
        EXPECT_TRUE(HasInk(picture, LetterSquare(1, 0)));
        EXPECT_FALSE(HasInk(picture, LetterSquare(1, 1)));
        EXPECT_TRUE(HasInk(picture, LetterSquare(0, 1))) << "the recorded row below stays";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, TheTypingRowLooksTheSameAfterTheNextRepaint)
{
    PlayAgainst("Red", [this](QWidget* window) {
        Guess(window, "pen");
        ModalAnswerer::Type(window, "wax");
        // PEN took row 0, so the typing is in row 1. The rectangle is the inside of that row: it
        // starts just right of the grid line at x 90 and lies between the lines at y 240 and 270.
        const QRect typingRow(91, 241, 209, 29);
        const QImage typed = BoardPicture(window).Area(typingRow);
        Repaint();
        EXPECT_EQ(BoardPicture(window).Area(typingRow), typed);
        EXPECT_EQ(Field(window, IDC_GUESS)->text(), "wax") << "the repaint keeps the guess field";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, TypingALetterRepaintsOnlyTheTypingRowAndTheScreenThenShowsTheWholeBoardRight)
{
    PlayAgainst("Red", [](QWidget* window) {
        Guess(window, "pen");
        QWidget* client = window->findChild<QWidget*>(QStringLiteral("ClientArea"));
        ASSERT_NE(client, nullptr);
        // Repaints still due from PEN would otherwise be put down to the letter typed next.
        QTRY_VERIFY(ShowsNothingNew(client)); // the entered row and the score
        const QImage before = OnScreen(window);
        PaintRecorder paints(client);
        ModalAnswerer::Type(window, "w");
        // Both waits are needed: a quiet round may come before the letter's first repaint, so
        // quiet counts only once something has been painted.
        QTRY_VERIFY(!paints.Painted().isEmpty());
        QTRY_VERIFY(ShowsNothingNew(client)); // every repaint the letter asked for

        const QRect typingRow(91, 241, 209, 29);
        EXPECT_EQ(paints.Painted().subtracted(typingRow), QRegion());
        const QImage after = OnScreen(window);
        ASSERT_EQ(after.size(), before.size());
        EXPECT_NE(after, before) << "the letter shows";
        // grab paints the whole window afresh, while the screen holds the earlier picture with the
        // typing row redrawn. Equal images show that the partial repaint left nothing stale.
        EXPECT_EQ(after, window->grab().toImage().convertToFormat(QImage::Format_RGB32))
            << "the screen shows the window's whole picture, the new letter included";
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, ARejectedGuessDisappearsWithoutAMessageAndUsesNoRow)
{
    PlayAgainst("Red", [this](QWidget* window) {
        // A digit spoils a guess, and so do blanks alone, though a blank between letters is
        // accepted, as "r d" is in another test.
        Guess(window, "a1");
        Guess(window, "   ");
        EXPECT_EQ(Game().m_game.m_guessCount, 0);
        EXPECT_EQ(Field(window, IDC_GUESS)->text(), "");
        EXPECT_FALSE(HasInk(BoardPicture(window), LetterSquare(0, 0)));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, SeveralRepaintsInARowLeaveTheScoreAsItIs)
{
    PlayAgainst("Red", [this](QWidget* window) {
        // DER against RED gives 1 for the white E and a half each for the red D and R: 2. Since a
        // repaint counts the bars, it must work out the score anew; adding to the old one would
        // give more than 2 here.
        Guess(window, "der");
        Repaint();
        Repaint();
        EXPECT_EQ(ScoreShown(window), "2");
        EXPECT_EQ(Game().m_game.m_score, 2.0f);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_F(BoardTest, AMinimizedWindowPaintsOnlyTheIconAndCountsNoBars)
{
    PlayAgainst("Red", [this](QWidget* window) {
        // A minimized window draws its icon in place of the board. The bars are counted as the
        // board is drawn, so the guess below is recorded without bringing points yet.
        Game().ShowWindow(SW_MINIMIZE);
        ASSERT_TRUE(Game().IsIconic());
        Guess(window, "pen");
        Repaint();
        EXPECT_EQ(Game().m_game.m_score, 0.0f) << "the white bar of PEN is not counted yet";
        EXPECT_EQ(ScoreShown(window), "0");
        RECT client;
        Game().GetClientRect(&client);
        // The client area starts at 0, so right and bottom are its size. At a width of 332 the
        // icon starts at (332 - 32 + 1) / 2 = 150, which leaves 150 pixels free on either side.
        const int iconX = (client.right - 32 + 1) / 2;
        const int iconY = (client.bottom - 32 + 1) / 2;
        const BoardPicture minimized(window);
        EXPECT_NE(minimized.At(50, 100), kBoardColour) << "no board";
        // The colour five pixels left of the icon stands for the background; a square filled with
        // it would hold no icon.
        EXPECT_FALSE(minimized.IsFilledWith(QRect(iconX, iconY, 32, 32), minimized.At(iconX - 5, iconY + 16)))
            << "the icon stands in the middle";
        EXPECT_EQ(reinterpret_cast<HCURSOR>(Game().SendMessage(WM_QUERYDRAGICON)), Game().m_hIcon);

        // Entering the next guess counts the rows before it, and emptying the guess field on
        // the way must not bring the old number back into the score box.
        Guess(window, "pen");
        // The 1 is for the first PEN; the second, just entered, is not counted until the board is
        // drawn again.
        EXPECT_EQ(ScoreShown(window), "1");

        Game().ShowWindow(SW_RESTORE);
        Repaint();
        EXPECT_EQ(ScoreShown(window), "2");
        EXPECT_EQ(BoardPicture(window).At(82, 285), kWhiteBar);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

} // namespace

namespace {

using RowPrinting::operator<<;

// The name also ends the file name of the look's screenshot, and outlined is what the tests expect
// to see under these settings.
struct BoardLook {
    const char* name;
    const char* settings; // the settings file as the player wrote it; nullptr for none
    bool outlined;
};

// The same game in each look: DER against RED (two reds, one white) entered, AB being typed.
class BoardLookTest : public BoardTest, public ::testing::WithParamInterface<BoardLook> {
protected:
    // The file is written before the test body calls RunProgram, so it is there when the program
    // starts.
    void SetUp() override
    {
        if (GetParam().settings)
            WriteBytes(m_home.SettingsPath(), GetParam().settings);
    }

    // Without an outline the same pixels must show the plain board, so one set of checks fits the
    // three looks.
    QColor Outline() const { return GetParam().outlined ? QColor(Qt::black) : kBoardColour; }
};

// The edge of a letter's square, one pixel wide, all the way round.
bool IsFramedWith(const BoardPicture& picture, const QRect& square, const QColor& colour)
{
    // right() and bottom() are the last pixels inside the square: with a left edge at 95 and a
    // width of 20, right is 114.
    const int right = square.right();
    const int bottom = square.bottom();
    return picture.IsFilledWith(QRect(square.left(), square.top(), square.width(), 1), colour) &&
           picture.IsFilledWith(QRect(square.left(), bottom, square.width(), 1), colour) &&
           picture.IsFilledWith(QRect(square.left(), square.top(), 1, square.height()), colour) &&
           picture.IsFilledWith(QRect(right, square.top(), 1, square.height()), colour);
}

TEST_P(BoardLookTest, BarsKeepTheirColoursAndAreOutlinedOnlyInHighContrast)
{
    PlayAgainst("Red", [this](QWidget* window) {
        Guess(window, "der");
        const BoardPicture picture(window);
        EXPECT_EQ(picture.At(82, 285), kRedBar);
        EXPECT_EQ(picture.At(74, 285), kRedBar);
        EXPECT_EQ(picture.At(66, 285), kWhiteBar);
        EXPECT_EQ(picture.At(82, 278), kRedBar) << "the outline leaves the bar its length";
        EXPECT_EQ(picture.At(82, 291), kRedBar);
        // The points lie in the gaps between the bars and up to two pixels off their ends; x 78,
        // for example, is midway between the bars at 82 and 74. They must be black in high
        // contrast and in the board colour otherwise.
        const struct {
            int x, y;
            const char* where;
        } around[] = {
            {86, 285, "right of the reds"},     {87, 285, "two pixels right of the reds"},
            {78, 285, "between the two reds"},  {70, 285, "between the reds and the white"},
            {62, 285, "left of the white"},     {61, 285, "two pixels left of the white"},
            {82, 276, "above a bar"},           {82, 275, "two pixels above a bar"},
            {82, 293, "below a bar"},           {66, 294, "two pixels below a bar"},
        };
        for (const auto& point : around)
            EXPECT_EQ(picture.At(point.x, point.y), Outline()) << point.where;
        EXPECT_EQ(picture.At(88, 285), kBoardColour) << "the outline is two pixels wide";
        EXPECT_EQ(picture.At(82, 273), kBoardColour);
        EXPECT_EQ(picture.At(82, 255), kBoardColour) << "the typing row has no bars and no outline";
        EXPECT_EQ(picture.At(50, 100), kBoardColour) << "the rest of the bar column";
        ModalAnswerer::Screenshot(window, QStringLiteral("board_look_") + GetParam().name);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

TEST_P(BoardLookTest, LettersAreFramedInTheirSquaresAndTheFrameGoesWithTheLetter)
{
    PlayAgainst("Red", [this](QWidget* window) {
        Guess(window, "r d");
        ModalAnswerer::Type(window, "ab");
        const BoardPicture typing(window);
        EXPECT_TRUE(IsFramedWith(typing, LetterSquare(0, 0), Outline())) << "a recorded letter";
        EXPECT_TRUE(IsFramedWith(typing, LetterSquare(0, 2), Outline()));
        EXPECT_TRUE(IsFramedWith(typing, LetterSquare(0, 1), kBoardColour)) << "a blank shows nothing";
        EXPECT_TRUE(IsFramedWith(typing, LetterSquare(1, 0), Outline())) << "a typed letter";
        EXPECT_TRUE(IsFramedWith(typing, LetterSquare(1, 1), Outline()));
        EXPECT_TRUE(IsFramedWith(typing, LetterSquare(1, 2), kBoardColour)) << "nothing typed there";
        // (105, 240) lies on the line above the typing row, and x 93 between the line at 90 and
        // the square that starts at 95, so the frames must leave both places as they are.
        EXPECT_EQ(typing.At(105, 240), QColor(Qt::black)) << "the grid line between the rows";
        EXPECT_EQ(typing.At(93, 265), kBoardColour) << "between the squares";

        ModalAnswerer::Press(window, Qt::Key_Backspace);
        const BoardPicture erased(window);
        // The whole square is checked, edge included, so a frame left behind would show.
        EXPECT_TRUE(erased.IsFilledWith(LetterSquare(1, 1), kBoardColour)) << "the wiped letter takes its frame along";
        EXPECT_TRUE(IsFramedWith(erased, LetterSquare(1, 0), Outline()));
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    RunProgram();
}

// A missing file and HighContrast=0 must give the same look, so the outline stays off unless the
// setting asks for it.
INSTANTIATE_TEST_SUITE_P(
    Settings, BoardLookTest,
    ::testing::Values(BoardLook{"NoSettingsFile", nullptr, false},
                      BoardLook{"HighContrastOff", "[Display]\nHighContrast=0\n", false},
                      BoardLook{"HighContrastOn", "[Display]\nHighContrast=1\n", true}),
    RowName());

} // namespace
