// The About and Rules dialogs: what they show, and the ways they close.
#include "CAboutDlg.h"
#include "CRulesDlg.h"
#include "DialogTestFixture.h"
#include "StaticText.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using InformationDialogTest = DialogTest;

// The static texts of a window from top to bottom, as the eye reads them.
QStringList TextsFromTopToBottom(QWidget* window)
{
    // StaticText has no meta-object of its own, so findChildren would also give other frames.
    std::vector<StaticText*> texts;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* text = dynamic_cast<StaticText*>(child))
            texts.push_back(text);
    // The tops are measured from each text's own parent, so the order is that of the window as
    // long as the texts share one parent. Texts at the same height keep the order in which they
    // were found, because the sort is stable.
    std::stable_sort(texts.begin(), texts.end(),
                     [](StaticText* a, StaticText* b) { return a->geometry().top() < b->geometry().top(); });
    QStringList shown;
    for (StaticText* text : texts)
        shown << text->Text();
    return shown;
}

TEST_F(InformationDialogTest, RulesShowTheirTextsExactlyInReadingOrder)
{
    // Twelve texts, one for each comma at the end of a literal; adjacent literals without a comma
    // are joined into one text. The comparison is exact, so double spaces and spaces at the end
    // count too.
    const QStringList expected = {
        "Welcome to Lexigrid",
        "This game tests you on logic and reasoning as well as vocabulary. ",
        "The Objective of the game is to guess the word that the computer has thought of. You are given a maximum of "
        "9 tries for this and  the sooner you guess the word, the more points you score!",
        "You can make a guess of a maximum of 7 alphabets. The computer will then compare your guess with the word "
        "that it has 'thought' of. It will then give you clues which will help you find the correct word. ",
        "The clues that the computer gives are red and white bars. Each white bar signifies that there is one "
        "alphabet  in your guess which is correct and it is placed at the correct position as well. ",
        "Each red bar is for an alphabet which is in the word, but is positioned wrongly.",
        "For example, if the computer thought of \"RED\" and you guessed \"PEN\" then there will be one white bar "
        "for the 'E'. ",
        "If instead, you guessed \"EAT\" there will be a red bar for the 'E'. ",
        "If your guess was \"EAR\", there will be 2 red bars, one each for the 'R' and the 'E'.",
        "So, by the help of these clues, you are supposed to guess the actual word itself. This is indeed a \"Brain "
        "Teaser\",  but you can get more help by clicking at 'clues' on the menu bar. ",
        "Points:\nFor every white bar, you get 1 point.\nFor every red bar, you get 0.5 point.\nFor every empty line "
        "after you get the correct word, you get 10 points\nFor guessing the correct word, you get 10 extra "
        "points.\nFor every clue, points are deducted.",
        "Wish you a great brain storming session ahead!",
    };
    CRulesDlg dlg(nullptr);
    ModalAnswerer answers;
    // The step is queued before DoModal, which returns only after the window closes. The lambda
    // runs in between, while the dialog is open, and its last key must close the dialog.
    answers.Dialog("Lexigrid: Rules", [&](QWidget* window) {
        EXPECT_EQ(TextsFromTopToBottom(window), expected);
        EXPECT_EQ(FocusId(), IDOK);
        ModalAnswerer::Screenshot(window, "rules");
        ModalAnswerer::Press(window, Qt::Key_Return);
    });
    // The checks in the lambda count only if it ran, so AllAnswered has to follow the result of
    // the dialog.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(InformationDialogTest, AboutShowsTheNameAndItsPicture)
{
    CAboutDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("About Lexigrid", [](QWidget* window) {
        // value(0) gives an empty string for an empty list, so a dialog without texts fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(TextsFromTopToBottom(window).value(0), "Lexigrid ");
        // Labels that hold only text have a null pixmap and are passed over. With several pictures
        // the last one found would be taken.
        QLabel* picture = nullptr;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                picture = label;
        ASSERT_NE(picture, nullptr);
        const QImage image = picture->pixmap().toImage();
        EXPECT_EQ(image.size(), QSize(103, 50));
        std::set<QRgb> colours;
        // The colours of all 103 x 50 = 5150 pixels go into a set. Comparing whole sets fails on a
        // missing colour as well as on an additional one, such as a blend left by smooth scaling.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixelColor(x, y).rgb());
        EXPECT_EQ(colours, (std::set<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(0, 0, 0)}));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
        ModalAnswerer::Screenshot(window, "about");
        Click(window, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
}

TEST_F(InformationDialogTest, EscapeAndTheCloseBoxCloseEitherDialogAsOkDoes)
{
    // Both ways close the dialog but give IDCANCEL, where Return and a click on OK give IDOK in
    // the tests above.
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Escape", [](QWidget* window) { ModalAnswerer::Press(window, Qt::Key_Escape); }},
        {"close box", [](QWidget* window) { window->close(); }},
    };
    // Every way gets new dialogs and a new answerer, so no step or result is carried over from the
    // way before.
    for (const auto& [name, way] : ways) {
        CAboutDlg about;
        CRulesDlg rules(nullptr);
        ModalAnswerer answers;
        // The steps are queued in the order of the DoModal calls below: About first, then Rules.
        answers.Dialog("About Lexigrid", way).Dialog("Lexigrid: Rules", way);
        EXPECT_EQ(about.DoModal(), IDCANCEL) << name;
        EXPECT_EQ(rules.DoModal(), IDCANCEL) << name;
        EXPECT_TRUE(answers.AllAnswered()) << name;
    }
}

} // namespace
