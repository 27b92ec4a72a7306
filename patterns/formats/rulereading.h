#pragma once

// The rule a pattern text names, read once for every format.
#include "patterns/formats/cellbox.h"
#include "patterns/formats/textpatternresult.h"
#include "patterns/formats/textreading.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorl::textreading {

// A rule read: None for B3/S23, with the size of its bounded plane if any.
struct Rule {
    TextProblem problem = TextProblem::None;
    std::int64_t width = 0; // 0: no bound
    std::int64_t height = 0;
};

// The rule of `rule`, as a rule line writes it ("B3/S23:P40,30").
Rule readRule(std::string_view rule);

// The rule a text is for: the last of its rule lines, as a reader meets them.
struct RuleLine {
    std::string_view written; // as the line gives it; empty without one
    std::int64_t line = 0;
    Rule read;
    // False for a line that names no rule.
    bool set(std::string_view rule, std::int64_t at)
    {
        if (rule.empty())
            return false;
        written = rule;
        line = at;
        read = readRule(rule);
        return true;
    }
    // The first problem of the cells. Whether a letter means anything is up
    // to the rule, which a later line may still name: the reader keeps the
    // problem and reads on for rule lines alone.
    std::optional<TextPatternResult> cellProblem;
    void refuseCells(TextPatternResult problem)
    {
        if (!cellProblem)
            cellProblem = std::move(problem);
    }
    bool cellsRefused() const { return cellProblem.has_value(); }
    // The pattern read, unless it is for a rule Quorl does not play, whatever
    // its cells hold, or its cells are wrong for B3/S23.
    TextPatternResult finish(const CellBox& box) const
    {
        if (read.problem != TextProblem::None)
            return problemAt(read.problem, line, written);
        return cellProblem ? *cellProblem : box.finish();
    }
};

} // namespace quorl::textreading
