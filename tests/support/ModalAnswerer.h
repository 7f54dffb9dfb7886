// Answers the modal windows of a test in the order they are expected: it polls the modal window in
// front, and once that window is active checks its caption (and for a message box its text, icon
// and buttons), then runs the step's action, which sends real keys or clicks; each window it
// answers is saved as a picture. Another window than the one expected fails the test and is
// closed, so that a test never hangs; so does a window that is never activated. A window that has
// not come when the answerer goes fails the test too.
#pragma once

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class ModalAnswerer {
public:
    using Action = std::function<void(QWidget* window)>;

    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // A dialog of the program, known by its caption.
    ModalAnswerer& Dialog(const QString& caption, Action action);
    // A message box: caption, text, icon and buttons must match; then the answer is clicked.
    ModalAnswerer& MessageBox(const QString& caption, const QString& text, QMessageBox::Icon icon,
                              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton answer);
    // As above, but answered with a key (Escape, Return) sent to the box.
    ModalAnswerer& MessageBoxByKey(const QString& caption, const QString& text, QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons, int key);

    bool AllAnswered() const { return m_steps.empty(); }
    int StepsLeft() const { return static_cast<int>(m_steps.size()); }

    // Keys to the widget of a window that takes them: its focus widget, or the window itself.
    static QWidget* KeyTarget(QWidget* window);
    // Type and Press wait until the window is active and its focus widget has the keyboard.
    static void Type(QWidget* window, const QString& text);
    static void Press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Saves a picture of the window under the build tree, as NAME.png.
    static void Screenshot(QWidget* window, const QString& name);
    // Opens the menu-bar drop-down that holds the command and clicks the command, with the mouse.
    static void ChooseMenuItem(QWidget* window, unsigned command);
    // The control of a window by its id.
    template <class Widget>
    static Widget* Control(QWidget* window, int id)
    {
        return window->findChild<Widget*>(QString::number(id));
    }

private:
    struct Step {
        QString caption;
        std::optional<QString> text;
        std::optional<QMessageBox::Icon> icon;
        std::optional<QMessageBox::StandardButtons> buttons;
        Action action;
    };

    void Poll();
    bool Matches(const Step& step, QWidget* window, QString& mismatch) const;
    void GiveUp(const QString& why);
    // Waits for the window in front to change state; gives up once it has waited too long.
    void WaitFor(QWidget* top, const QString& what);
    static QString Describe(QWidget* window);
    // Every answered window is saved as TEST-STEP-CAPTION.png before the answer.
    static QString ScreenshotName(int step, QWidget* window);

    // Each poll schedules the next before it acts, so polling goes on inside the nested modal
    // loops that an action opens.
    void ScheduleNextPoll();

    QObject m_context;
    std::deque<Step> m_steps;
    // The windows whose actions run.
    std::vector<QPointer<QWidget>> m_acting;
    // The window in front while it is not active yet, or while one of its push buttons is down (a
    // button pressed by its mnemonic clicks a moment later); the deadline only keeps a broken
    // test from hanging.
    QPointer<QWidget> m_waitingFor;
    QDeadlineTimer m_waitDeadline;
    int m_answered = 0;
    bool m_failed = false;
};
