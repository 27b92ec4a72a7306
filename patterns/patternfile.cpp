#include "patterns/patternfile.h"

#include "patterns/cellbox.h"
#include "patterns/gzip.h"
#include "patterns/patterntext.h"
#include "platform/language.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace quorl {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

std::string_view viewOf(const QByteArray& data) { return {data.constData(), std::size_t(data.size())}; }

// The encoding of a UTF-16 or UTF-32 text: its byte order mark says which,
// or, for UTF-16 without one, its first characters, which are ASCII in
// every pattern format and so have every other byte 0.
std::optional<QStringConverter::Encoding> wideEncoding(std::string_view data)
{
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(QByteArrayView(data.data(), qsizetype(data.size()))))
        return *marked == QStringConverter::Utf8 ? std::nullopt : marked;
    const std::string_view head = data.substr(0, 16);
    const auto zeroAt = [head](std::size_t parity) {
        for (std::size_t i = 0; i < head.size(); ++i)
            if ((head[i] == 0) != (i % 2 == parity))
                return false;
        return head.size() >= 2;
    };
    if (zeroAt(1))
        return QStringConverter::Utf16LE;
    if (zeroAt(0))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Data that is read as a grid image: at least an image's worth, starting
// neither as a text (of any encoding) nor as compressed data.
bool isGridImage(std::string_view data)
{
    return qint64(data.size()) >= kPatternFileSize && !isGzip(data) && !startsAsText(data) && !wideEncoding(data);
}

// How a letter that a reader does not know is named: a character that
// shows as itself in quotes, a space or a character that shows nothing by
// its code (U+00A0), and a control character or a byte that is no UTF-8 by
// its value (0x01).
enum class Naming { Quoted, Space, Code, Byte };

Naming namingOf(const std::string& found)
{
    const QList<uint> characters = QString::fromStdString(found).toUcs4();
    if (characters.size() != 1 || characters.front() == QChar::ReplacementCharacter || characters.front() < 0x20 ||
        characters.front() == 0x7F)
        return Naming::Byte;
    const char32_t character = char32_t(characters.front());
    if (QChar::category(character) == QChar::Separator_Space)
        return Naming::Space;
    return QChar::isPrint(character) ? Naming::Quoted : Naming::Code;
}

QString hexOfFirstByte(const std::string& bytes)
{
    return QStringLiteral("%1").arg(uint(static_cast<unsigned char>(bytes.front())), 2, 16, QLatin1Char('0')).toUpper();
}

QString codeOfCharacter(const std::string& character)
{
    return QStringLiteral("U+%1").arg(QString::fromStdString(character).toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
}

// What a text that gives no pattern is told, in the user's language.
QString problemMessage(const TextPatternResult& result, const QString& source, std::size_t size)
{
    const QString line = localCount(result.line);
    const QString found = QString::fromStdString(result.found).left(80);
    const Naming naming = namingOf(result.found);
    const QString side = localCount(kMaxExtent);
    switch (result.problem) {
    case TextProblem::None:
        break;
    case TextProblem::NoBytes:
        return QCoreApplication::translate("PatternFile", "\"%1\" is empty. Quorl opens pattern files of %2 bytes and "
                                                          "pattern texts in RLE, plain text, Life 1.05 and Life 1.06.")
            .arg(source, localCount(kPatternFileSize));
    case TextProblem::OnlyBlanks:
        return QCoreApplication::translate("PatternFile", "\"%1\" holds nothing but blank lines. Quorl opens pattern "
                                                          "files of %2 bytes and pattern texts in RLE, plain text, "
                                                          "Life 1.05 and Life 1.06.")
            .arg(source, localCount(kPatternFileSize));
    case TextProblem::CellStates:
        return QCoreApplication::translate("PatternFile", "The file \"%1\" is shorter than a pattern file: %2 of %3 bytes.")
            .arg(source, localCount(qint64(size)), localCount(kPatternFileSize));
    case TextProblem::Binary:
        return QCoreApplication::translate("PatternFile", "\"%1\" is neither a pattern file of %2 bytes nor a text. Quorl "
                                                          "opens pattern files and pattern texts in RLE, plain text, "
                                                          "Life 1.05 and Life 1.06.")
            .arg(source, localCount(kPatternFileSize));
    case TextProblem::UnknownFormat:
        return QCoreApplication::translate("PatternFile", "\"%1\" is a text in none of the pattern formats Quorl reads: "
                                                          "RLE, plain text, Life 1.05 and Life 1.06.")
            .arg(source);
    case TextProblem::MalformedHeader:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: the header "
                                                          "\"x = ..., y = ...\" is malformed.")
            .arg(source, line);
    case TextProblem::CountTooLarge:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: a run count is "
                                                          "too large.")
            .arg(source, line);
    case TextProblem::UnknownLetter:
        switch (naming) {
        case Naming::Quoted:
            return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown "
                                                              "letter '%3'.")
                .arg(source, line, found);
        case Naming::Space:
            //: %3 is the character's code, as U+00A0.
            return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown "
                                                              "letter %3, a space.")
                .arg(source, line, codeOfCharacter(result.found));
        case Naming::Code:
            //: %3 is the character's code, as U+200B.
            return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown "
                                                              "letter %3, a character that shows nothing.")
                .arg(source, line, codeOfCharacter(result.found));
        case Naming::Byte:
            break;
        }
        //: %3 is the byte in two hexadecimal digits.
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown letter "
                                                          "the byte 0x%3.")
            .arg(source, line, hexOfFirstByte(result.found));
    case TextProblem::UnknownCell:
        switch (naming) {
        case Naming::Quoted:
            return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown "
                                                              "cell '%3'.")
                .arg(source, line, found);
        case Naming::Space:
            //: %3 is the character's code, as U+0020.
            return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown "
                                                              "cell %3, a space.")
                .arg(source, line, codeOfCharacter(result.found));
        case Naming::Code:
            //: %3 is the character's code, as U+200B.
            return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown "
                                                              "cell %3, a character that shows nothing.")
                .arg(source, line, codeOfCharacter(result.found));
        case Naming::Byte:
            break;
        }
        //: %3 is the byte in two hexadecimal digits.
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown cell "
                                                          "the byte 0x%3.")
            .arg(source, line, hexOfFirstByte(result.found));
    case TextProblem::PlaceNeedsTwoNumbers:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: \"#P\" needs "
                                                          "two whole numbers.")
            .arg(source, line);
    case TextProblem::CellNeedsTwoNumbers:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: a cell needs "
                                                          "two whole numbers, \"x y\".")
            .arg(source, line);
    case TextProblem::NumberTooLarge:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: the number %3 "
                                                          "is too large; Quorl reads numbers of up to %4 digits.")
            .arg(source, line, found, localCount(15));
    case TextProblem::EmptyRule:
        //: %3 is what begins the line: #R, #r or rule =
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: line %2: \"%3\" is "
                                                          "followed by no rule.")
            .arg(source, line, found);
    case TextProblem::OtherRule:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for the rule \"%2\"; Quorl plays only "
                                                          "B3/S23.")
            .arg(source, found);
    case TextProblem::Torus:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for a torus, \"%2\", whose edges "
                                                          "wrap around; beyond the edges of Quorl's grid every cell is "
                                                          "dead.")
            .arg(source, found);
    case TextProblem::KleinBottle:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for a Klein bottle, \"%2\", whose "
                                                          "edges wrap around; beyond the edges of Quorl's grid every "
                                                          "cell is dead.")
            .arg(source, found);
    case TextProblem::CrossSurface:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for a cross-surface, \"%2\", whose "
                                                          "edges wrap around; beyond the edges of Quorl's grid every "
                                                          "cell is dead.")
            .arg(source, found);
    case TextProblem::Sphere:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for a sphere, \"%2\", whose edges "
                                                          "wrap around; beyond the edges of Quorl's grid every cell is "
                                                          "dead.")
            .arg(source, found);
    case TextProblem::ShiftedPlane:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for a bounded plane with a shift, "
                                                          "\"%2\", which no grid has: only the edges of a torus or a "
                                                          "Klein bottle are shifted.")
            .arg(source, found);
    case TextProblem::UnknownSurface:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is for the rule \"%2\", B3/S23 on a "
                                                          "kind of grid that Quorl does not know.")
            .arg(source, found);
    case TextProblem::TooLarge:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is %2 x %3 cells, larger than Quorl's "
                                                          "largest grid of %4 x %5 cells.")
            .arg(source, localCount(result.pattern.width), localCount(result.pattern.height), side, side);
    case TextProblem::TooLargeToCount:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is larger than Quorl's largest grid of "
                                                          "%2 x %3 cells: its cells lie too far apart to count.")
            .arg(source, side, side);
    case TextProblem::CellTooFar:
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" cannot be read: it places a live cell "
                                                          "%2 or more cells from its origin, too far to count.")
            .arg(source, localCount(CellBox::kFar));
    }
    return {};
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

std::optional<QString> readText(std::string_view text, const QString& source, World& world)
{
    const TextPatternResult result = readPatternText(text, kMaxExtent);
    if (!result.read())
        return problemMessage(result, source, text.size());
    const TextPattern& pattern = result.pattern;
    const int columns = std::max<int>(world.maxX(), 0);
    const int rows = std::max<int>(world.maxY(), 0);
    if (pattern.width > columns || pattern.height > rows)
        return QCoreApplication::translate("PatternFile", "The pattern in \"%1\" is %2 x %3 cells, larger than the "
                                                          "visible grid of %4 x %5 cells; a larger window or a smaller "
                                                          "cell size would show it.")
            .arg(source, localCount(pattern.width), localCount(pattern.height), localCount(columns), localCount(rows));
    placeCentred(pattern, world);
    return std::nullopt;
}

QString tooLongForText(const QString& source)
{
    return QCoreApplication::translate("PatternFile", "\"%1\" is more than %2 bytes long, too long for a pattern text.")
        .arg(source, localCount(kMaxPatternTextSize));
}

// Reads on to the end of the file after what `data` holds, but not past
// `limit` bytes in all: one byte more says that the file is longer.
bool readRest(RegularFile& file, QByteArray& data, qint64 limit)
{
    while (data.size() <= limit) {
        const qsizetype had = data.size();
        // As much as the file says it holds at once; one that grows is read on.
        const qint64 want = std::clamp<qint64>(std::max<qint64>(file.size(), 2 * qint64(had)), qint64(had) + 1, limit + 1);
        data.resize(qsizetype(want));
        const long long got = file.read(data.data() + had, std::size_t(want - had));
        data.resize(had + qsizetype(std::max<long long>(got, 0)));
        if (got < 0)
            return false;
        if (had + got < want)
            break; // the end of the file
    }
    return true;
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
        return QCoreApplication::translate("PatternFile", "\"%1\" is %2, not a regular file; it was not opened.")
            .arg(shown(path), file.whatItIs());
    if (!file.isOpen())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for reading: %2.")
            .arg(shown(path), file.errorString());
    // Read into a buffer of its own, so that a short or failed read leaves the grid as it was.
    QByteArray data(qsizetype(kPatternFileSize), Qt::Uninitialized);
    const long long got = file.read(data.data(), std::size_t(data.size()));
    if (got >= 0)
        data.resize(qsizetype(got));
    // Of a grid image only the first image counts; anything else is read on, as far as a text may go.
    if (got < 0 || (got == kPatternFileSize && !isGridImage(viewOf(data)) && !readRest(file, data, kMaxPatternTextSize)))
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be read: %2.")
            .arg(shown(path), file.errorString());
    if (data.size() > kMaxPatternTextSize)
        return tooLongForText(shown(path));
    return readPatternData(data, shown(path), world);
}

std::optional<QString> readPatternData(const QByteArray& data, const QString& sourceName, World& world)
{
    std::string_view bytes = viewOf(data);
    Inflated inflated;
    if (isGzip(bytes)) {
        inflated = inflateGzip(bytes, std::size_t(kMaxPatternTextSize));
        switch (inflated.status) {
        case Inflated::Status::Whole:
            break;
        case Inflated::Status::TooLong:
            // A grid image needs only its first image.
            if (!isGridImage(inflated.bytes))
                return QCoreApplication::translate("PatternFile", "\"%1\" inflates to more than %2 bytes, too long "
                                                                  "for a pattern text.")
                    .arg(sourceName, localCount(kMaxPatternTextSize));
            break;
        case Inflated::Status::Damaged:
            return QCoreApplication::translate("PatternFile", "\"%1\" is compressed with gzip, but damaged: it could "
                                                              "not be inflated.")
                .arg(sourceName);
        case Inflated::Status::CutShort:
            return QCoreApplication::translate("PatternFile", "\"%1\" is compressed with gzip, but cut short: it ends "
                                                              "before its compressed data does.")
                .arg(sourceName);
        }
        bytes = inflated.bytes;
    }
    if (isGridImage(bytes)) {
        std::copy_n(bytes.begin(), kPatternFileSize, reinterpret_cast<char*>(world.bytes().data()));
        return std::nullopt;
    }
    if (qint64(bytes.size()) > kMaxPatternTextSize)
        return tooLongForText(sourceName);
    QByteArray decoded;
    if (const std::optional<QStringConverter::Encoding> encoding = wideEncoding(bytes)) {
        QStringDecoder decoder(*encoding);
        decoded = QString(decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())))).toUtf8();
        bytes = viewOf(decoded);
    }
    return readText(bytes, sourceName, world);
}

std::optional<QString> writePatternFile(const QString& path, std::span<const CellState, kCellCount> cells,
                                        WriteMode mode)
{
    RegularFile file(path, RegularFile::Mode::WriteInPlace);
    if (file.error() == EISDIR)
        return QCoreApplication::translate("PatternFile", "\"%1\" is a folder; the pattern was not saved.").arg(shown(path));
    if (file.isNotRegular())
        return QCoreApplication::translate("PatternFile", "\"%1\" is %2, not a regular file; the pattern was not saved.")
            .arg(shown(path), file.whatItIs());
    if (!file.isOpen())
        return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be opened for writing: %2. The "
                                                          "pattern was not saved.")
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
        outcome = QCoreApplication::translate("PatternFile", "The file is incomplete: its first bytes may have been "
                                                             "replaced.");
    return QCoreApplication::translate("PatternFile", "The file \"%1\" could not be written completely: %2. %3 of %4 "
                                                      "bytes were written. %5")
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
