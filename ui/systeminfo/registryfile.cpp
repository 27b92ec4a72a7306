/*
 * Answers registry lookups from a text export on disk. Opening a key reads the whole file, decodes
 * it, joins continued lines, parses the sections into a hash of keys and copies the requested
 * key's values into a table of open keys. Queries are served from that copy and closing discards
 * it, so a change to the file shows at the next opening, not in a key already open. Parsing and
 * lookup meet through upper-cased names and one shared way of building key ids, so both sides must
 * fold names alike.
 */
#include "ui/systeminfo/registryfile.h"

#include "platform/regularfile.h"

#include <QStringDecoder>
#include <QStringList>

#include <cstring>
#include <optional>

namespace quorl {

namespace {

// A registry file is a few lines; anything larger is not one of ours.
constexpr qint64 kMaxFileSize = 1 << 20;

std::optional<registry::Root> rootNamed(const QString& name)
{
    static const QHash<QString, registry::Root> roots = {
        {QStringLiteral("HKEY_CLASSES_ROOT"), registry::HKEY_CLASSES_ROOT},
        {QStringLiteral("HKCR"), registry::HKEY_CLASSES_ROOT},
        {QStringLiteral("HKEY_CURRENT_USER"), registry::HKEY_CURRENT_USER},
        {QStringLiteral("HKCU"), registry::HKEY_CURRENT_USER},
        {QStringLiteral("HKEY_LOCAL_MACHINE"), registry::HKEY_LOCAL_MACHINE},
        {QStringLiteral("HKLM"), registry::HKEY_LOCAL_MACHINE},
        {QStringLiteral("HKEY_USERS"), registry::HKEY_USERS},
        {QStringLiteral("HKU"), registry::HKEY_USERS},
        {QStringLiteral("HKEY_CURRENT_CONFIG"), registry::HKEY_CURRENT_CONFIG},
        {QStringLiteral("HKCC"), registry::HKEY_CURRENT_CONFIG},
    };
    const auto found = roots.constFind(name.toUpper());
    if (found == roots.constEnd())
        return std::nullopt;
    return *found;
}

QString keyId(registry::Root root, QString subKey)
{
    // Key paths compare without regard to case and to stray separators.
    subKey = subKey.toUpper();
    while (subKey.endsWith(QLatin1Char('\\')))
        subKey.chop(1);
    while (subKey.startsWith(QLatin1Char('\\')))
        subKey.remove(0, 1);
    // Root HKEY_LOCAL_MACHINE with "Software\Microsoft\" gives "80000002\SOFTWARE\MICROSOFT"; the
    // root itself, with an empty path, gives "80000002\".
    return QString::number(root, 16) + QLatin1Char('\\') + subKey;
}

QString decode(const QByteArray& content)
{
    // The byte order mark picks the encoding and is cut off, since left in place it would stand
    // before the header line and spoil its comparison. Without a mark the bytes are taken as
    // UTF-8.
    if (content.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(content.mid(2));
    if (content.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(content.mid(2));
    if (content.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(content.mid(3));
    return QString::fromUtf8(content);
}

// Reads a quoted string with \\ and \" escapes starting at text[pos] == '"';
// pos ends after the closing quote.
std::optional<QString> quoted(const QString& text, qsizetype& pos)
{
    if (pos >= text.size() || text[pos] != QLatin1Char('"'))
        return std::nullopt;
    QString out;
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return out;
        }
        // The character after a backslash is taken as it stands, so an escaped quote does not end
        // the string.
        if (c == QLatin1Char('\\') && pos + 1 < text.size())
            out += text[++pos];
        else
            out += c;
    }
    return std::nullopt; // no closing quote
}

std::optional<QByteArray> hexBytes(QStringView text)
{
    QByteArray bytes;
    if (text.trimmed().isEmpty())
        return bytes; // hex: with no bytes at all
    for (QStringView part : text.split(QLatin1Char(','))) {
        part = part.trimmed();
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        // An empty part, as in "01,,02" or after a trailing comma, fails the conversion and
        // rejects the whole list. The length limit also turns away "001" and "0x1", which would
        // convert.
        if (!ok || part.size() > 2 || byte > 0xFF)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

std::optional<RegistryExport::Value> valueData(QStringView data)
{
    data = data.trimmed();
    if (data.startsWith(QLatin1Char('"'))) {
        const QString text = data.toString();
        qsizetype pos = 0;
        const std::optional<QString> s = quoted(text, pos);
        // Anything left after the closing quote makes the value invalid.
        if (!s || pos != text.size())
            return std::nullopt;
        // The zero byte belongs to the stored data, so "ab" has a length of 3 when queried.
        return RegistryExport::Value{registry::TextValue, s->toLocal8Bit() + '\0'};
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QStringView digits = data.mid(6).trimmed();
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        QByteArray bytes(4, '\0');
        // Lowest byte first whatever the machine's own order: dword:0000002a is stored as 2A 00 00
        // 00.
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((number >> (8 * i)) & 0xFF);
        return RegistryExport::Value{registry::NumberValue, bytes};
    }
    if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
        std::uint32_t type = registry::BinaryValue;
        QStringView rest = data.mid(3);
        if (rest.startsWith(QLatin1Char('('))) {
            const qsizetype close = rest.indexOf(QLatin1Char(')'));
            bool ok = false;
            // A missing ")" (close is -1) and an empty "()" (close is 1) both leave no digits, so
            // the conversion below fails. "hex(2):41,00" gives type 2 with the bytes 41 00.
            const QStringView typeDigits = close > 1 ? rest.mid(1, close - 1) : QStringView();
            type = typeDigits.toUInt(&ok, 16);
            if (!ok || typeDigits.size() > 8)
                return std::nullopt;
            rest = rest.mid(close + 1);
        }
        if (!rest.startsWith(QLatin1Char(':')))
            return std::nullopt;
        const std::optional<QByteArray> bytes = hexBytes(rest.mid(1));
        if (!bytes)
            return std::nullopt;
        return RegistryExport::Value{type, *bytes};
    }
    return std::nullopt;
}

// Joins lines ended by a backslash (long hex values) with the line after.
QStringList logicalLines(const QString& text)
{
    QStringList lines;
    QString pending;
    bool continuing = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // A continuation line loses its indentation, so that the joined value has no gap in the
        // middle.
        QString piece = continuing ? line.trimmed() : line;
        if (piece.endsWith(QLatin1Char('\r')))
            piece.chop(1);
        continuing = piece.trimmed().endsWith(QLatin1Char('\\'));
        if (continuing) {
            piece = piece.trimmed();
            piece.chop(1);
        }
        pending += piece;
        if (!continuing) {
            lines << pending;
            pending.clear();
        }
    }
    // Text that stops right after a continuation backslash still yields what was gathered so far.
    if (!pending.isEmpty())
        lines << pending;
    return lines;
}

} // namespace

RegistryExport RegistryExport::parse(const QByteArray& fileContent)
{
    RegistryExport result;
    const QStringList lines = logicalLines(decode(fileContent));
    qsizetype first = 0;
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    if (first == lines.size())
        return result;
    const QString header = lines[first].trimmed();
    // Without one of these exact headers the result has no keys, and every lookup in it finds
    // nothing.
    if (header != QLatin1String("Windows Registry Editor Version 5.00") && header != QLatin1String("REGEDIT4"))
        return result;

    // Points into result.keys_, where inserting another key may move the entries; it is therefore
    // dropped at each section line before the next key is inserted.
    Values* current = nullptr;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Cleared first, so that the values under a skipped section are passed over below
            // instead of landing in the key before it.
            current = nullptr;
            if (!line.endsWith(QLatin1Char(']')) || line.startsWith(QLatin1String("[-")))
                continue; // malformed, or a key deletion: its values are not ours
            const QString path = line.mid(1, line.size() - 2);
            const qsizetype split = path.indexOf(QLatin1Char('\\'));
            const std::optional<registry::Root> root = rootNamed(split < 0 ? path : path.left(split));
            if (!root)
                continue;
            // A section named twice adds to the same key, and a section without values still
            // exists as an empty key.
            current = &result.keys_[keyId(*root, split < 0 ? QString() : path.mid(split + 1))];
            continue;
        }
        if (!current)
            continue;
        QString name;
        qsizetype pos = 0;
        if (line.startsWith(QLatin1Char('@'))) {
            name = QStringLiteral("@");
            pos = 1;
        } else {
            const std::optional<QString> quotedName = quoted(line, pos);
            if (!quotedName)
                continue;
            name = quotedName->toUpper();
        }
        while (pos < line.size() && line[pos].isSpace())
            ++pos;
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            continue;
        const QStringView data = QStringView(line).mid(pos + 1).trimmed();
        if (data == QLatin1String("-")) {
            // "name"=- takes back a value set earlier under the same key.
            current->remove(name);
            continue;
        }
        // A later value of the same name replaces the earlier one; data that does not parse leaves
        // the earlier one in place.
        if (const std::optional<Value> value = valueData(data))
            current->insert(name, *value);
    }
    return result;
}

const RegistryExport::Values* RegistryExport::key(registry::Root root, const QString& subKey) const
{
    // The pointer returned leads into this object and is good only while the object lives
    // unchanged.
    const auto found = keys_.constFind(keyId(root, subKey));
    return found == keys_.constEnd() ? nullptr : &*found;
}

RegistryFile::RegistryFile(QString path) : path_(std::move(path)) {}

QString RegistryFile::systemPath() { return QStringLiteral("/etc/quorl/registry.reg"); }

long RegistryFile::openKey(registry::Root root, const QByteArray& subKey, std::uint32_t /*options*/,
                           std::uint32_t access, registry::Key& key)
{
    // The store can only be read: asking for more is refused, as it would be
    // for a user without the right to change the key.
    if (access & registry::WriteRights)
        return registry::AccessDenied;
    // Anything but a regular file (a pipe would wait for a writer for ever)
    // counts as no file at all.
    RegularFile file(path_, RegularFile::Mode::Read);
    // The size is checked before the buffer is allocated, which bounds it to 1,048,576 bytes.
    if (!file.isOpen() || file.size() > kMaxFileSize)
        return registry::NotFound;
    QByteArray content(qsizetype(file.size()), '\0');
    const long long got = file.read(content.data(), std::size_t(content.size()));
    if (got < 0)
        return registry::NotFound;
    // If fewer bytes arrive than the size announced, the rest of the buffer is still zero filler
    // and must not reach the parser.
    content.truncate(qsizetype(got));
    const RegistryExport store = RegistryExport::parse(content);
    const RegistryExport::Values* values = store.key(root, QString::fromLocal8Bit(subKey));
    if (!values)
        return registry::NotFound;
    // Set on success only; a failed opening leaves the caller's key as it was. Numbers count up
    // from 1, and closing a key does not free its number for the next opening.
    key = next_++;
    // A copy is needed because values points into store, which ends with this call.
    open_[key] = *values;
    return registry::Success;
}

long RegistryFile::queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type,
                              unsigned char* data, std::uint32_t& byteCount)
{
    const auto open = open_.find(key);
    if (open == open_.end())
        return registry::InvalidHandle;
    // An empty name asks for the key's default value, which the parser files under "@".
    const QString name = valueName.isEmpty() ? QStringLiteral("@") : QString::fromLocal8Bit(valueName).toUpper();
    const auto found = open->second.constFind(name);
    if (found == open->second.constEnd())
        return registry::NotFound;
    const std::uint32_t size = std::uint32_t(found->data.size());
    type = found->type;
    // With too little room nothing is copied, but type and the needed length are reported, so the
    // caller can retry with a larger buffer: 3 bytes of data and room for 2 give MoreData with
    // byteCount 3.
    if (size > byteCount) {
        byteCount = size;
        return registry::MoreData;
    }
    // An empty value skips the copy, so data may then be null.
    if (size > 0)
        std::memcpy(data, found->data.constData(), size);
    byteCount = size;
    return registry::Success;
}

long RegistryFile::closeKey(registry::Key key)
{
    // Closing the same key twice gives InvalidHandle the second time.
    return open_.erase(key) ? registry::Success : registry::InvalidHandle;
}

} // namespace quorl
