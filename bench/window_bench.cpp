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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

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

struct Figures {
    double generationsPerSecond = 0;
    double processorMsPerGeneration = 0;
};

// One run: a fresh window at the given surface size.
std::optional<Figures> measure(QSize surface)
{
    MainWindow window;
    window.settings.cellSize = QStringLiteral("5");
    window.settings.fillThreshold = QStringLiteral("0.5");
    window.show();
    window.resize(surface.width(), surface.height() + window.menuBar()->height());
    if (!runUntil([&] { return window.surface().size() == surface && window.windowHandle()->isExposed(); }, 10000)) {
        std::fprintf(stderr, "the surface did not reach %dx%d\n", surface.width(), surface.height());
        return std::nullopt;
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
    const Figures figures{double(ticks) / seconds, 1000.0 * used / std::max(ticks, 1)};
    std::printf("surface %4dx%4d (extent %3dx%3d): %6.1f generations/s, %5.2f ms of CPU per generation\n",
                surface.width(), surface.height(), window.world().maxX(), window.world().maxY(),
                figures.generationsPerSecond, figures.processorMsPerGeneration);
    std::fflush(stdout);
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // A shared machine's figures vary from run to run: three runs of each
    // size, and their medians.
    constexpr int kRuns = 3;
    for (const QSize surface : {QSize(3840, 2141), QSize(1920, 1061)}) {
        std::vector<double> rates;
        std::vector<double> processor;
        for (int run = 0; run < kRuns; ++run) {
            const std::optional<Figures> figures = measure(surface);
            if (!figures)
                return 1;
            rates.push_back(figures->generationsPerSecond);
            processor.push_back(figures->processorMsPerGeneration);
        }
        std::printf("surface %4dx%4d, median of %d: %6.1f generations/s, %5.2f ms of CPU per generation\n",
                    surface.width(), surface.height(), kRuns, median(rates), median(processor));
    }
    return 0;
}
