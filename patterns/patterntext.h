#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorl {

// A pattern read from one of the text formats people share patterns in:
// its live cells, at coordinates relative to any origin.
struct LiveCell {
    std::int64_t x;
    std::int64_t y;
};

struct TextPattern {
    std::vector<LiveCell> cells;
    // The bounding box of the live cells; empty (width 0) without any.
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

struct TextPatternResult {
    enum class Outcome {
        Read,
        NotText,  // in none of the formats
        Malformed,
        OtherRule,
        TooLarge, // its bounding box is larger than the largest extent allows
    };
    Outcome outcome = Outcome::NotText;
    TextPattern pattern;      // Read
    int line = 0;             // Malformed: where, counted from 1
    std::string problem;      // Malformed: what, in words
    std::string rule;         // OtherRule: the rule as written
};

// Reads RLE, plain text (.cells), Life 1.05 or Life 1.06, whichever the
// text is in; the kind is told from the contents alone. Parsing is linear in
// the text's length, and no count in it can make it store more than
// maxSide x maxSide cells.
TextPatternResult readPatternText(std::string_view text, int maxSide);

// The readers of the single formats, for a text known to be in that format.
TextPatternResult readRle(std::string_view text, int maxSide);
TextPatternResult readPlainText(std::string_view text, int maxSide);
TextPatternResult readLife105(std::string_view text, int maxSide);
TextPatternResult readLife106(std::string_view text, int maxSide);

// True for the usual spellings of B3/S23: "B3/S23", "b3/s23", "23/3",
// "B3S23", with or without a bounded grid's suffix such as ":P40,30".
bool isB3S23(std::string_view rule);

} // namespace quorl
