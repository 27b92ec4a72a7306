// Plain text (.cells): a picture of the cells, a row to a line.
#include "patterns/formats/readpatterntext.h"
#include "patterns/formats/textreading.h"

#include <algorithm>

namespace quorl {

namespace textreading {

// An empty line passes too, as all_of holds for no characters; kindOf skips such lines before
// asking.
bool isPlainTextRow(std::string_view line)
{
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c == '.' || kPlainLive.find(c) != std::string_view::npos || isBlank(c); });
}

} // namespace textreading

using namespace textreading;

TextPatternResult readPlainText(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    CellBox box(maxSide);
    std::int64_t y = 0;
    while (lines.next(line)) {
        // A comment line leaves y alone, so it opens no gap between rows. An empty line is no
        // comment: it goes through addCellRow, adds nothing and still counts as a dead row.
        if (line.starts_with('!'))
            continue;
        if (const std::optional<std::string_view> bad = addCellRow(box, line, 0, y, kPlainLive, ". \t"))
            return problemAt(TextProblem::UnknownCell, lines.number(), *bad);
        ++y;
    }
    return box.finish();
}

} // namespace quorl
