// Answers the modal windows of a test in the order they are expected: it polls the active
// modal window, checks its caption (and for a message box its text, icon and buttons), then runs
// the step's action, which sends real keys or clicks; each window it answers is saved as a picture. A mismatch or a window that does not come
// fails the test and closes what is open, so that a test never hangs.
#pragma once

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

    // Each expected window must come within the time-out.
    explicit ModalAnswerer(int timeoutMs = 5000);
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
    static QString Describe(QWidget* window);
    // Every answered window is saved as TEST-STEP-CAPTION.png before the answer.
    static QString ScreenshotName(int step, QWidget* window);

    // Each poll schedules the next before it acts, so polling goes on inside the nested modal
    // loops that an action opens.
    void ScheduleNextPoll();

    QObject m_context;
    std::deque<Step> m_steps;
    std::vector<QPointer<QWidget>> m_acting;
    int m_timeoutTicks;
    int m_waitedTicks = 0;
    int m_answered = 0;
    bool m_failed = false;
};
