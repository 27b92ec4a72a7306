#include "patterns/patternmessages.h"

#include "patterns/formats/cellbox.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace quorl {

namespace {

// What each placeholder of a text stands for, in the order %1, %2, ...
enum class Value {
    Source,      // the file's or the data's name
    Line,        // the line of the problem
    Found,       // the letter, number or rule the problem is about
    DataSize,    // the length of the data
    ImageSize,   // a grid image's length
    MaxTextSize, // the longest text read
    Width,       // the pattern's size
    Height,
    Side,        // the largest grid's side
    Far,         // how far from its origin a pattern's cell may lie
    Digits,      // how many digits a number may have
    Character,   // the letter or cell a reader does not know, named as its Naming says
    Surface,     // the wrapped grid a rule names, with the rule
};

template <typename Problem>
struct Words {
    Problem problem;
    const char* text;
    std::initializer_list<Value> values;
};

const Words<TextProblem> kTextProblems[] = {
    {TextProblem::NoBytes,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is empty. Quorl opens pattern files of %2 bytes and pattern texts in "
                                      "RLE, plain text, Life 1.05 and Life 1.06."),
     {Value::Source, Value::ImageSize}},
    {TextProblem::OnlyBlanks,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" holds nothing but blank lines. Quorl opens pattern files of %2 bytes "
                                      "and pattern texts in RLE, plain text, Life 1.05 and Life 1.06."),
     {Value::Source, Value::ImageSize}},
    {TextProblem::CellStates,
     QT_TRANSLATE_NOOP("PatternFile", "The file \"%1\" is shorter than a pattern file: %2 of %3 bytes."),
     {Value::Source, Value::DataSize, Value::ImageSize}},
    {TextProblem::Binary,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is neither a pattern file of %2 bytes nor a text. Quorl opens pattern "
                                      "files and pattern texts in RLE, plain text, Life 1.05 and Life 1.06."),
     {Value::Source, Value::ImageSize}},
    {TextProblem::UnknownFormat,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is a text in none of the pattern formats Quorl reads: RLE, plain text, "
                                      "Life 1.05 and Life 1.06."),
     {Value::Source}},
    {TextProblem::MalformedHeader,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: the header \"x = ..., y = ...\" "
                                      "is malformed."),
     {Value::Source, Value::Line}},
    {TextProblem::CountTooLarge,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: a run count is too large."),
     {Value::Source, Value::Line}},
    {TextProblem::PlaceNeedsTwoNumbers,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: \"#P\" needs two whole numbers."),
     {Value::Source, Value::Line}},
    {TextProblem::CellNeedsTwoNumbers,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: a cell needs two whole numbers, "
                                      "\"x y\"."),
     {Value::Source, Value::Line}},
    {TextProblem::NumberTooLarge,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: the number %3 is too large; "
                                      "Quorl reads numbers of up to %4 digits."),
     {Value::Source, Value::Line, Value::Found, Value::Digits}},
    {TextProblem::EmptyRule,
     //: %3 is what begins the line: #R, #r or rule =
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: \"%3\" is followed by no rule."),
     {Value::Source, Value::Line, Value::Found}},
    {TextProblem::OtherRule,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" is for the rule \"%2\"; Quorl plays only B3/S23."),
     {Value::Source, Value::Found}},
    {TextProblem::ShiftedPlane,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" is for a bounded plane with a shift, \"%2\", which no "
                                      "grid has: only the edges of a torus or a Klein bottle are shifted."),
     {Value::Source, Value::Found}},
    {TextProblem::UnknownSurface,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" is for the rule \"%2\", B3/S23 on a kind of grid that "
                                      "Quorl does not know."),
     {Value::Source, Value::Found}},
    {TextProblem::TooLarge,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" is %2 x %3 cells, larger than Quorl's largest grid of "
                                      "%4 x %5 cells."),
     {Value::Source, Value::Width, Value::Height, Value::Side, Value::Side}},
    {TextProblem::TooLargeToCount,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" is larger than Quorl's largest grid of %2 x %3 cells: "
                                      "its cells lie too far apart to count."),
     {Value::Source, Value::Side, Value::Side}},
    {TextProblem::CellTooFar,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: it places a live cell %2 or more cells "
                                      "from its origin, too far to count."),
     {Value::Source, Value::Far}},
};

// A rule for B3/S23 on a grid whose edges wrap around: one text, which names
// the grid with its rule from kWrappedGrids.
//: %2 is the kind of grid with its rule and what its edges do, as: a torus, "B3/S23:T40,30", whose edges wrap
//: around
const char* const kWrappedGrid = QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" is for %2; beyond the edges "
                                                                  "of Quorl's grid every cell is dead.");

const Words<TextProblem> kWrappedGrids[] = {
    //: Follows "The pattern in ... is for"; %1 is the rule as written, as B3/S23:T40,30.
    {TextProblem::Torus, QT_TRANSLATE_NOOP("PatternFile", "a torus, \"%1\", whose edges wrap around"), {Value::Found}},
    //: Follows "The pattern in ... is for"; %1 is the rule as written, as B3/S23:K40,30.
    {TextProblem::KleinBottle, QT_TRANSLATE_NOOP("PatternFile", "a Klein bottle, \"%1\", whose edges wrap around"),
     {Value::Found}},
    //: Follows "The pattern in ... is for"; %1 is the rule as written, as B3/S23:C40,30.
    {TextProblem::CrossSurface, QT_TRANSLATE_NOOP("PatternFile", "a cross-surface, \"%1\", whose edges wrap around"),
     {Value::Found}},
    //: Follows "The pattern in ... is for"; %1 is the rule as written, as B3/S23:S40.
    {TextProblem::Sphere, QT_TRANSLATE_NOOP("PatternFile", "a sphere, \"%1\", whose edges wrap around"),
     {Value::Found}},
};

const Words<SourceProblem> kSourceProblems[] = {
    {SourceProblem::GzipDamaged,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is compressed with gzip, but damaged: it could not be inflated."),
     {Value::Source}},
    {SourceProblem::GzipCutShort,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is compressed with gzip, but cut short: it ends before its compressed "
                                      "data does."),
     {Value::Source}},
    {SourceProblem::GzipEmpty,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is compressed with gzip, but holds nothing: it inflates to no bytes at "
                                      "all."),
     {Value::Source}},
    {SourceProblem::GzipTwice,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is compressed with gzip twice over; Quorl reads patterns compressed "
                                      "once."),
     {Value::Source}},
    {SourceProblem::InflatesTooLong,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" inflates to more than %2 bytes, too long for a pattern text."),
     {Value::Source, Value::MaxTextSize}},
    {SourceProblem::TooLong,
     QT_TRANSLATE_NOOP("PatternFile", "\"%1\" is more than %2 bytes long, too long for a pattern text."),
     {Value::Source, Value::MaxTextSize}},
    {SourceProblem::DecodesTooLong,
     QT_TRANSLATE_NOOP("PatternFile", "The text of \"%1\", in UTF-16 or UTF-32, is more than %2 bytes long once "
                                      "decoded to UTF-8, too long for a pattern text."),
     {Value::Source, Value::MaxTextSize}},
};

// How a letter that a reader does not know is named: a character that
// shows as itself in quotes, a space or a character that shows nothing by
// its code (U+00A0), half of a UTF-16 surrogate pair by its code (U+D800),
// and a control character or a byte that is no UTF-8 by its value (0x01).
enum class Naming { Quoted, Space, Code, Surrogate, Byte };

// The two texts of a character a reader does not know: as an RLE letter
// and as a cell of a picture.
struct UnknownCharacterWords {
    Naming naming;
    const char* letter;
    const char* cell;
};

const UnknownCharacterWords kUnknownCharacters[] = {
    {Naming::Quoted,
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown letter '%3'."),
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown cell '%3'.")},
    {Naming::Space,
     //: %3 is the character's code, as U+00A0.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown letter %3, a space."),
     //: %3 is the character's code, as U+0020.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown cell %3, a space.")},
    {Naming::Code,
     //: %3 is the character's code, as U+200B.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown letter %3, a character "
                                      "that shows nothing."),
     //: %3 is the character's code, as U+200B.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown cell %3, a character "
                                      "that shows nothing.")},
    {Naming::Surrogate,
     //: %3 is the code, as U+D800.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown letter %3, half of a "
                                      "UTF-16 surrogate pair without its other half."),
     //: %3 is the code, as U+D800.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown cell %3, half of a "
                                      "UTF-16 surrogate pair without its other half.")},
    {Naming::Byte,
     //: %3 is the byte in two hexadecimal digits.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown letter the byte 0x%3."),
     //: %3 is the byte in two hexadecimal digits.
     QT_TRANSLATE_NOOP("PatternFile", "The pattern in \"%1\" cannot be read: line %2: unknown cell the byte 0x%3.")},
};

// The code of a lone surrogate, as the wide-text decoder writes it in
// UTF-8's three bytes (ED A0 80 for U+D800); 0 for anything else.
char16_t surrogateOf(const std::string& found)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(found[i]); };
    if (found.size() != 3 || byte(0) != 0xED || byte(1) < 0xA0 || byte(1) > 0xBF || (byte(2) & 0xC0) != 0x80)
        return 0;
    return char16_t(0xD000 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
}

Naming namingOf(const std::string& found)
{
    if (surrogateOf(found))
        return Naming::Surrogate;
    const QList<uint> characters = QString::fromStdString(found).toUcs4();
    if (characters.size() != 1 || characters.front() == QChar::ReplacementCharacter || characters.front() < 0x20 ||
        characters.front() == 0x7F)
        return Naming::Byte;
    const char32_t character = char32_t(characters.front());
    if (QChar::category(character) == QChar::Separator_Space)
        return Naming::Space;
    return QChar::isPrint(character) ? Naming::Quoted : Naming::Code;
}

// The character a reader does not know, as its naming shows it.
QString shownCharacter(const std::string& found, Naming naming)
{
    if (naming == Naming::Quoted)
        return QString::fromStdString(found);
    if (naming == Naming::Byte)
        return QStringLiteral("%1").arg(uint(static_cast<unsigned char>(found.front())), 2, 16, QLatin1Char('0')).toUpper();
    const char16_t surrogate = surrogateOf(found);
    const uint code = surrogate ? surrogate : QString::fromStdString(found).toUcs4().value(0);
    return QStringLiteral("U+%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

template <typename Problem, std::size_t n>
const Words<Problem>* wordsOf(const Words<Problem> (&table)[n], Problem problem)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [&](const auto& w) { return w.problem == problem; });
    return found == std::end(table) ? nullptr : found;
}

// The translation of `text` with `values` put in at once, so that a value
// that itself holds "%1" (a file's name) stays as it is.
QString translated(const char* text, const QList<QString>& values)
{
    const QString words = QCoreApplication::translate("PatternFile", text);
    switch (values.size()) {
    case 1:
        return words.arg(values[0]);
    case 2:
        return words.arg(values[0], values[1]);
    case 3:
        return words.arg(values[0], values[1], values[2]);
    case 4:
        return words.arg(values[0], values[1], values[2], values[3]);
    case 5:
        return words.arg(values[0], values[1], values[2], values[3], values[4]);
    }
    return words;
}

// What a problem's text is told about.
struct Subject {
    const QString& source;
    const TextPatternResult& result;
    std::size_t dataSize = 0;
};

QString valueOf(Value value, const Subject& subject)
{
    const TextPatternResult& result = subject.result;
    switch (value) {
    case Value::Source:
        return subject.source;
    case Value::Line:
        return localCount(result.line);
    case Value::Found:
        return QString::fromStdString(result.found).left(80);
    case Value::DataSize:
        return localCount(qint64(subject.dataSize));
    case Value::ImageSize:
        return localCount(kPatternFileSize);
    case Value::MaxTextSize:
        return localCount(kMaxPatternTextSize);
    case Value::Width:
        return localCount(result.pattern.width);
    case Value::Height:
        return localCount(result.pattern.height);
    case Value::Side:
        return localCount(kMaxExtent);
    case Value::Far:
        return localCount(CellBox::kFar);
    case Value::Digits:
        return localCount(15);
    case Value::Character:
        return shownCharacter(result.found, namingOf(result.found));
    case Value::Surface:
        if (const auto* grid = wordsOf(kWrappedGrids, result.problem))
            return translated(grid->text, {valueOf(Value::Found, subject)});
        break;
    }
    return {};
}

QString message(const char* text, std::initializer_list<Value> values, const Subject& subject)
{
    QList<QString> texts;
    for (const Value value : values)
        texts.append(valueOf(value, subject));
    return translated(text, texts);
}

} // namespace

QString textProblemMessage(const TextPatternResult& result, const QString& source, std::size_t dataSize)
{
    const Subject subject{source, result, dataSize};
    if (result.problem == TextProblem::UnknownLetter || result.problem == TextProblem::UnknownCell) {
        const Naming naming = namingOf(result.found);
        const auto words = std::find_if(std::begin(kUnknownCharacters), std::end(kUnknownCharacters),
                                        [&](const auto& w) { return w.naming == naming; });
        return message(result.problem == TextProblem::UnknownLetter ? words->letter : words->cell,
                       {Value::Source, Value::Line, Value::Character}, subject);
    }
    if (wordsOf(kWrappedGrids, result.problem))
        return message(kWrappedGrid, {Value::Source, Value::Surface}, subject);
    if (const auto* words = wordsOf(kTextProblems, result.problem))
        return message(words->text, words->values, subject);
    return {};
}

QString sourceProblemMessage(SourceProblem problem, const QString& source)
{
    const TextPatternResult noText;
    const auto* words = wordsOf(kSourceProblems, problem);
    return words ? message(words->text, words->values, Subject{source, noText}) : QString();
}

} // namespace quorl
