#include "view/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace quorl {

namespace {

constexpr bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
constexpr bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The power of ten of a number's first nonzero digit (2 for "123.4", -3
// for "0.001", 1 for "0.001e4"), of digits with a point and an exponent as
// realNumber has checked them; any exponent, however long, is held within
// a bound far beyond a double's range.
long long decimalExponent(std::string_view number)
{
    constexpr long long kBound = 1'000'000'000'000;
    const std::size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return -kBound; // zero, which is never out of range
    long long power = first < point ? static_cast<long long>(point - first) - 1
                                    : -static_cast<long long>(first - point);
    long long exponent = 0;
    for (std::size_t i = e + 1; i < number.size(); ++i) {
        if (number[i] >= '0' && number[i] <= '9')
            exponent = std::min(kBound, exponent * 10 + (number[i] - '0'));
    }
    power += e + 1 < number.size() && number[e + 1] == '-' ? -exponent : exponent;
    return power;
}

} // namespace

std::optional<double> realNumber(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // sign? digits [point digits] [e sign? digits], with a point or a comma.
    std::string ascii;
    ascii.reserve(text.size());
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    bool mantissaDigit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isDigit(c)) {
            mantissaDigit = true;
            ascii += char(c);
        } else if ((c == u'.' || c == u',') && !point) {
            point = true;
            ascii += '.';
        } else {
            break;
        }
    }
    if (!mantissaDigit)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            ascii += char(text[i++]);
        bool exponentDigit = false;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            exponentDigit = true;
            ascii += char(text[i]);
        }
        if (!exponentDigit)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [stop, error] = std::from_chars(ascii.data(), end, value, std::chars_format::general);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // A number all the same, only too large or too small for a double.
        value = decimalExponent(ascii) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> wholeNumber(std::u16string_view text)
{
    const std::optional<double> value = realNumber(text);
    if (!value)
        return std::nullopt;
    const double nearest = std::nearbyint(*value); // the default rounding mode sends halves to even
    if (!(nearest >= -32768.0 && nearest <= 32767.0))
        return std::nullopt;
    return std::int16_t(nearest);
}

} // namespace quorl
