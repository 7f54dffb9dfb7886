/*
 * Parses the arguments with QCommandLineParser and either prints something and returns an exit
 * status or lets the program run. Names and texts come from the version resource, so it must be
 * registered before Parse is called. Errors are settled first, then help, then the version, and
 * the caller's streams receive the output.
 */
#include "CCommandLine.h"

#include "CResourceTable.h"

#include <QCommandLineParser>
#include <QStringList>

#include <iostream>

namespace {

// The options QGuiApplication and QApplication take from the command line themselves; they
// reach the windowing system untouched and stay out of our help.
const char* const kWindowingValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry",
    "style", "stylesheet",
};
const char* const kWindowingFlagOptions[] = { "reverse", "widgetcount" };

// Stands in when no version resource is registered: the printed names are then empty, and no null
// pointer is read.
const VERSIONRESOURCE kUnnamed = { "", "", "", "", "", 0 };

void AddHidden(QCommandLineParser& parser, const char* name, bool takesValue)
{
    // A value name makes the parser take the next argument as the option's value. Without it,
    // "offscreen" in "-platform offscreen" would count as a positional argument and be refused
    // below.
    QCommandLineOption option(QString::fromLatin1(name), QString(),
                              takesValue ? QStringLiteral("value") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// Qt's help text names the executable only when an application object exists; ours exists later.
QString HelpText(const QCommandLineParser& parser, const VERSIONRESOURCE& version)
{
    QString text = parser.helpText();
    // The first line of Qt's text is its usage line. It is replaced by ours, and the rest is kept
    // from the line break on.
    const qsizetype endOfUsage = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: %1 [options]").arg(QString::fromUtf8(version.executable))
           + text.mid(endOfUsage);
}

} // namespace

int CCommandLine::Parse(int argc, const char* const* argv)
{
    return Parse(argc, argv, std::cout, std::cerr);
}

int CCommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    const VERSIONRESOURCE* found = CResourceTable::FindVersion();
    const VERSIONRESOURCE& version = found ? *found : kUnnamed;

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(version.description));
    // Qt's own options are words after a single dash (-platform offscreen), so ours are too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption showVersion({ QStringLiteral("v"), QStringLiteral("version") },
                                         QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(showVersion);
    for (const char* name : kWindowingValueOptions)
        AddHidden(parser, name, true);
    for (const char* name : kWindowingFlagOptions)
        AddHidden(parser, name, false);

    QStringList arguments;
    // The program name in argv[0] goes in too, since the parser skips the first entry of the list.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QString error;
    // Unlike process(), parse() neither prints nor exits by itself, so the output stream and the
    // status stay under control here.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    // An error outweighs the other options: "--help stray" reports the stray argument on err and
    // gives EXIT_USAGE.
    if (!error.isEmpty()) {
        err << version.executable << ": " << error.toStdString() << '\n'
            << HelpText(parser, version).toStdString() << std::flush;
        return EXIT_USAGE;
    }
    if (parser.isSet(help)) {
        out << HelpText(parser, version).toStdString() << std::flush;
        return EXIT_DONE;
    }
    if (parser.isSet(showVersion)) {
        out << version.productName << ' ' << version.version << '\n' << std::flush;
        return EXIT_DONE;
    }
    return RUN_PROGRAM;
}
