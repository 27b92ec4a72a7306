#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorl {

// Settings travel as text and are converted where they are used. Accepted:
// optional blanks, an optional sign, decimal digits with at most one
// decimal point ('.' or ','), an optional exponent ("e-3"), optional
// blanks; any length. A number beyond a double's range reads as infinity,
// or as zero when it is too small. Anything else is not a number.
std::optional<double> realNumber(std::u16string_view text);

// The whole number nearest to the text, halves to even (7.5 gives 8, 8.5
// gives 8); nothing when the text is not a number or leaves the 16-bit range.
std::optional<std::int16_t> wholeNumber(std::u16string_view text);

} // namespace quorl
