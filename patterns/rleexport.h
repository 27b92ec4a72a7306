#pragma once

#include <QString>

namespace quorl {

// quorl --export-rle: reads the file as Open does, into the largest extent,
// and writes its live cells to standard output as RLE, all but those in the
// grid's border, which Open could not place back (their number is told on
// standard error). A file Open refuses,
// or output that cannot be written, is told on standard error. Needs no
// display and no application object; the result is the exit status, 0 or 1.
int exportPatternAsRle(const QString& path);

} // namespace quorl
