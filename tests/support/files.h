#pragma once

#include <QByteArray>
#include <QString>

namespace quorl::test {

// Writes `data` as the whole of the file at `path`, failing the test if it cannot.
void writeFile(const QString& path, const QByteArray& data);

// `data` compressed into one gzip member, as the gzip tool writes it.
QByteArray gzipped(const QByteArray& data);

} // namespace quorl::test
