// Every window of the program as its template lays it out: the fonts by the templates' point
// sizes, and every text that can be seen inside its control's rectangle. The walk runs at device
// pixel ratio 1 and again at 1.5 and 2 (QT_SCALE_FACTOR, see CMakeLists.txt), and leaves a picture
// of each window at each ratio under the build tree.
#include "CDialog.h"
#include "CResourceTable.h"
#include "DialogTestFixture.h"
#include "RowName.h"
#include "StaticText.h"
#include "resource.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <string>

namespace {

using RowPrinting::operator<<;

struct Template {
    const char* name;
    UINT id;
};

// The walk covers just the templates listed here, so a new dialog needs its own row. The name also
// goes into the file name of its picture and should be unique.
const Template kTemplates[] = {
    {"About", IDD_ABOUTBOX},          {"MainWindow", IDD_LEXIGRID_DIALOG}, {"Level", IDD_LEVEL},
    {"CheckLetter", IDD_CHECK_LETTER}, {"Rules", IDD_RULES},              {"HighScore", IDD_HIGH_SCORE},
    {"BestScores", IDD_BEST_SCORES},   {"AddWord", IDD_ADD_WORD},         {"EnterWord", IDD_ENTER_WORD},
    {"DeleteWord", IDD_DELETE_WORD},   {"Statistics", IDD_STATISTICS},   {"ImportWordList", IDD_IMPORT_WORD_LIST},
};

// Describes a control by class and geometry for the failure messages, since the position is what
// finds it again in the template.
QString Where(const QWidget* control)
{
    const QRect r = control->geometry();
    return QStringLiteral("%1 at %2,%3 (%4 x %5)")
        .arg(QLatin1String(control->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Both rectangles must be in the same coordinates, those of the control. Touching the edge still
// counts as inside, and a text that is small enough but stands partly outside fails.
void ExpectInside(const QRect& needed, const QRect& room, const QString& text, const QWidget* control)
{
    EXPECT_TRUE(room.contains(needed)) << '"' << text.toStdString() << "\" needs " << needed.width() << " x "
                                       << needed.height() << " at " << needed.x() << "," << needed.y()
                                       << " but has " << room.width() << " x " << room.height() << " at "
                                       << room.x() << "," << room.y() << " in the " << Where(control).toStdString();
}

// Measures with the control's own flags, text and tab stops, so that lines break as they do when
// it is painted. The result may be larger than the room passed in, and that is how a text that is
// too long shows.
void ExpectStaticTextFits(StaticText& text)
{
    const QFontMetrics metrics(text.font(), &text);
    const QRect room = text.contentsRect();
    const QRect needed = metrics.boundingRect(room, text.LayoutFlags(), text.ShownText(), text.TabStopDistance());
    ExpectInside(needed, room, text.ShownText(), &text);
}

// The room is what the style leaves inside the button's frame, not the whole button.
// Qt::TextShowMnemonic keeps the ampersand of a mnemonic out of the measured width.
void ExpectButtonTextFits(QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font(), &button);
    const QRect needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button.text());
    ExpectInside(needed, room, button.text(), &button);
}

// Checks the height only, because an edit field scrolls sideways when its text is too long. A
// field 20 pixels high with a frame of 2 and no margins has 16 left for the line.
void ExpectEditLineFits(QLineEdit& edit)
{
    const int frame = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) : 0;
    const QMargins margins = edit.textMargins();
    const int room = edit.height() - 2 * frame - margins.top() - margins.bottom();
    EXPECT_LE(QFontMetrics(edit.font(), &edit).height(), room) << "a line of text is cut in the " << Where(&edit).toStdString();
}

// Only the width is compared, and a title exactly as wide as its box fails too.
void ExpectGroupTitleFits(QGroupBox& box)
{
    const int needed = QFontMetrics(box.font(), &box).horizontalAdvance(box.title());
    EXPECT_LT(needed, box.width()) << '"' << box.title().toStdString() << "\" is wider than its " << Where(&box).toStdString();
}

// A menu bar too narrow for its titles hides the last ones behind an extension button.
void ExpectMenuTitlesFit(QMenuBar& bar)
{
    for (QAction* title : bar.actions()) {
        const QRect place = bar.actionGeometry(title);
        EXPECT_TRUE(!place.isEmpty() && bar.rect().contains(place))
            << '"' << title->text().toStdString() << "\" does not fit the menu bar";
    }
}

// Visits children at any depth and hands each to the first check that matches its type; controls
// of other types pass unmeasured. The edit field inside a combo box is left out, since the combo
// box lays it out and not the template.
void ExpectEveryShownTextFits(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Asks whether the control would be seen with the window shown. A hidden control may hold
        // a text that does not fit, as nobody can see it.
        if (!control->isVisibleTo(window))
            continue;
        if (auto* text = dynamic_cast<StaticText*>(control))
            ExpectStaticTextFits(*text);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            ExpectButtonTextFits(*button);
        else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !qobject_cast<QComboBox*>(edit->parentWidget()))
            ExpectEditLineFits(*edit);
        else if (auto* box = qobject_cast<QGroupBox*>(control))
            ExpectGroupTitleFits(*box);
        else if (auto* bar = qobject_cast<QMenuBar*>(control))
            ExpectMenuTitlesFit(*bar);
    }
}

// Gives an empty string for an unknown id as well as for a template without a caption.
QString CaptionOf(UINT id)
{
    const DIALOGRESOURCE* resource = CResourceTable::FindDialog(id);
    return resource && resource->caption ? QString::fromLatin1(resource->caption) : QString();
}

// Runs the plain dialog of a template and hands it and its window to look before Escape closes it.
void ShowTemplate(UINT id, const std::function<void(CDialog&, QWidget*)>& look)
{
    // A plain CDialog shows the template alone, without what the program's own dialog classes do
    // when they open.
    CDialog dlg(id);
    ModalAnswerer answers;
    // Announced before DoModal, which blocks until the dialog is closed. That is also why the
    // lambda may hold references to look and dlg: it runs while both still exist.
    answers.Dialog(CaptionOf(id), [&look, &dlg](QWidget* window) {
        look(dlg, window);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}

class TemplateLayoutTest : public DialogTest, public ::testing::WithParamInterface<Template> {};

TEST_P(TemplateLayoutTest, EveryTextThatCanBeSeenStandsInsideItsRectangle)
{
    const Template shown = GetParam();
    ShowTemplate(shown.id, [&shown](CDialog&, QWidget* window) {
        ExpectEveryShownTextFits(window);
        const QString ratio = QString::number(window->devicePixelRatioF()).replace(QLatin1Char('.'), QLatin1Char('_'));
        ModalAnswerer::Screenshot(window, QStringLiteral("template_%1_at_ratio_%2").arg(QLatin1String(shown.name), ratio));
    });
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateLayoutTest, ::testing::ValuesIn(kTemplates), RowName());

class TemplateFontTest : public DialogTest {
protected:
    // Copies the font while the window is open, since ShowTemplate returns only after the dialog
    // has ended.
    static QFont FontOf(UINT id)
    {
        QFont font;
        ShowTemplate(id, [&font](CDialog&, QWidget* window) { font = window->font(); });
        return font;
    }
};

TEST_F(TemplateFontTest, TheTwelvePointAboutBoxSpeaksHalfAgainAsLargeAsTheEightPointDialogsAndIsLaidOutInProportion)
{
    const QFont about = FontOf(IDD_ABOUTBOX);
    // Three templates of 8 points are compared with the About box, so a single dialog with a font
    // of its own would be noticed.
    for (UINT id : {IDD_LEXIGRID_DIALOG, IDD_RULES, IDD_BEST_SCORES}) {
        const QFont dialog = FontOf(id);
        EXPECT_EQ(about.family(), dialog.family()) << "template " << id;
        // In whole pixels: 12/8 of 9 pixels is 13.5.
        EXPECT_NEAR(about.pixelSize(), dialog.pixelSize() * 12.0 / 8.0, 1.0) << "template " << id;
    }
    QSize aboutSize;
    ShowTemplate(IDD_ABOUTBOX, [&aboutSize](CDialog&, QWidget* window) { aboutSize = window->size(); });
    // 128 x 149 units: 192 x 242 pixels at 8 points, half again at 12.
    EXPECT_NEAR(aboutSize.width(), 192 * 1.5, 1.0);
    // 363 pixels are expected, so 362 to 364 pass; the width likewise may differ by one from 288.
    EXPECT_NEAR(aboutSize.height(), 242 * 1.5, 1.0);
}

TEST_F(TemplateFontTest, TheMenuBarAndItsDropDownsUseTheDialogFont)
{
    ShowTemplate(IDD_LEXIGRID_DIALOG, [](CDialog&, QWidget* window) {
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        const QFont dialogFont = window->font();
        // QFontInfo tells which font is really used for drawing, where QFont only tells what was
        // asked for.
        EXPECT_EQ(QFontInfo(bar->font()).family(), QFontInfo(dialogFont).family());
        EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), QFontInfo(dialogFont).pixelSize());
        for (QAction* title : bar->actions()) {
            // A failed ASSERT leaves just this lambda; ShowTemplate then still presses Escape, so
            // the dialog does not stay open.
            ASSERT_NE(title->menu(), nullptr);
            EXPECT_EQ(QFontInfo(title->menu()->font()).pixelSize(), QFontInfo(dialogFont).pixelSize())
                << title->text().toStdString();
        }
    });
}

// The lowest row of a control that holds ink, in the window's logical pixels: the baseline of a
// text without descenders.
int LowestInkRow(const QImage& picture, const QWidget* control)
{
    const qreal ratio = picture.devicePixelRatio();
    // The control's rectangle in device pixels, as the picture is stored. A row found there is
    // divided by the ratio again: row 45 at a ratio of 1.5 is returned as 30.
    const QRect area(control->mapTo(control->window(), QPoint(0, 0)) * ratio, control->size() * ratio);
    // Goes from the bottom up, so the first dark pixel met lies in the lowest row with ink.
    // Without one the result is -1, which callers must rule out before they compare.
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixelColor(x, y).lightness() < 128)
                return qRound(y / ratio);
    return -1;
}

TEST_F(TemplateFontTest, TheScoreStandsOnTheBaselineOfItsLabel)
{
    ShowTemplate(IDD_LEXIGRID_DIALOG, [](CDialog& dlg, QWidget* window) {
        // "12.5" has no descenders, and neither has "Score:", so the lowest ink of both is their
        // baseline. A text with a "g" or a comma would be measured too low.
        dlg.GetDlgItem(IDC_SCORE)->SetWindowText("12.5");
        QWidget* label = nullptr;
        for (auto* text : window->findChildren<QFrame*>())
            if (auto* shown = dynamic_cast<StaticText*>(text); shown && shown->ShownText() == "Score:")
                label = shown;
        ASSERT_NE(label, nullptr);
        // One picture serves both measurements, and both rows count from the top of the window, so
        // they can be compared directly.
        const QImage picture = window->grab().toImage();
        const int labelBaseline = LowestInkRow(picture, label);
        const int scoreBaseline = LowestInkRow(picture, Edit(window, IDC_SCORE));
        ASSERT_GE(labelBaseline, 0) << "\"Score:\" shows no ink";
        ASSERT_GE(scoreBaseline, 0) << "the score shows no ink";
        EXPECT_EQ(scoreBaseline, labelBaseline) << "the score stands " << scoreBaseline - labelBaseline
                                                << " px below its label";
    });
}

} // namespace
