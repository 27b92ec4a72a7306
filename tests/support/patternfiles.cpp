/*
 * Reads whole files, and fills or compares a world's whole cell array.
 */
#include "tests/support/patternfiles.h"


#include <QFile>

#include <algorithm>

namespace quorl::test {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fillWithEveryByte(World& world)
{
    std::size_t i = 0;
    // 7 and 256 share no factor, so 256 cells in a row take each value once: 0, 7, up to 252, then
    // 3.
    for (CellState& b : world.bytes())
        b = CellState(i++ * 7 % 256);
}

// The length of b decides how much is compared, so it must not exceed the world's array.
bool sameCells(const World& a, const std::vector<CellState>& b) { return std::equal(b.begin(), b.end(), a.bytes().begin()); }

} // namespace quorl::test
