#include "patterns/patternfile.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace quorl {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Byte counts as people write them: 1,002,001.
QString count(long long bytes) { return QLocale(QLocale::English).toString(bytes); }

QString notRegular(const QString& path, const RegularFile& file, const char* outcome)
{
    return QStringLiteral("\"%1\" is %2, not a regular file; %3.")
        .arg(shown(path), file.whatItIs(), QString::fromLatin1(outcome));
}

} // namespace

std::optional<QString> readPatternFile(const QString& path, std::span<CellState, kCellCount> cells)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file \"%1\" does not exist.").arg(shown(path));
    if (info.isDir())
        return QStringLiteral("\"%1\" is a folder, not a pattern file.").arg(shown(path));

    RegularFile file(path, RegularFile::Mode::Read);
    if (file.isNotRegular())
        return notRegular(path, file, "it was not opened");
    if (!file.isOpen())
        return QStringLiteral("The file \"%1\" could not be opened for reading: %2.").arg(shown(path), file.errorString());
    // Read into a buffer of its own, so that a short or failed read leaves the grid as it was.
    std::vector<char> image(static_cast<std::size_t>(kPatternFileSize));
    const long long got = file.read(image.data(), image.size());
    if (got < 0)
        return QStringLiteral("The file \"%1\" could not be read: %2.").arg(shown(path), file.errorString());
    if (got < kPatternFileSize)
        return QStringLiteral("The file \"%1\" is shorter than a pattern file: %2 of %3 bytes.")
            .arg(shown(path), count(got), count(kPatternFileSize));
    std::copy(image.begin(), image.end(), reinterpret_cast<char*>(cells.data()));
    return std::nullopt;
}

std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("\"%1\" is a folder; the pattern was not saved.").arg(shown(path));

    RegularFile file(path, RegularFile::Mode::WriteInPlace);
    if (file.isNotRegular())
        return notRegular(path, file, "the pattern was not saved");
    if (!file.isOpen())
        return QStringLiteral("The file \"%1\" could not be opened for writing: %2. The pattern was not saved.")
            .arg(shown(path), file.errorString());
    const long long written = file.write(reinterpret_cast<const char*>(cells.data()), std::size_t(kPatternFileSize));
    const bool closed = file.close();
    if (written == kPatternFileSize && closed)
        return std::nullopt;

    const bool diskFull = file.error() == ENOSPC || file.error() == EDQUOT;
    const QString reason = diskFull ? QStringLiteral("the disk is full") : file.errorString();
    // A file this Save made is of no use half written; one that was there
    // before has been written over from its start.
    QString outcome;
    if (file.wasCreated() && QFile::remove(path))
        outcome = QStringLiteral("The incomplete file was removed.");
    else if (file.wasCreated())
        outcome = QStringLiteral("The file is incomplete.");
    else
        outcome = QStringLiteral("The file is incomplete: its first bytes may have been replaced.");
    return QStringLiteral("The file \"%1\" could not be written completely: %2. %3 of %4 bytes were written. %5")
        .arg(shown(path), reason, count(written), count(kPatternFileSize), outcome);
}

} // namespace quorl
