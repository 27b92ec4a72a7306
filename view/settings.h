#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace quorl {

// The program's only settings store: texts, written whole by the Preferences
// dialog and converted by each consumer at the moment it uses them.
struct Settings {
    QString cellSize = QStringLiteral("10");      // edge of a cell in pixels
    QString shape = QStringLiteral("1");          // 0 circle, 1 square outline
    QString fillThreshold = QStringLiteral("0.5"); // fill probability
};

// The cell size as the extent uses it: any whole number, or nothing when the
// text gives none.
std::optional<std::int16_t> cellSizeOf(const Settings& settings);

// A cell size that cells can be drawn and pressed with: 1 or more.
std::optional<std::int16_t> drawableCellSizeOf(const Settings& settings);

} // namespace quorl
