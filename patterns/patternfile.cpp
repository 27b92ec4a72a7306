#include "patterns/patternfile.h"

#include "patterns/patterntext.h"
#include "platform/language.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace quorl {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString notRegular(const QString& path, const RegularFile& file, const char* outcome)
{
    return QCoreApplication::translate("PatternFile", "\"%1\" is %2, not a regular file; %3.")
        .arg(shown(path), file.whatItIs(), QCoreApplication::translate("PatternFile", outcome));
}

// The pattern's top-left cell goes to column 1 + (maxX - W) / 2 and row
// 1 + (maxY - H) / 2; every cell it does not set alive becomes empty, the
// border and the cells beyond the extent too, as a raw image replaces all.
void placeCentred(const TextPattern& pattern, World& world)
{
    std::fill(world.bytes().begin(), world.bytes().end(), Empty);
    const std::int64_t left = 1 + (world.maxX() - pattern.width) / 2;
    const std::int64_t top = 1 + (world.maxY() - pattern.height) / 2;
    for (const LiveCell& cell : pattern.cells)
        world.at(int(left + cell.x - pattern.left), int(top + cell.y - pattern.top)) = Alive;
}

std::optional<QString> readText(const QString& path, std::string_view text, World& world)
{
    const TextPatternResult result = readPatternText(text, kMaxExtent);
    using Outcome = TextPatternResult::Outcome;
    switch (result.outcome) {
    case Outcome::NotText:
        return QCoreApplication::translate("PatternFile", "The file \"%1\" is shorter than a pattern file: %2 of %3 bytes.")
            .arg(shown(path), localCount(qint64(text.size())), localCount(kPatternFileSize));
    case Outcome::Malformed:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: %3.")
            .arg(shown(path), localCount(result.line), QString::fromStdString(result.problem));
    case Outcome::OtherRule:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for the rule \"%2\"; Quorl plays only B3/S23.")
            .arg(shown(path), QString::fromStdString(result.rule).left(80));
    case Outcome::TooLarge:
    case Outcome::Read:
        break;
    }
    const TextPattern& pattern = result.pattern;
    if (result.outcome == Outcome::TooLarge || pattern.width > std::max<int>(world.maxX(), 0) ||
        pattern.height > std::max<int>(world.maxY(), 0))
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is %2 x %3 cells, larger than the visible grid of %4 x %5 "
                              "cells; a larger window or a smaller cell size would show it.")
            .arg(shown(path), localCount(pattern.width), localCount(pattern.height),
                 localCount(std::max<int>(world.maxX(), 0)), localCount(std::max<int>(world.maxY(), 0)));
    placeCentred(pattern, world);
    return std::nullopt;
}

} // namespace

std::optional<QString> readPatternFile(const QString& path, World& world)
{
    RegularFile file(path, RegularFile::Mode::Read);
    if (file.error() == ENOENT)
        return QCoreApplication::translate("PatternFile", "The file \"%1\" does not exist.").arg(shown(path));
    if (file.error() == EISDIR)
        return QCoreApplication::translate("PatternFile", "\"%1\" is a folder, not a pattern file.").arg(shown(path));
    if (file.isNotRegular())
        return notRegular(path, file, QT_TRANSLATE_NOOP("PatternFile", "it was not opened"));
    if (!file.isOpen())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for reading: %2.").arg(shown(path), file.errorString());
    // Read into a buffer of its own, so that a short or failed read leaves the grid as it was.
    std::vector<char> image(static_cast<std::size_t>(kPatternFileSize));
    const long long got = file.read(image.data(), image.size());
    if (got < 0)
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be read: %2.").arg(shown(path), file.errorString());
    if (got < kPatternFileSize)
        return readText(path, std::string_view(image.data(), std::size_t(got)), world);
    std::copy(image.begin(), image.end(), reinterpret_cast<char*>(world.bytes().data()));
    return std::nullopt;
}

std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells,
                                        WriteMode mode)
{
    RegularFile file(path, RegularFile::Mode::WriteInPlace);
    if (file.error() == EISDIR)
        return QCoreApplication::translate("PatternFile", "\"%1\" is a folder; the pattern was not saved.").arg(shown(path));
    if (file.isNotRegular())
        return notRegular(path, file, QT_TRANSLATE_NOOP("PatternFile", "the pattern was not saved"));
    if (!file.isOpen())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for writing: %2. The pattern was not saved.")
            .arg(shown(path), file.errorString());
    const long long written = file.write(reinterpret_cast<const char*>(cells.data()), std::size_t(kPatternFileSize));
    const bool complete = written == kPatternFileSize && (mode == WriteMode::InPlace || file.truncate(kPatternFileSize));
    const bool closed = file.close();
    if (complete && closed)
        return std::nullopt;

    const bool diskFull = file.error() == ENOSPC || file.error() == EDQUOT;
    const QString reason = diskFull ? QCoreApplication::translate("PatternFile", "the disk is full") : file.errorString();
    // A file that takes no bytes (a kernel's file, a full disk at the first
    // block) is still what it was.
    if (written == 0 && !file.wasCreated())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written: %2. Nothing was "
                                                          "written: the file was not changed, and the pattern was "
                                                          "not saved.")
            .arg(shown(path), reason);
    // A file this Save made is of no use half written; one that was there
    // before has been written over from its start.
    QString outcome;
    if (file.wasCreated() && QFile::remove(path))
        outcome = QCoreApplication::translate("PatternFile", "The incomplete file was removed.");
    else if (file.wasCreated())
        outcome = QCoreApplication::translate("PatternFile", "The file is incomplete.");
    else
        outcome = QCoreApplication::translate("PatternFile", "The file is incomplete: its first bytes may have been replaced.");
    return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written completely: %2. %3 of %4 bytes were written. %5")
        .arg(shown(path), reason, localCount(written), localCount(kPatternFileSize), outcome);
}

bool holdsGridImage(const QString& path)
{
    // Open's own reading decides. A grid image is copied byte for byte; a
    // text is placed in an empty extent, so it is refused or leaves the
    // array unlike the file's bytes.
    auto world = std::make_unique<World>();
    if (readPatternFile(path, *world))
        return false;
    RegularFile file(path, RegularFile::Mode::Read);
    std::vector<char> image(static_cast<std::size_t>(kPatternFileSize));
    return file.isOpen() && file.read(image.data(), image.size()) == kPatternFileSize &&
           std::equal(image.begin(), image.end(), reinterpret_cast<const char*>(world->bytes().data()));
}

} // namespace quorl
