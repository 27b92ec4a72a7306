#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <initializer_list>

namespace {

// The context of the command line's texts in the translations.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

namespace quorl {

namespace {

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

Refuse usageError(const QString& text)
{
    return {text + QLatin1Char('\n') + CommandLine::tr("Run 'quorl --help' to see the options.")};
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

} // namespace

CommandLineAction readCommandLine(const QStringList& arguments)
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
        return PrintAnswer{parser.helpText(), CommandLine::tr("The help could not be written to standard output: %1.")};
    if (parser.isSet(versionOption))
        return PrintAnswer{QStringLiteral("quorl %1\n").arg(QCoreApplication::applicationVersion()),
                           CommandLine::tr("The version could not be written to standard output: %1.")};
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(exportRle)) {
        if (!files.isEmpty())
            return usageError(CommandLine::tr("--export-rle takes one file and no other"));
        return ExportRle{parser.value(exportRle)};
    }
    if (files.size() > 1)
        return usageError(CommandLine::tr("one pattern file at the most"));
    if (files.size() == 1 && files.first().isEmpty())
        return usageError(CommandLine::tr("the pattern file's name is empty"));
    return RunWindows{files.value(0)};
}

} // namespace quorl
