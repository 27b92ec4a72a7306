#include "display/lastframe.h"
#include "patterns/rleexport.h"
#include "platform/language.h"
#include "ui/common/accessibility.h"
#include "ui/common/applicationstyle.h"
#include "ui/mainwindow.h"
#include "ui/splashwindow.h"
#include "ui/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString version() { return QString::fromLatin1(quorl::kVersion); }

// What the command line asks for: either an answer given at once (the help,
// the version, a usage error) with the program's exit status, or a start of
// the windows with the pattern file to open, if any.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    std::optional<int> exitStatus;
    QString patternFile;
};

// The toolkit's own options. The application object takes them out of the
// command line once it exists, which is after the command line is read; they
// are known here so that they pass, and hidden from the help.
void addToolkitOptions(QCommandLineParser& parser)
{
    const auto add = [&parser](std::initializer_list<const char*> names, const char* valueName) {
        for (const char* name : names) {
            QCommandLineOption option(QString::fromLatin1(name));
            if (valueName)
                option.setValueName(QString::fromLatin1(valueName));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    };
    add({"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
         "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "visual", "style", "stylesheet",
         "qmljsdebugger"},
        "value");
    add({"reverse", "sync", "nograb", "dograb", "widgetcount", "testability"}, nullptr);
}

CommandLine usageError(const QString& text)
{
    std::fprintf(stderr, "quorl: %s\n%s\n", qPrintable(text),
                 qPrintable(CommandLine::tr("Run 'quorl --help' to see the options.")));
    return {1, {}};
}

// Writes an answer to standard output. One that cannot be written all (a
// full disk, a closed pipe) is told on standard error, with status 1.
CommandLine answer(const QString& text, const QString& failure)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size());
    if (written && std::fflush(stdout) == 0)
        return {0, {}};
    const int error = errno;
    std::fprintf(stderr, "quorl: %s\n", qPrintable(failure.arg(QString::fromLocal8Bit(std::strerror(error)))));
    return {1, {}};
}

// "--" ends the options, also right after one that wants a value: in
// "--export-rle -- -glider.rle" the file is "-glider.rle", not "--".
QStringList withValueAfterEndOfOptions(QStringList arguments, const QStringList& optionsWithValues)
{
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    if (end < 1 || !optionsWithValues.contains(arguments.at(end - 1)))
        return arguments;
    if (end + 1 < arguments.size())
        arguments[end - 1] += QLatin1Char('=') + arguments.takeAt(end + 1);
    else
        arguments.removeAt(end); // the option is told it lacks its value
    return arguments;
}

// Reads the command line; a QCoreApplication must exist, so that the texts
// can be translated, and no window system is needed.
CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The toolkit's options are single words after one dash: -platform xcb.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        CommandLine::tr("Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells."));
    // Not addHelpOption(): its --help-all would list the toolkit's options,
    // which only an application object on a window system knows.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  CommandLine::tr("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption exportRle(
        QStringLiteral("export-rle"),
        CommandLine::tr("Writes the live cells of <file> to standard output as RLE, without opening a window."),
        CommandLine::tr("file"));
    parser.addOption(exportRle);
    parser.addPositionalArgument(CommandLine::tr("file"),
                                 CommandLine::tr("A pattern file to open: a .qrl grid image, or RLE, plain text "
                                                 "or Life 1.05 / 1.06 text."),
                                 CommandLine::tr("[file]"));
    addToolkitOptions(parser);

    if (!parser.parse(withValueAfterEndOfOptions(arguments, {QStringLiteral("--export-rle"),
                                                             QStringLiteral("-export-rle")})))
        return usageError(parser.errorText());
    if (parser.isSet(help))
        return answer(parser.helpText(), CommandLine::tr("The help could not be written to standard output: %1."));
    if (parser.isSet(versionOption))
        return answer(QStringLiteral("quorl %1\n").arg(version()),
                      CommandLine::tr("The version could not be written to standard output: %1."));
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(exportRle)) {
        if (!files.isEmpty())
            return usageError(CommandLine::tr("--export-rle takes one file and no other"));
        return {quorl::exportPatternAsRle(parser.value(exportRle)), {}};
    }
    if (files.size() > 1)
        return usageError(CommandLine::tr("one pattern file at the most"));
    if (files.size() == 1 && files.first().isEmpty())
        return usageError(CommandLine::tr("the pattern file's name is empty"));
    return {std::nullopt, files.value(0)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quorl"));
    QCoreApplication::setApplicationVersion(version());
    QString patternFile;
    {
        // The command line is read under a plain application object, before
        // the one with windows exists: the help, the version and every
        // mistake on it are answered without a display. It gets a copy of
        // the arguments, since it takes its own options out of them.
        int coreArgc = argc;
        std::vector<char*> coreArgv(argv, argv + argc + 1);
        const QCoreApplication core(coreArgc, coreArgv.data());
        quorl::installTranslations();
        const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
        if (commandLine.exitStatus)
            return *commandLine.exitStatus;
        patternFile = commandLine.patternFile;
    }

    QApplication app(argc, argv);
    quorl::installTranslations();
    quorl::installApplicationStyle();
    quorl::installAccessibleInterfaces();
    quorl::installLastFrameWait();
    // The splash window prepares the main window and hands over to it; from
    // then on the program lives as long as the main window shows. The splash
    // goes once it has handed over; the main window is kept here.
    auto* splash = new quorl::SplashWindow(patternFile);
    const std::unique_ptr<quorl::MainWindow> mainWindow = splash->takeMainWindow();
    splash->show();
    splash->activateWindow();
    const int status = app.exec();
    // The main window has closed and nothing is saved at exit: the process
    // ends here, without the toolkit's teardown. Qt workaround (seen in 6.4,
    // on Wayland): that teardown may wait for ever, for an event thread
    // blocked in its read of the connection; on a busy machine it takes its
    // time anywhere. On a Qt upgrade, try the close stress run on sway with
    // a plain return.
    std::fflush(nullptr);
    std::_Exit(status);
}
