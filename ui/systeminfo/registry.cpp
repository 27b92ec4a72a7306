/*
 * Reads one registry value as text: it opens the key, queries into a fixed buffer and, once the
 * key is open, closes it on every way out. A failure empties the result and returns false.
 */
#include "ui/systeminfo/registry.h"

#include <array>

namespace quorl {

namespace {

constexpr std::uint32_t kBufferSize = 1024;

} // namespace

bool Registry::value(registry::Root root, const QString& keyName, const QString& valueName, QString& result)
{
    registry::Key key = 0;
    // Read rights only: the lookup never changes the key.
    if (openKey(root, keyName.toLocal8Bit(), 0, registry::Read, key) != registry::Success) {
        result.clear();
        return false;
    }
    std::array<unsigned char, kBufferSize> buffer{};
    // Offers the room on the way in and holds the value's byte count on the way out; a count above
    // 1024 is refused.
    std::uint32_t byteCount = kBufferSize;
    std::uint32_t type = 0;
    const long status = queryValue(key, valueName.toLocal8Bit(), type, buffer.data(), byteCount);
    // A value of no bytes has no terminator to drop: it is an error too.
    if (status != registry::Success || byteCount == 0 || byteCount > kBufferSize) {
        closeKey(key);
        result.clear();
        return false;
    }
    // The text "abc" stored with its terminator counts 4 bytes, of which 3 are kept.
    if (buffer[byteCount - 1] == 0)
        --byteCount;
    const QByteArray bytes(reinterpret_cast<const char*>(buffer.data()), qsizetype(byteCount));
    if (type == registry::TextValue) {
        result = QString::fromLocal8Bit(bytes);
    } else if (type == registry::NumberValue) {
        QString hex = QStringLiteral("&h");
        // Walks from the last byte to the first: 01 02 03 04 gives "&h04030201".
        for (qsizetype i = bytes.size() - 1; i >= 0; --i)
            hex += QStringLiteral("%1").arg(uint(static_cast<unsigned char>(bytes[i])), 2, 16, QLatin1Char('0')).toUpper();
        result = hex;
    }
    closeKey(key);
    return true;
}

} // namespace quorl
