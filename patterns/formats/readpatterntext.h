#pragma once

#include "patterns/formats/textpatternresult.h"

#include <string_view>

namespace quorl {

// Reads RLE, plain text (.cells), Life 1.05 or Life 1.06, whichever the
// text is in; the kind is told from the contents alone, and CR, LF and
// CR LF all end a line. Reading is linear in the text's length, and memory
// is bounded by maxSide, whatever the text: each live cell is kept once, and
// only while the cells fit a box of maxSide x maxSide.
/* 1 <= maxSide <= 4000 */
TextPatternResult readPatternText(std::string_view text, int maxSide);

// The readers of the single formats, for a text known to be in that format.
TextPatternResult readRle(std::string_view text, int maxSide);
TextPatternResult readPlainText(std::string_view text, int maxSide);
TextPatternResult readLife105(std::string_view text, int maxSide);
TextPatternResult readLife106(std::string_view text, int maxSide);

// None for the spellings of B3/S23 ("B3/S23", "b3/s23", "23/3", "B3S23",
// the digits in any order and as often), also on a bounded plane
// (":P40,30"), which is the same rule on Quorl's grid; a wrapped grid's
// problem for B3/S23 on one (":T40,30"), ShiftedPlane or UnknownSurface for
// a plane with a shift or a grid of no known kind, OtherRule for anything else.
TextProblem ruleProblem(std::string_view rule);

// Whether a text may hold the byte: any but the control characters other
// than tab, line and page ends.
bool isTextByte(unsigned char c);

// Whether data reads as the words of a text, not as bytes of cells: valid
// UTF-8 (ASCII among it) with a line end or a blank between words, and no
// byte that no text holds. A character cut off at the end of the data
// counts as whole.
bool readsAsText(std::string_view data);

} // namespace quorl
