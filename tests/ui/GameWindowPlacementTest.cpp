// Where the game's windows open: the start-up dialogs and the dictionary notice in the middle of
// the screen, where the main window then opens, and every later box over the main window.
#include "GameTestFixture.h"
#include "resource.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class GameWindowPlacementTest : public GameTestFixture {
protected:
    static void ExpectCentredOnScreen(QWidget* window)
    {
        ExpectCentredOn(window, QGuiApplication::primaryScreen()->availableGeometry());
    }

    // The next window must open centred on the main window, wherever that has been moved.
    void ExpectOverMainWindow(const QString& caption)
    {
        m_answers.Dialog(caption, [](QWidget* shown) {
            ASSERT_NE(shown->parentWidget(), nullptr);
            ExpectCentredOn(shown, shown->parentWidget()->geometry());
            ModalAnswerer::Press(shown, Qt::Key_Escape);
        });
    }
};

TEST_F(GameWindowPlacementTest, StartUpWindowsOpenMidScreenAndLaterOnesOverTheMovedMainWindow)
{
    m_answers.Dialog(kLevelCaption, [](QWidget* window) {
        ExpectCentredOnScreen(window);
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    m_answers.Dialog("Dictionary Error", [](QWidget* box) {
        ExpectCentredOnScreen(box);
        ModalAnswerer::Press(box, Qt::Key_Return);
    });
    m_answers.Dialog(kMainCaption, [](QWidget* window) {
        ExpectCentredOnScreen(window);
        window->move(30, 20);
        ModalAnswerer::ChooseMenuItem(window, ID_HELP_ABOUT);
        ModalAnswerer::ChooseMenuItem(window, ID_GAME_NEW);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectOverMainWindow("About Lexigrid");
    ExpectOverMainWindow("Confirm: Exit");

    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_TRUE(m_answers.AllAnswered()) << m_answers.StepsLeft() << " windows were not answered";
}

TEST_F(GameWindowPlacementTest, ImportWordListOpensOverTheMovedMainWindow)
{
    ChooseLevelByTyping("0");
    ExpectThinDictionaryNotice();
    m_answers.Dialog(kMainCaption, [](QWidget* window) {
        window->move(40, 30);
        ModalAnswerer::ChooseMenuItem(window, ID_DICTIONARY_IMPORTWORDLIST);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    ExpectOverMainWindow("Import Word List");

    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_TRUE(m_answers.AllAnswered()) << m_answers.StepsLeft() << " windows were not answered";
}

} // namespace
