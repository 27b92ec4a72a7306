#include "run/gridrun.h"

#include "patterns/patternfile.h"
#include "platform/language.h"
#include "view/busypointer.h"
#include "view/drawingsurface.h"

#include <QByteArray>

#include <algorithm>

namespace quorl {

namespace {

constexpr int kGenerationMs = 10;
constexpr int kDescriptionMs = 1000;

} // namespace

GridRun::GridRun(DrawingSurface& surface, QObject* parent) : QObject(parent), surface_(surface)
{
    painter_ = std::make_unique<CellPainter>(*world_, surface_, settings_);
    mouseEditor_ = std::make_unique<MouseEditor>(*world_, *painter_, settings_);
    connect(&surface_, &DrawingSurface::resized, this, &GridRun::updateExtent);
    connect(&surface_, &DrawingSurface::pressed, this, [this](QPointF position) {
        mouseEditor_->press(position);
        describeGrid();
    });
    // Named, so that whoever watches the window from outside can count its ticks.
    generationTimer_.setParent(this);
    generationTimer_.setObjectName(QStringLiteral("generationTimer"));
    generationTimer_.setTimerType(Qt::PreciseTimer);
    generationTimer_.setInterval(kGenerationMs);
    connect(&generationTimer_, &QTimer::timeout, this, &GridRun::tick);
    // A screen reader hears the grid's description at most once a second
    // while it runs: more often would only make noise.
    descriptionTimer_.setInterval(kDescriptionMs);
    connect(&descriptionTimer_, &QTimer::timeout, this, &GridRun::describeGrid);

    // The run starts stopped, with an empty grid drawn.
    emptyGrid();
    showCells();
}

GridRun::~GridRun() = default;

void GridRun::describeGrid()
{
    // The extent may reach past the grid on a large screen: only the grid's
    // cells are shown.
    const World& world = *world_;
    const int columns = std::clamp<int>(world.maxX(), 0, kMaxExtent);
    const int rows = std::clamp<int>(world.maxY(), 0, kMaxExtent);
    const long long live = world.liveCellsInExtent();
    const QString description =
        (isRunning() ? tr("%1 by %2 cells shown, %3 of them alive; running.")
                     : tr("%1 by %2 cells shown, %3 of them alive; stopped."))
            .arg(localCount(columns), localCount(rows), localCount(live));
    // Telling a screen reader that it changed: only when it did.
    if (description_ == description)
        return;
    description_ = description;
    emit descriptionChanged(description_);
}

void GridRun::setSettings(const Settings& settings)
{
    settings_ = settings;
    updateExtent();
    redraw();
    describeGrid(); // a new cell size shows more or fewer cells
}

void GridRun::followSurface()
{
    updateExtent();
    describeGrid();
}

void GridRun::updateExtent()
{
    // With no room left for it, a window's layout does not shrink the
    // surface to nothing but moves it out of the window, keeping its size:
    // such a surface shows no cells at all.
    const QWidget* window = surface_.parentWidget();
    const bool outOfSight = window && !surface_.geometry().intersects(window->rect());
    const QSize shown = outOfSight ? QSize(0, 0) : surface_.size();
    world_->setExtent(shown.width(), shown.height(), cellSizeOf(settings_));
}

void GridRun::emptyGrid()
{
    stop();
    BusyPointer busy;
    surface_.clear();
    updateExtent();
    world_->clearExtent();
}

void GridRun::fillAtRandom()
{
    stop();
    BusyPointer busy;
    const std::optional<double> threshold = fillThresholdOf(settings_);
    updateExtent();
    if (!threshold)
        return; // no probability to fill with: every cell keeps its state
    random_.reseedFromClock();
    world_->fillExtentAtRandom(float(*threshold), [this] { return random_.next(); });
}

void GridRun::newRandomGrid()
{
    fillAtRandom();
    showCells();
}

void GridRun::clearGrid()
{
    emptyGrid();
    showCells();
}

PatternReading GridRun::openFile(const QString& path)
{
    PatternReading reading = readPatternFile(path, *world_);
    showCells();
    return reading;
}

PatternReading GridRun::openData(const QByteArray& data, const QString& sourceName)
{
    PatternReading reading = readPatternData(data, sourceName, *world_);
    showCells();
    return reading;
}

void GridRun::showCells()
{
    painter_->drawAllCells();
    describeGrid();
}

void GridRun::redraw()
{
    surface_.clear();
    painter_->drawAllCells();
}

void GridRun::go()
{
    // The timer runs only while the grid does, and is the run flag: a
    // stopped program does no periodic work. Go while running keeps the
    // generations' rhythm.
    if (!generationTimer_.isActive()) {
        generationTimer_.start();
        descriptionTimer_.start();
    }
    emit runningChanged(true);
    // Once the timer runs: the description says so.
    describeGrid();
}

void GridRun::stop()
{
    generationTimer_.stop();
    descriptionTimer_.stop();
    emit runningChanged(false);
    describeGrid();
}

void GridRun::tick()
{
    if (!isRunning())
        return;
    world_->markGeneration();
    painter_->commitAndDraw(*world_);
}

} // namespace quorl
