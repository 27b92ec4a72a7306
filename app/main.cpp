#include "patterns/rleexport.h"
#include "ui/splashwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

QString version()
{
    return QStringLiteral("%1.%2.%3").arg(PROJECT_VERSION_MAJOR).arg(PROJECT_VERSION_MINOR).arg(PROJECT_VERSION_PATCH);
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before the application object exists: --help
    // and --version need no display, and must work where there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("quorl"));
    QCoreApplication::setApplicationVersion(version());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the B3/S23 cellular automaton on a grid of 1001 x 1001 cells."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption exportRle(
        QStringLiteral("export-rle"),
        QCoreApplication::translate("main", "Writes the live cells of <file> to standard output as RLE, "
                                            "without opening a window."),
        QStringLiteral("file"));
    parser.addOption(exportRle);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A pattern file to open: a .qrl grid image, or RLE, plain text "
                                                "or Life 1.05 / 1.06 text."),
                                 QStringLiteral("[file]"));
    // A first look for --help and --version alone: the toolkit's own
    // options (-platform, -display, ...) are not known yet.
    const bool parsed = parser.parse(arguments);
    if (parsed && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))) {
        // Without an application object the help has no program name of its own.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("quorl"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parsed && parser.isSet(versionOption)) {
        std::printf("quorl %s\n", qPrintable(version()));
        return 0;
    }

    if (parsed && parser.isSet(exportRle)) {
        if (!parser.positionalArguments().isEmpty()) {
            std::fputs(qPrintable(QCoreApplication::translate("main", "quorl: --export-rle takes one file and no other\n")),
                       stderr);
            return 1;
        }
        return quorl::exportPatternAsRle(parser.value(exportRle));
    }

    QApplication app(argc, argv);
    // With the toolkit's options taken out, anything unknown is an error.
    parser.process(app);
    if (parser.positionalArguments().size() > 1) {
        std::fputs("quorl: one pattern file at the most\n", stderr);
        return 1;
    }
    // The splash window prepares the main window and hands over to it; from
    // then on the program lives as long as the main window.
    auto* splash = new quorl::SplashWindow(parser.positionalArguments().value(0));
    splash->show();
    splash->activateWindow();
    return app.exec();
}
