#include "tests/support/files.h"

#include <QFile>
#include <QTest>

namespace quorl::test {

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

} // namespace quorl::test
