/*
 * Drives modal windows from a timer that runs in whichever event loop is current, including the
 * one a modal window opens. The test queues steps first; each poll then looks at the modal window
 * in front, waits until it is active with no button down, compares it with the first step and runs
 * that step's action. An action may open a further window, so Poll can be entered again while an
 * outer call is still in its action. After a failure the steps are dropped and polling goes on
 * only to close windows with Escape.
 */
#include "ModalAnswerer.h"

#include "WindowTest.h"

#include <algorithm>
#include <utility>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kTickMs = 10;
// A window is activated, and a click animated by a mnemonic lands, within a few turns of the event
// loop however loaded the machine; a window still waiting after this long never will change.
constexpr int kHangGuardMs = 60000;

bool Holds(const std::vector<QPointer<QWidget>>& windows, const QWidget* window)
{
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

} // namespace

// Polling starts before there are steps; the first poll needs a turn of the event loop, so steps
// queued before that are in time.
ModalAnswerer::ModalAnswerer()
{
    ScheduleNextPoll();
}

ModalAnswerer::~ModalAnswerer()
{
    // After a failure nothing is added here, since GiveUp has reported it and cleared the steps.
    if (!m_steps.empty() && !m_failed)
        ADD_FAILURE() << "the window \"" << m_steps.front().caption.toStdString() << "\" and "
                      << m_steps.size() - 1 << " more never came";
}

ModalAnswerer& ModalAnswerer::Dialog(const QString& caption, Action action)
{
    // The three empty conditions make Matches check the caption only.
    m_steps.push_back({caption, std::nullopt, std::nullopt, std::nullopt, std::move(action)});
    return *this;
}

ModalAnswerer& ModalAnswerer::MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer)
{
    // Matches has found a message box with these buttons before the action runs, so the cast
    // succeeds; the answer must be one of the buttons for there to be one to click.
    m_steps.push_back({caption, text, icon, buttons, [answer](QWidget* window) {
                           auto* box = qobject_cast<QMessageBox*>(window);
                           QTest::mouseClick(box->button(answer), Qt::LeftButton);
                       }});
    return *this;
}

ModalAnswerer& ModalAnswerer::MessageBoxByKey(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons, int key)
{
    m_steps.push_back({caption, text, icon, buttons, [key](QWidget* window) { Press(window, key); }});
    return *this;
}

// The buttons are given in hexadecimal, as the flags combine: Ok with Cancel reads 0x400400.
QString ModalAnswerer::Describe(QWidget* window)
{
    QString description = QStringLiteral("\"%1\"").arg(window->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(window))
        description += QStringLiteral(" saying \"%1\" (icon %2, buttons 0x%3)")
                           .arg(box->text())
                           .arg(static_cast<int>(box->icon()))
                           .arg(static_cast<unsigned>(box->standardButtons()), 0, 16);
    return description;
}

// Names the first difference only. A window that is no message box fails on any of the optional
// conditions that is set.
bool ModalAnswerer::Matches(const Step& step, QWidget* window, QString& mismatch) const
{
    if (window->windowTitle() != step.caption) {
        mismatch = QStringLiteral("caption");
        return false;
    }
    auto* box = qobject_cast<QMessageBox*>(window);
    if (step.text && (!box || box->text() != *step.text)) {
        mismatch = QStringLiteral("text");
        return false;
    }
    if (step.icon && (!box || box->icon() != *step.icon)) {
        mismatch = QStringLiteral("icon");
        return false;
    }
    if (step.buttons && (!box || box->standardButtons() != *step.buttons)) {
        mismatch = QStringLiteral("buttons");
        return false;
    }
    return true;
}

void ModalAnswerer::ScheduleNextPoll()
{
    QTimer::singleShot(kTickMs, &m_context, [this] { Poll(); });
}

void ModalAnswerer::Poll()
{
    ScheduleNextPoll();
    QWidget* top = QApplication::activeModalWidget();
    if (m_failed) {
        // One Escape goes out per poll, so nested windows close from the front backwards and the
        // loops waiting on them return.
        if (top && top->isVisible())
            QTest::keyClick(KeyTarget(top), Qt::Key_Escape);
        return;
    }
    // A window whose action is still running has used up its step already; without this check it
    // would be compared with the next one. Forgetting the awaited window gives a later wait a new
    // deadline.
    if (!top || !top->isVisible() || Holds(m_acting, top)) {
        m_waitingFor = nullptr;
        return;
    }
    // A window answered by a mnemonic may still be in front with its click to come; matching it
    // now would hold it against the step meant for its successor.
    if (HasAButtonDown(top)) {
        WaitFor(top, QStringLiteral("kept a push button down"));
        return;
    }
    if (QApplication::activeWindow() != top) {
        WaitFor(top, QStringLiteral("was never activated"));
        return;
    }
    m_waitingFor = nullptr;
    QString mismatch;
    if (m_steps.empty() || !Matches(m_steps.front(), top, mismatch)) {
        GiveUp(m_steps.empty() ? QStringLiteral("an unexpected window %1 was open").arg(Describe(top))
                               : QStringLiteral("expected \"%1\", but %2 was open (%3 differs)")
                                     .arg(m_steps.front().caption, Describe(top), mismatch));
        return;
    }
    // The step leaves the queue before its action runs, because a poll inside that action must
    // find the next step in front.
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    m_acting.push_back(top);
    // The picture is taken first, since the action may close the window.
    Screenshot(top, ScreenshotName(++m_answered, top));
    step.action(top);
    // The action may have destroyed the window, so top is only compared here, not used. An entry
    // that has become null stays behind and matches nothing, as Poll looks up only windows that
    // exist.
    m_acting.erase(std::remove(m_acting.begin(), m_acting.end(), top), m_acting.end());
}

// The deadline is set when a window is first waited for and not renewed by later polls, even if
// the reason for waiting changes from a button held down to a missing activation.
void ModalAnswerer::WaitFor(QWidget* top, const QString& what)
{
    if (m_waitingFor != top) {
        m_waitingFor = top;
        m_waitDeadline.setRemainingTime(kHangGuardMs);
    } else if (m_waitDeadline.hasExpired()) {
        GiveUp(QStringLiteral("the window %1 %2").arg(Describe(top), what));
    }
}

// ADD_FAILURE does not end the test, so the polls that close the windows still run. With the steps
// cleared, AllAnswered is true from here on, after a failure too.
void ModalAnswerer::GiveUp(const QString& why)
{
    ADD_FAILURE() << why.toStdString();
    m_failed = true;
    m_steps.clear();
}

QString ModalAnswerer::ScreenshotName(int step, QWidget* window)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = test ? QStringLiteral("%1.%2").arg(test->test_suite_name(), test->name()) : QStringLiteral("window");
    name += QStringLiteral("-%1-%2").arg(step).arg(window->windowTitle());
    // Makes the name fit for a file: step 2 of Suite.Case with the window "High scores!" gives
    // "Suite.Case-2-High_scores_".
    for (QChar& ch : name)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('.') && ch != QLatin1Char('-'))
            ch = QLatin1Char('_');
    return name;
}

QWidget* ModalAnswerer::KeyTarget(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

void ModalAnswerer::Type(QWidget* window, const QString& text)
{
    if (!AwaitKeyboard(window))
        return;
    // The target is asked for anew at each character, so typing follows the focus if a key moves
    // it.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar ch = text[at];
        if (ch.unicode() < 0x80) {
            QTest::keyClick(KeyTarget(window), ch.toLatin1());
        } else if (ch.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            // A character beyond the first plane comes as one key with both halves as its text.
            const QString character = text.mid(at++, 2);
            // The key is the whole code point: the halves D83D and DE00 give 0x1F600. The at++
            // above and the loop's own step together pass both halves.
            QTest::sendKeyEvent(QTest::Click, KeyTarget(window), static_cast<Qt::Key>(character.toUcs4().front()),
                                character, Qt::NoModifier);
        } else { // QTest knows keys for ASCII only; a key with its text does for the others
            // Qt's key codes for letters are those of the capitals, so "ä" is sent as key 0xC4
            // with the text "ä".
            QTest::sendKeyEvent(QTest::Click, KeyTarget(window), static_cast<Qt::Key>(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
        }
    }
}

void ModalAnswerer::Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    if (!AwaitKeyboard(window))
        return;
    QTest::keyClick(KeyTarget(window), static_cast<Qt::Key>(key), modifiers);
}

void ModalAnswerer::Screenshot(QWidget* window, const QString& name)
{
    const QString folder = QStringLiteral(LEXIGRID_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const bool saved = window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    // A picture that cannot be saved fails the test but does not stop the step from being
    // answered.
    EXPECT_TRUE(saved) << "could not save the screenshot " << name.toStdString();
}

// An item is known by its object name, the command number in decimal. Only the items directly in a
// drop-down are searched, not those of submenus.
void ModalAnswerer::ChooseMenuItem(QWidget* window, unsigned command)
{
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr) << "the window has no menu bar";
    ASSERT_TRUE(AwaitKeyboard(window));
    for (QAction* title : bar->actions()) {
        QMenu* popup = title->menu();
        if (!popup)
            continue;
        for (QAction* item : popup->actions()) {
            if (item->objectName() != QString::number(command))
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            // The item can take a click only once the drop-down is showing. A failed ASSERT leaves
            // this method alone; the calling test goes on.
            ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << "the drop-down did not open";
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no menu item has the command " << command;
}
