#include "patterns/patternfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace quorl {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

std::optional<QString> readPatternFile(const QString& path, std::span<CellState, kCellCount> cells)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file \"%1\" does not exist.").arg(shown(path));
    if (info.isDir())
        return QStringLiteral("\"%1\" is a folder, not a pattern file.").arg(shown(path));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file \"%1\" could not be opened for reading: %2.").arg(shown(path), file.errorString());
    // Read into a buffer of its own, so that a short or failed read leaves the grid as it was.
    std::vector<char> image(static_cast<std::size_t>(kPatternFileSize));
    const qint64 got = file.read(image.data(), kPatternFileSize);
    if (got < 0)
        return QStringLiteral("The file \"%1\" could not be read: %2.").arg(shown(path), file.errorString());
    if (got < kPatternFileSize)
        return QStringLiteral("The file \"%1\" is shorter than a pattern file: %2 of %3 bytes.")
            .arg(shown(path))
            .arg(got)
            .arg(kPatternFileSize);
    std::copy(image.begin(), image.end(), reinterpret_cast<char*>(cells.data()));
    return std::nullopt;
}

std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("\"%1\" is a folder; the pattern was not saved.").arg(shown(path));

    QFile file(path);
    // ReadWrite, because a file opened only for writing is truncated first.
    if (!file.open(QIODevice::ReadWrite))
        return QStringLiteral("The file \"%1\" could not be opened for writing: %2. The pattern was not saved.")
            .arg(shown(path), file.errorString());
    const qint64 written = file.write(reinterpret_cast<const char*>(cells.data()), kPatternFileSize);
    const bool flushed = written == kPatternFileSize && file.flush();
    const QString reason = file.errorString();
    file.close();
    if (!flushed || file.error() != QFileDevice::NoError)
        return QStringLiteral("The file \"%1\" could not be written completely: %2. The file is incomplete.")
            .arg(shown(path), reason);
    return std::nullopt;
}

} // namespace quorl
