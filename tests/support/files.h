#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quorl::test {

// A temporary folder that goes with everything in it, names that are no
// UTF-8 too: QTemporaryDir can remove only the names it can decode.
class TemporaryFolder : public QTemporaryDir {
public:
    ~TemporaryFolder();
};

// Writes `data` as the whole of the file at `path`, failing the test if it cannot.
void writeFile(const QString& path, const QByteArray& data);

// `data` compressed into one gzip member, as the gzip tool writes it; level
// 0 stores it as it is.
QByteArray gzipped(const QByteArray& data, int level = 9);

} // namespace quorl::test
