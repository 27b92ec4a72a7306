#pragma once

#include "ui/systeminfo/registry.h"

#include <QHash>
#include <QString>

#include <map>

namespace quorl {

// The values of a registry export file ("Windows Registry Editor Version
// 5.00" or "REGEDIT4"): [ROOT\key\path] sections with "name"="text",
// "name"=dword:..., "name"=hex:... and "name"=hex(N):... values. The file is
// untrusted input: a line that does not parse is skipped, and nothing in it
// can make the parser read or allocate beyond the file's own size.
class RegistryExport {
public:
    struct Value {
        std::uint32_t type = 0;
        QByteArray data;
    };
    using Values = QHash<QString, Value>; // by upper-case value name; "@" holds the default value

    static RegistryExport parse(const QByteArray& fileContent);

    // The values of a key, or nothing; keys and names are matched without regard to case.
    const Values* key(registry::Root root, const QString& subKey) const;

private:
    QHash<QString, Values> keys_; // by "ROOT-NUMBER\UPPER\CASE\PATH"
};

// The registry stand-in on platforms without a registry: a read-only export
// file, read afresh at every opening of a key. No file means no keys.
class RegistryFile final : public Registry {
public:
    explicit RegistryFile(QString path);

    // Where the program looks for its registry file.
    static QString systemPath();

    long openKey(registry::Root root, const QByteArray& subKey, std::uint32_t options, std::uint32_t access,
                 registry::Key& key) override;
    long queryValue(registry::Key key, const QByteArray& valueName, std::uint32_t& type, unsigned char* data,
                    std::uint32_t& byteCount) override;
    long closeKey(registry::Key key) override;

private:
    QString path_;
    std::map<registry::Key, RegistryExport::Values> open_;
    registry::Key next_ = 1;
};

} // namespace quorl
