/*
 * Creates the QApplication while a temporary message handler stores what Qt logs. A fatal message
 * prints one line naming the display and ends the process; otherwise the earlier handler is put
 * back and receives the stored messages in their order. The program name and the messages are
 * file-level state because a Qt handler is a plain function that gets no user data.
 */
#include "WindowingStart.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    // Copies, because the pointers in Qt's context need not outlive the handler call.
    QByteArray file, function, category;
    int line;
    QString text;
};

const char* g_programName = "";
std::vector<HeldMessage> g_held;

// Why no window can open, in the words a user knows: the display the environment names.
QString Reason()
{
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty())
        return QStringLiteral("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    // DISPLAY wins when both are set: with :0 and wayland-0 the line names :0.
    return QStringLiteral("cannot open a window on the display %1")
        .arg(QString::fromLocal8Bit(x11.isEmpty() ? wayland : x11));
}

// While the windowing system starts, its messages wait: when it fails, only our line is shown.
void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", g_programName, Reason().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

std::unique_ptr<QApplication> WindowingStart::Open(int& argc, char** argv, const char* programName)
{
    g_programName = programName;
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& held : g_held) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        previous(held.type, context, held.text);
    }
    g_held.clear();
    return application;
}
