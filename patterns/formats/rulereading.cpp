#include "patterns/formats/rulereading.h"

#include "patterns/formats/readpatterntext.h"

#include <algorithm>

namespace quorl {

namespace textreading {

namespace {

// The digits of a rule's birth and survival counts, as sets of bits.
struct Counts {
    unsigned birth = 0;
    unsigned survival = 0;
};

// Whether `rule`, blanks left out and in either case, is B3/S23: "B3/S23"
// and "B3S23" with the two parts in either order, or "23/3" (survival
// first); each digit may come in any order and more than once.
bool isLife(std::string_view rule)
{
    Counts counts;
    unsigned* part = nullptr;
    bool sawBirth = false;
    bool sawSurvival = false;
    int slashes = 0;
    const bool lettered = rule.find_first_of("BbSs") != std::string_view::npos;
    if (!lettered)
        part = &counts.survival;
    for (const char c : rule) {
        const char upper = char(std::toupper(static_cast<unsigned char>(c)));
        if (isBlank(c))
            continue;
        if (lettered && (upper == 'B' || upper == 'S')) {
            bool& saw = upper == 'B' ? sawBirth : sawSurvival;
            if (saw)
                return false;
            saw = true;
            part = upper == 'B' ? &counts.birth : &counts.survival;
        } else if (c == '/') {
            if (++slashes > 1 || (lettered && !part))
                return false;
            if (!lettered)
                part = &counts.birth;
        } else if (c >= '0' && c <= '8' && part) {
            *part |= 1u << (c - '0');
        } else {
            return false;
        }
    }
    const bool whole = lettered ? sawBirth && sawSurvival : slashes == 1;
    return whole && counts.birth == 1u << 3 && counts.survival == (1u << 2 | 1u << 3);
}

// ":P40,30": the width and height of a bounded plane, 0 for no bound; the
// height is the width's when it is not given (":P40").
Rule readPlane(std::string_view size)
{
    Rule plane;
    if (size.find_first_of("+-") != std::string_view::npos) {
        plane.problem = TextProblem::ShiftedPlane;
        return plane;
    }
    // No grid is larger than this; larger sizes are this one.
    constexpr std::int64_t kLargestSide = 2'000'000'000;
    std::int64_t* side = &plane.width;
    bool heightGiven = false;
    for (const char c : size) {
        if (isBlank(c))
            continue;
        if (isDigit(c)) {
            *side = std::min(*side * 10 + (c - '0'), kLargestSide);
        } else if (c == ',' && side == &plane.width) {
            side = &plane.height;
        } else {
            plane.problem = TextProblem::UnknownSurface;
            return plane;
        }
        heightGiven = heightGiven || (side == &plane.height && isDigit(c));
    }
    if (!heightGiven)
        plane.height = plane.width;
    return plane;
}

} // namespace

Rule readRule(std::string_view rule)
{
    const std::size_t colon = rule.find(':');
    if (!isLife(rule.substr(0, colon)))
        return {TextProblem::OtherRule};
    const std::string_view grid = colon == std::string_view::npos ? std::string_view() : trimmed(rule.substr(colon + 1));
    if (grid.empty())
        return {};
    // Outside a bounded plane every cell is dead, as outside Quorl's grid;
    // the other bounded grids join their edges.
    switch (std::toupper(static_cast<unsigned char>(grid.front()))) {
    case 'P':
        return readPlane(grid.substr(1));
    case 'T':
        return {TextProblem::Torus};
    case 'K':
        return {TextProblem::KleinBottle};
    case 'C':
        return {TextProblem::CrossSurface};
    case 'S':
        return {TextProblem::Sphere};
    default:
        return {TextProblem::UnknownSurface};
    }
}

} // namespace textreading

TextProblem ruleProblem(std::string_view rule) { return textreading::readRule(rule).problem; }

} // namespace quorl
