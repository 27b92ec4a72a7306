// Life 1.05: blocks of a picture of cells, each placed by its "#P" line.
#include "patterns/formats/readpatterntext.h"
#include "patterns/formats/rulereading.h"
#include "patterns/formats/textreading.h"

namespace quorl {

using namespace textreading;

// Goes through the text once: "#P" moves the corner, other lines without "#" go into the box as
// rows from there, and rule.finish makes the result. A problem with a place or a cell is handed to
// the rule and reading goes on; an empty "#R" returns at once.
TextPatternResult readLife105(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    CellBox box(maxSide);
    // Life 1.05's blocks lie where they say: a bounded plane cuts none of them off.
    RuleLine rule;
    std::int64_t left = 0;
    std::int64_t y = 0;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.empty() || t.starts_with("#Life") || t.starts_with("#D") || t.starts_with("#N") || t.starts_with("#C"))
            continue;
        if (t.starts_with("#R")) {
            if (!rule.set(trimmed(t.substr(2)), lines.number()))
                return problemAt(TextProblem::EmptyRule, lines.number(), "#R");
            continue;
        }
        if (t.starts_with("#P")) {
            const std::string_view place = trimmed(t.substr(2));
            LiveCell corner{0, 0};
            std::string_view tooLong;
            // A bare "#P" puts its block at (0, 0), wherever the last one ended.
            if (!place.empty()) {
                if (const TextProblem problem = twoNumbers(place, corner, tooLong, TextProblem::PlaceNeedsTwoNumbers);
                    problem != TextProblem::None)
                    rule.refuseCells(problemAt(problem, lines.number(), tooLong));
            }
            // After "#P -2 3" rows start at x = -2, the first at y = 3, the next at y = 4.
            left = corner.x;
            y = corner.y;
            continue;
        }
        // Once cells are refused, rows are passed over, but a later "#R" is still read.
        if (t.front() == '#' || rule.cellsRefused())
            continue;
        if (const std::optional<std::string_view> bad = addCellRow(box, t, left, y, "*", ". \t"))
            rule.refuseCells(problemAt(TextProblem::UnknownCell, lines.number(), *bad));
        ++y;
    }
    return rule.finish(box);
}

} // namespace quorl
