// Times one generation, with and without drawing, at the extents that real
// screens give at cell size 5 and at the array's limit.
#include "platform/randomnumbers.h"
#include "view/cellpainter.h"
#include "view/drawingsurface.h"
#include "world/world.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace quorl;

namespace {

class NullSink final : public CellRowSink {
public:
    void drawCellRow(int, int, int) override {}
};

constexpr int kCellSize = 5;

// A density-0.5 soup over an extent of maxX x maxY cells at cell size 5,
// with a surface that just holds it.
struct Soup {
    Soup(int maxX, int maxY)
    {
        world->setExtent((maxX + 1) * kCellSize, (maxY + 1) * kCellSize, std::int16_t(kCellSize));
        ClockSeededRandom random;
        random.reseed(2024);
        world->fillExtentAtRandom(0.5f, [&] { return random.next(); });
        settings.cellSize = QString::number(kCellSize);
        surface.resize((maxX + 1) * kCellSize, (maxY + 1) * kCellSize);
        surface.clear();
    }
    std::unique_ptr<World> world = std::make_unique<World>();
    DrawingSurface surface;
    Settings settings;
    CellPainter painter{*world, surface, settings};
};

void reportCells(benchmark::State& state, const World& world)
{
    state.counters["cells/s"] = benchmark::Counter(double(world.maxX()) * world.maxY(),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void addExtents(benchmark::internal::Benchmark* b)
{
    b->Args({37, 32})->Args({383, 209})->Args({767, 431})->Args({999, 999})->Unit(benchmark::kMillisecond);
}

void BM_Step(benchmark::State& state)
{
    Soup soup(int(state.range(0)), int(state.range(1)));
    NullSink sink;
    for (auto _ : state) {
        soup.world->markGeneration();
        soup.world->commitGeneration(sink);
        benchmark::ClobberMemory();
    }
    reportCells(state, *soup.world);
}

void tick(benchmark::State& state, const char* shape)
{
    Soup soup(int(state.range(0)), int(state.range(1)));
    soup.settings.shape = QString::fromLatin1(shape);
    for (auto _ : state) {
        soup.world->markGeneration();
        soup.painter.commitAndDraw(*soup.world);
        benchmark::ClobberMemory();
    }
    reportCells(state, *soup.world);
}

void BM_TickSquares(benchmark::State& state) { tick(state, "1"); }
void BM_TickCircles(benchmark::State& state) { tick(state, "0"); }

// A soup that has settled for 100 generations, then one more generation at
// a time: drawing what changed (the tick), or every cell (the way it was).
void settled(benchmark::State& state, const char* shape, bool everyCell)
{
    Soup soup(int(state.range(0)), int(state.range(1)));
    soup.settings.shape = QString::fromLatin1(shape);
    soup.painter.drawAllCells();
    for (int i = 0; i < 100; ++i) {
        soup.world->markGeneration();
        soup.painter.commitAndDraw(*soup.world);
    }
    const auto settledCells = std::make_unique<World>(*soup.world);
    NullSink sink;
    int generation = 0;
    for (auto _ : state) {
        // The same ten generations over and over, so that every run times the same work.
        if (++generation % 10 == 0) {
            state.PauseTiming();
            std::copy(settledCells->bytes().begin(), settledCells->bytes().end(), soup.world->bytes().begin());
            soup.painter.drawAllCells();
            state.ResumeTiming();
        }
        soup.world->markGeneration();
        if (everyCell) {
            soup.world->commitGeneration(sink);
            soup.painter.drawAllCells();
        } else {
            soup.painter.commitAndDraw(*soup.world);
        }
        benchmark::ClobberMemory();
    }
    reportCells(state, *soup.world);
}

void BM_SettledTickSquares(benchmark::State& state) { settled(state, "1", false); }
void BM_SettledTickCircles(benchmark::State& state) { settled(state, "0", false); }
void BM_SettledFullRedrawSquares(benchmark::State& state) { settled(state, "1", true); }
void BM_SettledFullRedrawCircles(benchmark::State& state) { settled(state, "0", true); }

// A fresh soup at every generation (half the cells change), on one thread
// or spread over the painter's bands.
void BM_FreshSoupTick(benchmark::State& state)
{
    Soup soup(999, 999);
    soup.painter.setBandCount(int(state.range(0)));
    const auto fresh = std::make_unique<World>(*soup.world);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(fresh->bytes().begin(), fresh->bytes().end(), soup.world->bytes().begin());
        soup.painter.drawAllCells();
        state.ResumeTiming();
        soup.world->markGeneration();
        soup.painter.commitAndDraw(*soup.world);
        benchmark::ClobberMemory();
    }
    reportCells(state, *soup.world);
}

void BM_DrawAllCells(benchmark::State& state)
{
    Soup soup(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        soup.painter.drawAllCells();
        benchmark::ClobberMemory();
    }
    reportCells(state, *soup.world);
}

} // namespace

BENCHMARK(BM_Step)->Apply(addExtents);
BENCHMARK(BM_TickSquares)->Apply(addExtents);
BENCHMARK(BM_TickCircles)->Apply(addExtents);
BENCHMARK(BM_DrawAllCells)->Apply(addExtents);
// In real time: at 999 x 999 the tick is spread over the painter's bands,
// whose threads the processor time of the calling thread leaves out.
BENCHMARK(BM_SettledTickSquares)->Args({767, 431})->Args({999, 999})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SettledFullRedrawSquares)->Args({767, 431})->Args({999, 999})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SettledTickCircles)->Args({767, 431})->Args({999, 999})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SettledFullRedrawCircles)->Args({767, 431})->Args({999, 999})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreshSoupTick)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
