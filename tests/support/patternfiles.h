#pragma once

#include "world/world.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quorl::test {

// The whole of the file at `path`; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Every byte value, in every part of the array: row 0, column 0, beyond any extent.
void fillWithEveryByte(World& world);

bool sameCells(const World& a, const std::vector<CellState>& b);

} // namespace quorl::test
