#pragma once

#include <QString>

#include <string_view>

namespace quorl {

// A view of a QString's UTF-16 text for the toolkit-free converters.
inline std::u16string_view textOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

} // namespace quorl
