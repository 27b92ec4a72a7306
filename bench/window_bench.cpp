// The real main window on a real display server, maximised and run by its
// own generation timer, for a soup that has settled for 100 generations:
// generations a second, frames shown a second, processor time per
// generation, ours and the display server's. bench/run_window_bench.py
// starts each server and runs this on it.
//
// Usage: quorl_window_bench [SERVER_PID [CELL_SIZE]]
// Sets the cell size (5 unless given) in Preferences, as a user does.
// Prints which way the grid is shown, "path own-buffers" or "path qt", and
// the span measured on the monotonic clock, "measured FROM_MS TO_MS" (and
// marks its beginning and end on standard error, "span begins" and "span
// ends", among the Wayland protocol log when WAYLAND_DEBUG asks for it),
// then one line of figures: "figures W H CELLSIZE CELLS TICKS/S FRAMES/S
// OURMS SERVERMS"; on X11 it then prints "running X Y", a point of the File
// menu's title, and runs on for a few seconds while the menu is opened from
// outside; then it stops the grid, prints "stopped X Y", a point of
// the surface on the screen, and takes presses there and the menu's key
// for a few seconds, for whoever times them from outside; on Wayland it
// presses there itself and prints "presses" with the milliseconds from each
// to the frame that shows it going to the compositor.
#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStringList>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

using namespace quorl;

namespace {

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The user and system time of another process, or 0 when it cannot be read.
double processorSecondsOf(qint64 pid)
{
    if (pid <= 0)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The command's name in parentheses may hold spaces: count from after it.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// Runs the event loop until done() or the time is up.
bool runUntil(const std::function<bool()>& done, int milliseconds)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(20);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

// Milliseconds from each of a few presses near the surface's centre to the
// frame that shows it, as one line of numbers.
QString pressesToFrame(DrawingSurface& surface)
{
    QStringList latencies;
    for (int i = 0; i < 15; ++i) {
        const QPointF at = QPointF(surface.rect().center()) + QPointF(23 * (i % 5) - 46, 19 * (i / 5) - 19);
        runUntil([] { return false; }, 100);
        const quint64 framesBefore = surface.framesShown();
        QElapsedTimer clock;
        clock.start();
        QMouseEvent press(QEvent::MouseButtonPress, at, surface.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&surface, &press);
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (surface.framesShown() > framesBefore)
                loop.quit();
        });
        check.start(0);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        if (surface.framesShown() > framesBefore)
            latencies << QString::number(double(clock.nsecsElapsed()) / 1e6, 'f', 1);
    }
    return latencies.join(QLatin1Char(' '));
}

// Sets the cell size in the Preferences dialog, as a user does: in the box
// that holds the first cell size, 10 (the fill probability's holds 0.5).
void setCellSize(MainWindow& window, const QString& cellSize)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
            if (box->text() == QLatin1String("10"))
                box->setText(cellSize);
        dialog->accept();
    });
    answer.start(20);
    window.findChild<QAction*>(QStringLiteral("preferencesAction"))->trigger();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const qint64 serverPid = argc > 1 ? QByteArray(argv[1]).toLongLong() : 0;
    const QString cellSize = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("5");

    MainWindow window;
    window.showMaximized();
    // Maximised is the whole screen less its panels. Without a window
    // manager to maximise it (a bare X server), the window takes that size
    // itself.
    const QSize available = window.screen()->availableGeometry().size();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        window.resize(available);
    DrawingSurface& surface = *window.findChild<DrawingSurface*>();
    // Wait until the window has its size and is shown.
    QSize settledSize;
    QElapsedTimer settling;
    settling.start();
    runUntil([&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return false;
        if (surface.size() != settledSize) {
            settledSize = surface.size();
            settling.restart();
        }
        return settling.elapsed() > 500;
    }, 10000);
    if (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    setCellSize(window, cellSize);
    window.findChild<QAction*>(QStringLiteral("clearAction"))->trigger();
    window.findChild<QAction*>(QStringLiteral("newAction"))->trigger();
    // One tick of the timer is one generation.
    int ticks = 0;
    QObject::connect(window.findChild<QTimer*>(QStringLiteral("generationTimer")), &QTimer::timeout, [&ticks] { ++ticks; });
    window.findChild<QAction*>(QStringLiteral("goAction"))->trigger();
    runUntil([&] { return ticks >= 100; }, 60000); // settle

    ticks = 0;
    std::printf("path %s\n", surface.showsThroughOwnBuffers() ? "own-buffers" : "qt");
    const quint64 framesBefore = surface.framesShown();
    const double before = processorSeconds();
    const double serverBefore = processorSecondsOf(serverPid);
    QElapsedTimer clock;
    clock.start();
    // Marks in the Wayland protocol log, which goes to standard error too.
    std::fprintf(stderr, "span begins\n");
    runUntil([] { return false; }, 5000);
    std::fprintf(stderr, "span ends\n");
    const double seconds = double(clock.elapsed()) / 1000.0;
    std::printf("measured %lld %lld\n", clock.msecsSinceReference(), clock.msecsSinceReference() + clock.elapsed());
    const double used = processorSeconds() - before;
    const double serverUsed = processorSecondsOf(serverPid) - serverBefore;
    const auto generations = double(ticks);
    const int side = std::max(cellSize.toInt(), 1);
    std::printf("figures %d %d %d %d %.1f %.1f %.2f %.2f\n", surface.width(), surface.height(), side,
                (surface.width() / side) * (surface.height() / side), generations / seconds,
                double(surface.framesShown() - framesBefore) / seconds, 1000.0 * used / std::max(generations, 1.0),
                1000.0 * serverUsed / std::max(generations, 1.0));

    // On X11, while the grid still runs, whoever watches from outside opens
    // the File menu by its key a few times and times it to the menu's first
    // drawing: "running X Y" is a point of the File menu's title.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QMenuBar* const bar = window.menuBar();
        const QRect title = bar->actionGeometry(window.findChild<QMenu*>(QStringLiteral("fileMenu"))->menuAction());
        const QPoint point = bar->mapToGlobal(title.center());
        std::printf("running %d %d\n", point.x(), point.y());
        std::fflush(stdout);
        runUntil([] { return false; }, 5000);
    }

    window.findChild<QAction*>(QStringLiteral("stopAction"))->trigger();
    runUntil([] { return false; }, 500);
    const QPoint centre = surface.mapToGlobal(surface.rect().center());
    std::printf("stopped %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
    // A Wayland compositor takes no press from outside a headless session:
    // here the presses come from inside, and each is timed to the frame that
    // shows it, handed to the compositor when it asks for it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::printf("presses %s\n", qPrintable(pressesToFrame(surface)));
    else
        runUntil([] { return false; }, 11000);
    return 0;
}
