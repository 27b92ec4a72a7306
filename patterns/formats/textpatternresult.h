#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorl {

// A pattern read from one of the text formats people share patterns in:
// its live cells, at coordinates relative to any origin.
struct LiveCell {
    std::int64_t x;
    std::int64_t y;
};

struct TextPattern {
    // Each live cell once, row by row from the top, left to right in a row.
    std::vector<LiveCell> cells;
    // The bounding box of the live cells; empty (width 0) without any.
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Why a text gives no pattern. The values that go with each are in the
// result: `line`, `found` and the pattern's size.
enum class TextProblem {
    None, // read
    // In none of the formats:
    NoBytes,       // not a byte
    OnlyBlanks,    // nothing but spaces and line ends
    CellStates,    // nothing but the bytes of cell states (0 to 3), as a grid image holds
    Binary,        // bytes that no text holds
    UnknownFormat, // a text, but in no pattern format
    // In a format, but wrong at `line`:
    MalformedHeader,      // RLE's "x = ..., y = ..."
    CountTooLarge,        // an RLE run count of more than 999,999,999,999,999
    UnknownLetter,        // RLE; `found` is the letter, one UTF-8 character or one byte
    UnknownCell,          // plain text and Life 1.05; `found` as for UnknownLetter
    PlaceNeedsTwoNumbers, // Life 1.05's "#P"
    CellNeedsTwoNumbers,  // Life 1.06
    NumberTooLarge,       // a coordinate beyond 15 digits' worth; `found` is the number
    EmptyRule,            // a rule line naming no rule; `found` is the line's "#R", "#r" or "rule ="
    // For a rule Quorl does not play; `found` is the rule as written:
    OtherRule,
    Torus, // B3/S23 on a grid whose edges wrap around
    KleinBottle,
    CrossSurface,
    Sphere,
    ShiftedPlane,   // a bounded plane with a shift, which only wrapped grids have
    UnknownSurface, // B3/S23 on a grid of no known kind, or one written wrongly
    // Larger than maxSide x maxSide:
    TooLarge,        // the pattern's size says how large
    TooLargeToCount, // its cells lie too far apart for a size in 64 bits
    CellTooFar,      // a live cell lies CellBox::kFar or more from the origin, too far to count
};

struct TextPatternResult {
    TextProblem problem = TextProblem::UnknownFormat;
    TextPattern pattern;    // None: the pattern; TooLarge: its box, without cells
    std::int64_t line = 0;  // the line of a malformed text, counted from 1
    std::string found;      // the letter, number or rule the problem is about
    bool read() const { return problem == TextProblem::None; }
};

} // namespace quorl
