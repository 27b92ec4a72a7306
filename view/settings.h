#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace quorl {

// The program's only settings store: texts, written whole by the Preferences
// dialog and read, by the functions below, at the moment they are used.
struct Settings {
    QString cellSize = QStringLiteral("10");      // edge of a cell in pixels
    QString shape = QStringLiteral("1");          // 0 circle, 1 square outline
    QString fillThreshold = QStringLiteral("0.5"); // fill probability
};

enum class CellShape { Circle, Square };

// The cell size as the extent uses it: any whole number, or nothing when the
// text gives none.
std::optional<std::int16_t> cellSizeOf(const Settings& settings);

// A cell size that cells can be drawn and pressed with: 1 or more.
std::optional<std::int16_t> drawableCellSizeOf(const Settings& settings);

// The shape whose code the nearest whole number is, 0 or 1; nothing for any
// other text, with which no cell is drawn.
std::optional<CellShape> shapeOf(const Settings& settings);

// The fill probability as written, unbounded; nothing when the text is no number.
std::optional<double> fillThresholdOf(const Settings& settings);

} // namespace quorl
