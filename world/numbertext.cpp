/*
 * Parses a short text into a finite double or a 16-bit whole number. realNumber trims blanks,
 * copies the characters it accepts into a fixed buffer and converts that; wholeNumber rounds the
 * result. A failure at any step gives an empty optional.
 */
#include "world/numbertext.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorl {

namespace {

constexpr bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

std::optional<double> realNumber(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // Settings are short; a longer text is not a setting anyone typed.
    std::array<char, 64> ascii{};
    // Each character adds at most one byte to the buffer, so this bound keeps the writes inside
    // it; the empty check makes text[0] valid.
    if (text.empty() || text.size() > ascii.size())
        return std::nullopt;

    std::size_t i = 0;
    std::size_t length = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        // Only a minus is copied, since from_chars does not accept a leading plus.
        if (text[0] == u'-')
            ascii[length++] = '-';
        i = 1;
    }
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isDigit(c))
            seenDigit = true;
        else if (c == u'.' && !seenPoint)
            seenPoint = true;
        else
            return std::nullopt;
        ascii[length++] = char(c);
    }
    // Refuses "-" and ".", while "5." and ".5" pass.
    if (!seenDigit)
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + length, value, std::chars_format::fixed);
    if (error != std::errc() || end != ascii.data() + length || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> wholeNumber(std::u16string_view text)
{
    const std::optional<double> value = realNumber(text);
    if (!value)
        return std::nullopt;
    const double nearest = std::nearbyint(*value); // the default rounding mode sends halves to even
    // Tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and is
    // refused.
    if (nearest < -32768.0 || nearest > 32767.0)
        return std::nullopt;
    return std::int16_t(nearest);
}

} // namespace quorl
