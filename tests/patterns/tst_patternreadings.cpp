// Small pattern texts read as Open reads them: the cells each gives, as the
// reference simulator (bgolly -m 0 -o out.rle IN) reads the same text, or
// the message of a refusal.
#include "patterns/patternfile.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace quorl;

namespace {

// A picture in the form pictureOf gives, with no dead row or column around it, so every expected
// glider can be compared with it as a string.
const char* const kGlider = ".o./..o/ooo";

// The live cells of the grid as a picture of their bounding box: rows
// separated by '/', '.' dead, 'o' alive; empty without any.
QString pictureOf(const World& world)
{
    // The bounds start inside out, so the first live cell sets all four. Without a live cell top
    // stays at kGridSide and bottom at -1, the row loop below never runs, and the picture is
    // empty.
    int left = kGridSide, right = -1, top = kGridSide, bottom = -1;
    for (int y = 0; y < kGridSide; ++y)
        for (int x = 0; x < kGridSide; ++x)
            if (isLive(world.at(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QString picture;
    for (int y = top; y <= bottom; ++y) {
        // The separator goes before every row but the first, so a picture has no '/' at its end.
        if (y > top)
            picture += QLatin1Char('/');
        // Dead cells within the box are written out, so a short row is padded to the width of the
        // widest: "o$2o!" gives "o./oo". Where the box lies on the grid is lost, so these tests do
        // not check a pattern's position.
        for (int x = left; x <= right; ++x)
            picture += QLatin1Char(isLive(world.at(x, y)) ? 'o' : '.');
    }
    return picture;
}

} // namespace

// Qt Test pairs the two slots by name: the one ending in _data fills a table, and the other then
// runs once for each row of it. Renaming one without the other would leave the test without its
// rows.
class PatternReadingsTest : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheReferenceSimulatorDoes_data();
    void readsAsTheReferenceSimulatorDoes();
};

void PatternReadingsTest::readsAsTheReferenceSimulatorDoes_data()
{
    // The columns must be added before the first row, and their names and types must match the
    // QFETCH lines of the test.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("picture"); // the cells read, or nothing for a refusal
    QTest::addColumn<QString>("message"); // the refusal, %1 standing for the name; nothing when it reads

    // The values follow the order of the columns. The empty message is what marks the row as one
    // that must be read.
    const auto reads = [](const char* name, const QByteArray& text, const char* picture) {
        QTest::newRow(name) << text << QString::fromLatin1(picture) << QString();
    };
    // UTF-8 here, where the pictures need only Latin-1, because an expected message may quote a
    // letter such as 'é'. The message must not be empty, or the test would take the row for one
    // that reads.
    const auto refuses = [](const char* name, const QByteArray& text, const char* message) {
        QTest::newRow(name) << text << QString() << QString::fromUtf8(message);
    };

    // Run counts: a blank drops the count before it, a line end does not.
    reads("RLE count, a space, its letter", "x = 3, y = 1\n3 o!", "o");
    reads("RLE count, a tab, its letter", "x = 3, y = 1\n3\to!", "o");
    reads("RLE count before a line end", "x = 3, y = 1\n3\no!", "ooo");
    reads("RLE count before a CR LF and a comment", "x = 3, y = 1\r\n3\r\n#C between\r\no!", "ooo");
    // The blank drops the 1, and the 2 starts afresh: two cells, not one, three or twelve.
    reads("RLE count 1, a space, 2o", "x = 3, y = 1\n1 2o!", "oo");
    // The first o, one for 0o and two for 2o make four cells; a count of 0 taken at its word would
    // give three.
    reads("RLE 0o is one cell", "x = 4, y = 1\no0o2o!", "oooo");
    reads("RLE 0$ is one line end", "x = 1, y = 3\no0$o$o!", "o/o/o");
    // The text may end without '!', and a count that no letter follows adds nothing. The dead cell
    // of the b falls outside the picture.
    reads("RLE count at the end of the text", "x = 3, y = 3\nbo12", "o");
    reads("RLE count with leading zeros", "x = 3, y = 1\n000000000000000003o!", "ooo");

    // Plain text, without a header and with one.
    reads("plain text in lowercase", ".o.\n..o\nooo\n", kGlider);
    reads("plain text whose first row is dots", "..\n.O\n", "o");
    reads("plain text whose first rows are dots", "...\r\n...\r\n.O.\r\n..O\r\nOOO\r\n", kGlider);
    // An empty picture shows that the text was read and not merely passed over: the cell set
    // before reading has to be gone.
    reads("plain text of comments alone", "!Name: nothing\n!\n", "");
    reads("a lone !", "!", "");
    // The first line makes this RLE, where a line end does not end a row. The three lines run
    // together as ".o...oooo", and the picture leaves out the leading dead cell.
    reads("RLE after comments, in lowercase rows", "#N joined\n.o.\n..o\nooo\n", "o...oooo");

    // Rules.
    reads("RLE #r rule", "#r 23/3\nbo$2bo$3o!", kGlider);
    // This notation puts survival before birth: 23/3 is B3/S23, while 23/36 is B36/S23 and is
    // refused. The message quotes the rule as the text wrote it.
    refuses("RLE #r other rule", "#C a comment\n#r 23/36\nbo$2bo$3o!",
            "The pattern in \"%1\" is for the rule \"23/36\"; Quorl plays only B3/S23.");
    reads("RLE header's rule over #r", "#r 23/36\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!", kGlider);
    refuses("RLE #r kept by a header without a rule", "#r 23/36\nx = 3, y = 3\nbo$2bo$3o!",
            "The pattern in \"%1\" is for the rule \"23/36\"; Quorl plays only B3/S23.");
    reads("RLE #R is a comment", "#R 23/36\nbo$2bo$3o!", kGlider);
    reads("RLE survival digits in another order", "x = 3, y = 1, rule = B3/S32\n3o!", "ooo");
    reads("Life 1.05 survival digits in another order", "#Life 1.05\n#R 32/3\n*\n", "o");
    // The last rule line before the end is the rule, wherever it stands.
    const char* const otherRule = "The pattern in \"%1\" is for the rule \"B36/S23\"; Quorl plays only B3/S23.";
    refuses("RLE #r after the header", "x = 3, y = 1\n#r B36/S23\n3o!", otherRule);
    refuses("RLE #r inside the body", "x = 3, y = 1\n3o\n#r B36/S23\n!", otherRule);
    refuses("RLE #r over the header's rule", "x = 3, y = 1, rule = B3/S23\n#r B36/S23\n3o!", otherRule);
    // The header's rule cannot be refused as soon as it is met, since a later line may still
    // replace it.
    reads("RLE #r over the header's other rule", "x = 3, y = 1, rule = B36/S23\n#r B3/S23\n3o!", "ooo");
    reads("RLE #r after the end", "x = 3, y = 1\n3o!\n#r B36/S23\n", "ooo");
    reads("RLE the last of two #r", "#r B36/S23\n#r B3/S23\nx = 3, y = 1\n3o!", "ooo");
    refuses("RLE #r with no rule inside the body", "x = 3, y = 1\n3o\n#r\n!",
            "The pattern in \"%1\" cannot be read: line 3: \"#r\" is followed by no rule.");
    // The plane is 4 cells wide, so the run of 5 loses its last cell. The dot in the first row is
    // only padding to that width.
    reads("RLE plane from #r inside the body", "x = 5, y = 1\n3o$\n#r B3/S23:P4,4\n5o!", "ooo./oooo");
    refuses("Life 1.06 #R before the cells", "#Life 1.06\n#R B36/S23\n0 0\n1 0\n2 0\n", otherRule);
    refuses("Life 1.06 #R between the cells", "#Life 1.06\n0 0\n1 0\n#R 23/36\n2 0\n",
            "The pattern in \"%1\" is for the rule \"23/36\"; Quorl plays only B3/S23.");
    refuses("Life 1.06 #R after the cells", "#Life 1.06\n#R 23/3\n0 0\n1 0\n2 0\n#R 23/36\n",
            "The pattern in \"%1\" is for the rule \"23/36\"; Quorl plays only B3/S23.");
    reads("Life 1.06 the last of two #R", "#Life 1.06\n#R 23/36\n0 0\n1 0\n2 0\n#R 23/3\n", "ooo");
    reads("Life 1.06 #r is a comment", "#Life 1.06\n#r 23/36\n0 0\n1 0\n2 0\n", "ooo");
    // The cells at x = 2 and 3 lie outside a plane of 2 by 2 and are still kept, unlike in RLE.
    reads("Life 1.06 no plane cuts a cell off", "#Life 1.06\n#R 23/3:P2,2\n0 0\n1 0\n2 0\n3 0\n", "oooo");
    refuses("Life 1.06 #R with no rule", "#Life 1.06\n#R\n0 0\n",
            "The pattern in \"%1\" cannot be read: line 2: \"#R\" is followed by no rule.");
    reads("Life 1.05 the last of two #R", "#Life 1.05\n#R 23/36\n#P 0 0\n***\n#R 23/3\n", "ooo");
    refuses("Life 1.05 #R after the cells", "#Life 1.05\n#R 23/3\n#P 0 0\n***\n#R 23/36\n",
            "The pattern in \"%1\" is for the rule \"23/36\"; Quorl plays only B3/S23.");
    // Another rule's pattern is refused for its rule, whatever its cells
    // hold; B3/S23's for a cell it has no meaning for.
    refuses("RLE another rule's letters", "x = 3, y = 1, rule = Codd\nABA!",
            "The pattern in \"%1\" is for the rule \"Codd\"; Quorl plays only B3/S23.");
    // The unknown letters come before the line that names the rule, so a bad letter can be refused
    // only once the last rule is known.
    refuses("RLE another rule's letters, then its #r", "x = 3, y = 2\n2.D$\nDC\n#r 345/3/6\n!",
            "The pattern in \"%1\" is for the rule \"345/3/6\"; Quorl plays only B3/S23.");
    refuses("RLE another rule's count too large", "x = 1, y = 1, rule = B36/S23\n1000000000000000o!", otherRule);
    // The reverse case: the last rule is B3/S23, so the letter is refused after all, with the line
    // where it stood and not the line of the #r.
    refuses("RLE a letter, then #r B3/S23", "x = 3, y = 1, rule = B36/S23\noDo\n#r B3/S23\n!",
            "The pattern in \"%1\" cannot be read: line 2: unknown letter 'D'.");
    reads("RLE a letter after the end", "x = 3, y = 1, rule = B3/S23\n3o!D", "ooo");
    refuses("RLE without a header, another rule's letters", "#r Codd\nABA!",
            "The pattern in \"%1\" is for the rule \"Codd\"; Quorl plays only B3/S23.");
    refuses("Life 1.05 another rule's cells", "#Life 1.05\n#R 23/36\n*X*\n", "The pattern in \"%1\" is for the rule "
                                                                           "\"23/36\"; Quorl plays only B3/S23.");
    refuses("Life 1.05 a cell, then another rule", "#Life 1.05\n*X*\n#P 1\n#R B36/S23\n", otherRule);
    refuses("Life 1.06 another rule's states", "#Life 1.06\n0 0 2\n#R B36/S23\n", otherRule);
    refuses("Life 1.06 a state in B3/S23", "#Life 1.06\n#R B36/S23\n0 0 2\n#R B3/S23\n",
            "The pattern in \"%1\" cannot be read: line 3: a cell needs two whole numbers, \"x y\".");
    refuses("RLE #r with no rule", "#r\nbo$2bo$3o!",
            "The pattern in \"%1\" cannot be read: line 1: \"#r\" is followed by no rule.");
    refuses("RLE rule = with no rule", "x = 3, y = 1, rule =\n3o!",
            "The pattern in \"%1\" cannot be read: line 1: \"rule =\" is followed by no rule.");
    refuses("Life 1.05 #R with no rule", "#Life 1.05\n#R  \n*\n",
            "The pattern in \"%1\" cannot be read: line 2: \"#R\" is followed by no rule.");

    // Header keys whose values hold commas.
    reads("RLE rule followed by a word", "x = 3, y = 1, rule = B3/S23, foo\n3o!", "ooo");
    reads("RLE position of two numbers", "x = 3, y = 1, pos = -1,-2\n3o!", "ooo");
    refuses("RLE position, then another rule", "x = 3, y = 1, pos = -1,-2, rule = B36/S23, foo\n3o!",
            "The pattern in \"%1\" is for the rule \"B36/S23\"; Quorl plays only B3/S23.");

    // A bounded plane: its top-left corner at the text's origin, and cells
    // outside it dropped.
    reads("RLE beyond a plane's right edge", "x = 5, y = 1, rule = B3/S23:P3,3\n2obob!", "oo");
    // The cells stand at x = 0, 1 and 3. A width of 3 drops the last, as in the row above, and a
    // width of 4 keeps it.
    reads("RLE within a wider plane", "x = 5, y = 1, rule = B3/S23:P4,4\n2obob!", "oo.o");
    // The rows 0 to 2 remain, of which the third is dead; the cells in rows 3 and 4 are dropped.
    reads("RLE beyond a plane's bottom", "x = 2, y = 5, rule = B3/S23:P3,3\no$2o$b$o$o!", "o./oo");
    reads("RLE run cut at a plane's edge", "x = 5, y = 1, rule = B3/S23:P3,3\n5o!", "ooo");
    reads("RLE wholly beyond a plane", "x = 4, y = 1, rule = B3/S23:P3,3\n3bo!", "");
    // A size of 0 sets no bound in that direction: the cell at x = 9 stays, while the one in row 4
    // is beyond the height of 3.
    reads("RLE plane without a bound across", "x = 10, y = 5, rule = B3/S23:P0,3\n9bo4$o!", "o");
    // One size serves for both directions: the last cell, in row 5, is outside a square of 5.
    reads("RLE plane of one size", "x = 4, y = 1, rule = B3/S23:P5\nbobo$5$o!", "o.o");
    // The 3 after the space does not count: the picture is 2 by 2, as a plane of the single size 2
    // gives.
    reads("RLE plane size after a space", "x = 3, y = 3, rule = B3/S23:P2, 3\n3o$3o$3o!", "oo/oo");
    // The cell at x = 3 is kept though the plane is 3 wide, as in Life 1.06 and not as in RLE.
    reads("Life 1.05 cells beyond its plane", "#Life 1.05\n#R 23/3:P3,3\n#P 0 0\n**.*\n", "oo.o");
    refuses("RLE plane with a shift", "x = 1, y = 1, rule = B3/S23:P-5,5\no!",
            "The pattern in \"%1\" is for a bounded plane with a shift, \"B3/S23:P-5,5\", which no grid has: only the "
            "edges of a torus or a Klein bottle are shifted.");
    refuses("Life 1.05 plane with a shift", "#Life 1.05\n#R B3/S23:P5+1,5\n*\n",
            "The pattern in \"%1\" is for a bounded plane with a shift, \"B3/S23:P5+1,5\", which no grid has: only the "
            "edges of a torus or a Klein bottle are shifted.");
    refuses("RLE unknown surface", "x = 1, y = 1, rule = B3/S23:X\no!",
            "The pattern in \"%1\" is for the rule \"B3/S23:X\", B3/S23 on a kind of grid that Quorl does not know.");
    refuses("RLE plane of three sizes", "x = 1, y = 1, rule = B3/S23:P5,5,5\no!",
            "The pattern in \"%1\" is for the rule \"B3/S23:P5,5,5\", B3/S23 on a kind of grid that Quorl does not "
            "know.");

    // Numbers: the value decides, not the number of digits.
    reads("Life 1.06 coordinate with leading zeros", "#Life 1.06\n0000000000000001 0\n0 0\n", "oo");
    refuses("RLE count past 15 digits' worth", "x = 1, y = 1\n0001000000000000000o!",
            "The pattern in \"%1\" cannot be read: line 2: a run count is too large.");
    // Each run has the largest count of 15 digits, so none is refused by itself; only their sum is
    // too large. 4612 of them come to about 4.612e18, just past 2^62, which is about 4.6117e18;
    // 4611 would fall short of it.
    const QByteArray farRuns = QByteArray("999999999999999b").repeated(4612); // past 2^62
    refuses("RLE one cell too far to count", "x = 1, y = 1\n" + farRuns + "o!",
            "The pattern in \"%1\" cannot be read: it places a live cell 4,611,686,018,427,387,904 or more cells "
            "from its origin, too far to count.");
    // With a live cell at the origin as well, the refusal is for the pattern's size and no longer
    // for one cell's distance.
    refuses("RLE two cells too far apart to count", "x = 1, y = 1\no" + farRuns + "o!",
            "The pattern in \"%1\" is larger than Quorl's largest grid of 999 x 999 cells: its cells lie too far "
            "apart to count.");

    // Letters named so that they can be told apart.
    refuses("RLE zero-width space", "x = 1, y = 1\n\xE2\x80\x8Bo!",
            "The pattern in \"%1\" cannot be read: line 2: unknown letter U+200B, a character that shows nothing.");
    refuses("RLE no-break space", "x = 1, y = 1\no\xC2\xA0o!",
            "The pattern in \"%1\" cannot be read: line 2: unknown letter U+00A0, a space.");
    // The space and the tab each stand for one dead cell, so with the dot there are three between
    // the live ones.
    reads("Life 1.05 blanks in a row", "#Life 1.05\n*. \t*\n", "o...o");
    refuses("plain text no-break space", "!\n.O.\n.O\xC2\xA0O\n",
            "The pattern in \"%1\" cannot be read: line 3: unknown cell U+00A0, a space.");
    refuses("plain text a letter", "!\n.O.\n.\xC3\xA9.\n", "The pattern in \"%1\" cannot be read: line 3: unknown cell 'é'.");
    // 0xE2 0x80 begins a sequence of three bytes that the o breaks off, and the message names its
    // first byte. The letter after a \x escape must not be a hex digit: a b there would be taken
    // into the escape.
    refuses("RLE byte that is no UTF-8", "x = 1, y = 1\n\xE2\x80o!",
            "The pattern in \"%1\" cannot be read: line 2: unknown letter the byte 0xE2.");
}

void PatternReadingsTest::readsAsTheReferenceSimulatorDoes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, picture);
    QFETCH(QString, message);
    // A new world for each row, so no cell of an earlier text can reach a later picture.
    auto world = std::make_unique<World>();
    // The largest extent, as --export-rle reads in.
    world->setExtent((kMaxExtent + 1) * 5, (kMaxExtent + 1) * 5, 5);
    world->at(0, 0) = Alive; // gone when a text is read, kept when it is refused
    const QString source = QStringLiteral("pattern");
    const PatternReading reading = readPatternData(text, source, *world);
    if (message.isEmpty()) {
        // A failure here prints the refusal and leaves the function, so the pictures are compared
        // only for a text that was read.
        QVERIFY2(reading.read, qPrintable(reading.refusal));
        QCOMPARE(pictureOf(*world), picture);
    } else {
        QVERIFY(!reading.read);
        QCOMPARE(reading.refusal, message.arg(source));
        // Cells written before the refusal would show beside the one set above, so this checks
        // that a refused text leaves the world as it was.
        QCOMPARE(pictureOf(*world), QStringLiteral("o"));
    }
}

// The GUILESS main starts a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(PatternReadingsTest)
#include "tst_patternreadings.moc"
