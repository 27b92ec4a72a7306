// Life 1.06: the live cells' coordinates, a cell to a line.
#include "patterns/formats/readpatterntext.h"
#include "patterns/formats/rulereading.h"
#include "patterns/formats/textreading.h"

namespace quorl {

using namespace textreading;

TextPatternResult readLife106(std::string_view text, int maxSide)
{
    Lines lines(text);
    std::string_view line;
    CellBox box(maxSide);
    // As in Life 1.05, "#R" names the rule, and a bounded plane cuts no cell off.
    RuleLine rule;
    while (lines.next(line)) {
        const std::string_view t = trimmed(line);
        if (t.starts_with("#R") && !rule.set(trimmed(t.substr(2)), lines.number()))
            return problemAt(TextProblem::EmptyRule, lines.number(), "#R");
        if (t.empty() || t.front() == '#' || rule.cellsRefused())
            continue;
        LiveCell cell{0, 0};
        std::string_view tooLong;
        if (const TextProblem problem = twoNumbers(t, cell, tooLong, TextProblem::CellNeedsTwoNumbers);
            problem != TextProblem::None)
            rule.refuseCells(problemAt(problem, lines.number(), tooLong));
        else
            box.addRun(cell.x, cell.y, 1);
    }
    return rule.finish(box);
}

} // namespace quorl
