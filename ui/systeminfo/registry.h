#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quorl {

// A read-only key/value store shaped like the operating system registry that
// the system-information lookup was written against: open a key under a
// root, read a value into a byte buffer, close the key.
namespace registry {

using Root = std::uint32_t;
inline constexpr Root HKEY_CLASSES_ROOT = 0x80000000;
inline constexpr Root HKEY_CURRENT_USER = 0x80000001;
inline constexpr Root HKEY_LOCAL_MACHINE = 0x80000002;
inline constexpr Root HKEY_USERS = 0x80000003;
inline constexpr Root HKEY_CURRENT_CONFIG = 0x80000005;

// Access rights a key is opened with.
inline constexpr std::uint32_t QueryValue = 0x0001;
inline constexpr std::uint32_t SetValue = 0x0002;
inline constexpr std::uint32_t CreateSubKey = 0x0004;
inline constexpr std::uint32_t EnumerateSubKeys = 0x0008;
inline constexpr std::uint32_t Notify = 0x0010;
inline constexpr std::uint32_t CreateLink = 0x0020;
inline constexpr std::uint32_t ReadControl = 0x20000;
inline constexpr std::uint32_t Read = ReadControl | QueryValue | EnumerateSubKeys | Notify; // 0x20019
inline constexpr std::uint32_t WriteRights = SetValue | CreateSubKey | CreateLink;

// Value types.
inline constexpr std::uint32_t TextValue = 1;   // text, ended by a zero byte
inline constexpr std::uint32_t BinaryValue = 3;
inline constexpr std::uint32_t NumberValue = 4; // 32 bits, lowest byte first

// Results: 0 is success.
inline constexpr long Success = 0;
inline constexpr long NotFound = 2;
inline constexpr long AccessDenied = 5;
inline constexpr long InvalidHandle = 6;
inline constexpr long MoreData = 234;

using Key = std::uint32_t;

} // namespace registry

class Registry {
public:
    virtual ~Registry() = default;
    virtual long openKey(registry::Root root, const QByteArray& subKey, std::uint32_t options, std::uint32_t access,
                         registry::Key& key) = 0;
    // Copies the value into data (byteCount bytes of room) and sets byteCount
    // to the value's length; a value longer than the room gives MoreData.
    virtual long queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type, unsigned char* data,
                            std::uint32_t& byteCount) = 0;
    virtual long closeKey(registry::Key key) = 0;

    // Reads value valueName of key keyName under root into result: text as
    // it is, a 32-bit number as "&h" and its bytes in hexadecimal from the
    // last to the first; another type leaves result as passed. False, with
    // result empty, when the key or the value cannot be read. The key is
    // opened for reading only and closed again before this returns.
    bool value(registry::Root root, const QString& keyName, const QString& valueName, QString& result);
};

} // namespace quorl
