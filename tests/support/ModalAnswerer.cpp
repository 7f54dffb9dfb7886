#include "ModalAnswerer.h"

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

} // namespace

ModalAnswerer::ModalAnswerer(int timeoutMs) : m_timeoutTicks(std::max(1, timeoutMs / kTickMs))
{
    ScheduleNextPoll();
}

ModalAnswerer::~ModalAnswerer()
{
    if (!m_steps.empty() && !m_failed)
        ADD_FAILURE() << "the window \"" << m_steps.front().caption.toStdString() << "\" and "
                      << m_steps.size() - 1 << " more never came";
}

ModalAnswerer& ModalAnswerer::Dialog(const QString& caption, Action action)
{
    m_steps.push_back({caption, std::nullopt, std::nullopt, std::nullopt, std::move(action)});
    return *this;
}

ModalAnswerer& ModalAnswerer::MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer)
{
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
        if (top && top->isVisible())
            Press(top, Qt::Key_Escape);
        return;
    }
    const bool acting = std::find(m_acting.begin(), m_acting.end(), top) != m_acting.end();
    if (!top || !top->isVisible() || acting) {
        m_waitedTicks = 0;
        return;
    }
    // Keys go to the window that has the focus: a window shown but not yet active would get
    // them before its controls can take them.
    QString mismatch;
    if (!top->isActiveWindow())
        mismatch = QStringLiteral("not active");
    if (!mismatch.isEmpty() || m_steps.empty() || !Matches(m_steps.front(), top, mismatch)) {
        if (++m_waitedTicks < m_timeoutTicks)
            return;
        GiveUp(m_steps.empty() ? QStringLiteral("an unexpected window %1 stayed open").arg(Describe(top))
                               : QStringLiteral("expected \"%1\", but %2 was open (%3 differs)")
                                     .arg(m_steps.front().caption, Describe(top), mismatch));
        return;
    }
    m_waitedTicks = 0;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    m_acting.push_back(top);
    Screenshot(top, ScreenshotName(++m_answered, top));
    step.action(top);
    m_acting.erase(std::remove(m_acting.begin(), m_acting.end(), top), m_acting.end());
}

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
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(KeyTarget(window), ch.toLatin1());
        else // QTest knows keys for ASCII only; a key with its text does for the others
            QTest::sendKeyEvent(QTest::Click, KeyTarget(window), static_cast<Qt::Key>(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
    }
}

void ModalAnswerer::Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(KeyTarget(window), static_cast<Qt::Key>(key), modifiers);
}

void ModalAnswerer::Screenshot(QWidget* window, const QString& name)
{
    const QString folder = QStringLiteral(LEXIGRID_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const bool saved = window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    EXPECT_TRUE(saved) << "could not save the screenshot " << name.toStdString();
}

void ModalAnswerer::ChooseMenuItem(QWidget* window, unsigned command)
{
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr) << "the window has no menu bar";
    for (QAction* title : bar->actions()) {
        QMenu* popup = title->menu();
        if (!popup)
            continue;
        for (QAction* item : popup->actions()) {
            if (item->objectName() != QString::number(command))
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); })) << "the drop-down did not open";
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no menu item has the command " << command;
}
