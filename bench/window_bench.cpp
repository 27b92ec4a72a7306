// The real main window on a real X server, run by its own generation timer:
// generations a second and processor time per generation, for a soup that
// has settled for 100 generations. bench/run_window_bench.py starts the X
// server and runs this with DISPLAY set.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QMenuBar>
#include <QWindow>

#include <sys/resource.h>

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

// Runs the event loop, sleeping between events, until done() or the time is up.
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

bool measure(QSize surface)
{
    MainWindow window;
    window.settings.cellSize = QStringLiteral("5");
    window.settings.fillThreshold = QStringLiteral("0.5");
    window.show();
    window.resize(surface.width(), surface.height() + window.menuBar()->height());
    if (!runUntil([&] { return window.surface().size() == surface && window.windowHandle()->isExposed(); }, 10000)) {
        std::fprintf(stderr, "the surface did not reach %dx%d\n", surface.width(), surface.height());
        return false;
    }
    window.blankSurface();
    window.newRandomGrid();
    int ticks = 0;
    QObject::connect(&window.generationTimer(), &QTimer::timeout, [&ticks] { ++ticks; });
    window.go();
    runUntil([&] { return ticks >= 100; }, 60000); // settle

    ticks = 0;
    const double before = processorSeconds();
    QElapsedTimer clock;
    clock.start();
    runUntil([] { return false; }, 5000);
    const double seconds = double(clock.elapsed()) / 1000.0;
    const double used = processorSeconds() - before;
    std::printf("surface %4dx%4d (extent %3dx%3d): %6.1f generations/s, %5.2f ms of CPU per generation\n",
                surface.width(), surface.height(), window.world().maxX(), window.world().maxY(),
                double(ticks) / seconds, 1000.0 * used / std::max(ticks, 1));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool ok = true;
    for (const QSize surface : {QSize(3840, 2141), QSize(1920, 1061)})
        ok = measure(surface) && ok;
    return ok ? 0 : 1;
}
