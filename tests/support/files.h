#pragma once

#include <QByteArray>
#include <QString>

namespace quorl::test {

// Writes `data` as the whole of the file at `path`, failing the test if it cannot.
void writeFile(const QString& path, const QByteArray& data);

// `data` compressed into one gzip member, as the gzip tool writes it; level
// 0 stores it as it is.
QByteArray gzipped(const QByteArray& data, int level = 9);

} // namespace quorl::test
