#include "patterns/patternfile.h"

#include "patterns/formats/readpatterntext.h"
#include "patterns/patternmessages.h"
#include "platform/language.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace quorl {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The pattern's top-left cell goes to column 1 + (maxX - W) / 2 and row
// 1 + (maxY - H) / 2; every cell it does not set alive becomes empty, the
// border and the cells beyond the extent too, as a raw image replaces all.
void placeCentred(const TextPattern& pattern, World& world)
{
    std::fill(world.bytes().begin(), world.bytes().end(), Empty);
    // With maxX 100 and a width of 3 this is 1 + 97 / 2 = 49: columns 49 to 51, with 48 free
    // columns before and 49 after, as the division drops the half. The pattern must fit the
    // extent, which placeText checks first; a width of 104 would give -1.
    const std::int64_t left = 1 + (world.maxX() - pattern.width) / 2;
    const std::int64_t top = 1 + (world.maxY() - pattern.height) / 2;
    // Cells carry whatever origin their text used, so the box's corner is subtracted: with
    // pattern.left at -7, a cell at x = -5 lands two columns right of `left`. The sum is taken in
    // 64 bits and narrowed to int only once it is back within the grid.
    for (const LiveCell& cell : pattern.cells)
        world.at(int(left + cell.x - pattern.left), int(top + cell.y - pattern.top)) = Alive;
}

// `dataSize` is the length of the text's data before decoding.
PatternReading placeText(const TextPatternResult& result, std::size_t dataSize, const QString& source, World& world)
{
    if (!result.read())
        return PatternReading::refused(textProblemMessage(result, source, dataSize));
    const TextPattern& pattern = result.pattern;
    const int columns = std::max<int>(world.maxX(), 0);
    const int rows = std::max<int>(world.maxY(), 0);
    if (pattern.width > columns || pattern.height > rows)
        return PatternReading::refused(
            QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is %2 x %3 cells, larger than the "
                                                       "visible grid of %4 x %5 cells; a larger window or a smaller "
                                                       "cell size would show it.")
                .arg(source, localCount(pattern.width), localCount(pattern.height), localCount(columns),
                     localCount(rows)));
    placeCentred(pattern, world);
    return PatternReading::done();
}

// The UTF-8 of `units`, each lone surrogate in the three bytes of its code
// (Qt would write '?', a letter the text does not hold).
QByteArray utf8Of(QStringView units)
{
    if (units.isValidUtf16())
        return units.toUtf8();
    QByteArray utf8;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!QChar::isSurrogate(unit))
            continue;
        utf8 += units.sliced(runStart, i - runStart).toUtf8();
        utf8 += char(0xE0 | unit >> 12);
        utf8 += char(0x80 | (unit >> 6 & 0x3F));
        utf8 += char(0x80 | (unit & 0x3F));
        runStart = i + 1;
    }
    return utf8 + units.sliced(runStart).toUtf8();
}

// Decodes with Qt's decoders, which keep a character's bytes split between
// two pieces; a surrogate pair split between two is kept here.
class QtWideTextDecoder : public WideTextDecoder {
public:
    explicit QtWideTextDecoder(QStringConverter::Encoding encoding) : decoder_(encoding) {}
    void appendUtf8(std::string_view piece, std::string& text, std::size_t limit, bool last) override
    {
        QString units = pendingHighSurrogate_ + QString(decoder_(QByteArrayView(piece.data(), qsizetype(piece.size()))));
        pendingHighSurrogate_.clear();
        if (!last && !units.isEmpty() && units.back().isHighSurrogate()) {
            pendingHighSurrogate_ = units.back();
            units.chop(1);
        }
        const QByteArray utf8 = utf8Of(units);
        text.append(utf8.constData(), std::min(std::size_t(utf8.size()), limit - text.size()));
    }

private:
    QStringDecoder decoder_;
    QString pendingHighSurrogate_;
};

// Handed to readPatternSource as the maker of decoders; each call gives a new one with fresh
// state, owned by whoever asked. Utf8 leaves the switch for the last return, which also keeps a
// value outside the enumeration from ending without a decoder.
std::unique_ptr<WideTextDecoder> qtDecoderFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return std::make_unique<QtWideTextDecoder>(QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE:
        return std::make_unique<QtWideTextDecoder>(QStringConverter::Utf16BE);
    case TextEncoding::Utf32LE:
        return std::make_unique<QtWideTextDecoder>(QStringConverter::Utf32LE);
    case TextEncoding::Utf32BE:
        return std::make_unique<QtWideTextDecoder>(QStringConverter::Utf32BE);
    case TextEncoding::Utf8:
        break;
    }
    return std::make_unique<QtWideTextDecoder>(QStringConverter::Utf8);
}

// Reads a pattern from `readRaw`, which holds about `rawSize` bytes, into the
// cells, or leaves them as they are and says why not.
PatternReading readPattern(const ReadBytes& readRaw, std::size_t rawSize, const QString& source,
                           const std::function<QString()>& unreadable, World& world)
{
    const SourceContents contents = readPatternSource(readRaw, rawSize, qtDecoderFor);
    if (contents.problem == SourceProblem::Unreadable)
        return PatternReading::refused(unreadable());
    if (contents.problem != SourceProblem::None)
        return PatternReading::refused(sourceProblemMessage(contents.problem, source));
    if (contents.isGridImage) {
        std::copy_n(contents.image.begin(), kPatternFileSize, reinterpret_cast<char*>(world.bytes().data()));
        // An image that reads as a text is the user's words, which Save must not write over unasked.
        return PatternReading::done(contents.imageIsTheSourcesOwn && !readsAsText(contents.image));
    }
    return placeText(contents.text, contents.dataSize, source, world);
}

// Why Open does not read the file that `file` opened for reading, or nothing when it may.
std::optional<QString> readRefusal(const RegularFile& file, const QString& path)
{
    if (file.nameReadsAsSeveral())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened: its name holds bytes "
                                                          "that are not UTF-8, and so do the names of other files in "
                                                          "its folder that read the same. Renaming it lets Quorl open "
                                                          "it.")
            .arg(shown(path));
    if (file.error() == ENOENT)
        return QCoreApplication::translate("PatternFile", "The file \"%1\" does not exist.").arg(shown(path));
    if (file.error() == EISDIR)
        return QCoreApplication::translate("PatternFile", "\"%1\" is a folder, not a pattern file.").arg(shown(path));
    if (file.isNotRegular())
        return QCoreApplication::translate("PatternFile", "\"%1\" is %2, not a regular file; it was not opened.")
            .arg(shown(path), file.whatItIs());
    if (!file.isOpen())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for reading: %2.")
            .arg(shown(path), file.errorString());
    return std::nullopt;
}

} // namespace

PatternReading readPatternFile(const QString& path, World& world)
{
    RegularFile file(path, RegularFile::Mode::Read);
    if (std::optional<QString> refusal = readRefusal(file, path))
        return PatternReading::refused(std::move(*refusal));
    const auto unreadable = [&] {
        if (file.error() == EAGAIN)
            return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be read: it has no data to "
                                                              "give, and reading it would wait.")
                .arg(shown(path));
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be read: %2.")
            .arg(shown(path), file.errorString());
    };
    // Read into buffers of its own, so that a short or failed read leaves the grid as it was.
    return readPattern([&](char* data, std::size_t count) { return file.read(data, count); },
                       std::size_t(std::max<long long>(file.size(), 0)), shown(path), unreadable, world);
}

PatternReading readPatternData(const QByteArray& data, const QString& sourceName, World& world)
{
    qsizetype at = 0;
    const auto readData = [&](char* into, std::size_t count) -> long long {
        const qsizetype taken = std::min<qsizetype>(qsizetype(count), data.size() - at);
        std::copy_n(data.constData() + at, taken, into);
        at += taken;
        return taken;
    };
    // Data in memory never fails to be read, and is no file for Save to write over.
    PatternReading reading = readPattern(readData, std::size_t(data.size()), sourceName, [] { return QString(); }, world);
    reading.isGridImage = false;
    return reading;
}

namespace {

// Why Save does not write the file that `file` opened for writing, or nothing when it may.
std::optional<QString> writeRefusal(const RegularFile& file, const QString& path)
{
    if (file.nameReadsAsSeveral())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for writing: its name "
                                                          "holds bytes that are not UTF-8, and so do the names of "
                                                          "other files in its folder that read the same. The pattern "
                                                          "was not saved.")
            .arg(shown(path));
    if (file.error() == EISDIR)
        return QCoreApplication::translate("PatternFile", "\"%1\" is a folder; the pattern was not saved.").arg(shown(path));
    if (file.isNotRegular())
        return QCoreApplication::translate("PatternFile", "\"%1\" is %2, not a regular file; the pattern was not saved.")
            .arg(shown(path), file.whatItIs());
    if (!file.isOpen())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for writing: %2. The "
                                                          "pattern was not saved.")
            .arg(shown(path), file.errorString());
    return std::nullopt;
}

QString diskFull() { return QCoreApplication::translate("PatternFile", "the disk is full"); }

// The image over the start of the file, whose bytes after it stay.
std::optional<QString> writeInPlace(const QString& path, std::span<const CellState, kCellCount> cells)
{
    RegularFile file(path, RegularFile::Mode::WriteInPlace);
    if (std::optional<QString> refusal = writeRefusal(file, path))
        return refusal;
    const long long written = file.write(reinterpret_cast<const char*>(cells.data()), std::size_t(kPatternFileSize));
    const bool complete = written == kPatternFileSize;
    const bool closed = file.close();
    if (complete && closed)
        return std::nullopt;

    const QString reason = file.error() == ENOSPC || file.error() == EDQUOT ? diskFull() : file.errorString();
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
        outcome = QCoreApplication::translate("PatternFile", "The file is incomplete: its first bytes may have been "
                                                             "replaced.");
    return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written completely: %2. %3 of %4 "
                                                      "bytes were written. %5")
        .arg(shown(path), reason, localCount(written), localCount(kPatternFileSize), outcome);
}

// The image as the whole file: written beside it and put in its place only
// once whole, with the permissions of the file it replaces, so that a failure
// leaves what was there.
std::optional<QString> writeWhole(const QString& path, std::span<const CellState, kCellCount> cells)
{
    RegularFile existing(path, RegularFile::Mode::WriteExisting);
    const bool existed = existing.isOpen();
    if (existing.error() != ENOENT || existing.nameReadsAsSeveral()) {
        if (std::optional<QString> refusal = writeRefusal(existing, path))
            return refusal;
    }
    // The file beside is named by Qt, which writes only names that are UTF-8.
    if (existing.foundByItsBytes())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written: its name, or its "
                                                          "folder's, holds bytes that are not UTF-8, and Quorl cannot "
                                                          "put a new file in place under such a name. Nothing was "
                                                          "written, and the pattern was not saved.")
            .arg(shown(path));
    const unsigned permissions = existing.permissions();
    existing.close();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("PatternFile", "The pattern could not be saved as \"%1\": its folder does "
                                                          "not let Quorl make a file in it (%2). Nothing was written.")
            .arg(shown(path), file.errorString());
    if (existed)
        ::fchmod(file.handle(), mode_t(permissions));
    // A write stops short without an error where the disk fills up; the one
    // after it says why. The file beside goes with `file` unless committed.
    const char* data = reinterpret_cast<const char*>(cells.data());
    qint64 left = kPatternFileSize;
    for (qint64 put = 0; left > 0 && (put = file.write(data, left)) > 0; data += put)
        left -= put;
    if (left == 0 && file.commit())
        return std::nullopt;
    const QString reason = file.error() == QFileDevice::ResourceError ? diskFull() : file.errorString();
    if (existed)
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written: %2. It was left as "
                                                          "it was, and the pattern was not saved.")
            .arg(shown(path), reason);
    return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written: %2. No file was made, "
                                                      "and the pattern was not saved.")
        .arg(shown(path), reason);
}

} // namespace

std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells,
                                        WriteMode mode)
{
    return mode == WriteMode::InPlace ? writeInPlace(path, cells) : writeWhole(path, cells);
}

bool holdsText(const QString& path)
{
    RegularFile file(path, RegularFile::Mode::Read);
    std::string head(std::size_t(kPatternFileSize), '\0');
    const long long got = file.isOpen() ? file.read(head.data(), head.size()) : -1;
    return got > 0 && readsAsText(std::string_view(head.data(), std::size_t(got)));
}

bool holdsGridImage(const QString& path)
{
    auto world = std::make_unique<World>();
    return readPatternFile(path, *world).isGridImage;
}

} // namespace quorl
