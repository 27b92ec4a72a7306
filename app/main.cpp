#include "app/commandline.h"
#include "display/lastframe.h"
#include "patterns/rleexport.h"
#include "platform/language.h"
#include "ui/common/accessibility.h"
#include "ui/common/applicationstyle.h"
#include "ui/mainwindow.h"
#include "ui/splashwindow.h"
#include "ui/version.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <variant>
#include <vector>

namespace {

// Writes an answer to standard output. One that cannot be written all (a
// full disk, a closed pipe) is told on standard error, with status 1.
int print(const quorl::PrintAnswer& answer)
{
    const QByteArray bytes = answer.text.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size());
    if (written && std::fflush(stdout) == 0)
        return 0;
    const int error = errno;
    std::fprintf(stderr, "quorl: %s\n", qPrintable(answer.failure.arg(QString::fromLocal8Bit(std::strerror(error)))));
    return 1;
}

int refuse(const quorl::Refuse& refusal)
{
    std::fprintf(stderr, "quorl: %s\n", qPrintable(refusal.message));
    return refusal.status;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quorl"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quorl::kVersion));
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
        const quorl::CommandLineAction action = quorl::readCommandLine(QCoreApplication::arguments());
        if (const auto* answer = std::get_if<quorl::PrintAnswer>(&action))
            return print(*answer);
        if (const auto* refusal = std::get_if<quorl::Refuse>(&action))
            return refuse(*refusal);
        if (const auto* exportRle = std::get_if<quorl::ExportRle>(&action))
            return quorl::exportPatternAsRle(exportRle->patternFile);
        patternFile = std::get<quorl::RunWindows>(action).patternFile;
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
