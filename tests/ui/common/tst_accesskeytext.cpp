// The access key's underline of a caption drawn whole: under its letter,
// where that letter stands in the caption, left to right or right to left.
#include "tests/support/layout.h"
#include "ui/common/accesskeytext.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace quorl;

namespace {

constexpr int kLeft = 20;     // where the caption starts
constexpr int kBaseline = 40; // the caption's base line: its letters' ink ends in the row above

QImage captionPicture(const QString& caption, Qt::LayoutDirection direction, bool withKey)
{
    QImage picture(400, 60, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(direction);
    const auto draw = [](QPainter& on, const QString& text, CaptionPass) {
        on.drawText(QPointF(kLeft, kBaseline), text);
    };
    if (withKey)
        drawWithLettersJoined(painter, caption, draw);
    else
        draw(painter, QString(caption).remove(QLatin1Char('&')), CaptionPass::Showing);
    return picture;
}

QRect differenceOf(const QImage& a, const QImage& b)
{
    QRect differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ |= QRect(x, y, 1, 1);
    return differ;
}

} // namespace

class AccessKeyTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::expectTheRunsFonts(); }
    void theKeysLetterIsUnderlined_data();
    void theKeysLetterIsUnderlined();
};

void AccessKeyTextTest::theKeysLetterIsUnderlined_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Letters that stay on the base line, so that the underline touches none.
    QTest::newRow("first letter") << "&Open" << Qt::LeftToRight;
    QTest::newRow("inside a word") << "E&xit" << Qt::LeftToRight;
    QTest::newRow("last letter") << "Sav&e" << Qt::LeftToRight;
    QTest::newRow("right to left, first letter") << "&\u05E4\u05EA\u05D7" << Qt::RightToLeft;
    QTest::newRow("right to left, inside a word") << "\u05E4&\u05EA\u05D7" << Qt::RightToLeft;
    QTest::newRow("right to left, last letter") << "\u05E4\u05EA&\u05D7" << Qt::RightToLeft;
    // Letters that join: each stands in the form it takes in its word.
    QTest::newRow("joined, first letter") << "&\u0645\u0644\u0641" << Qt::RightToLeft;
    QTest::newRow("joined, inside a word") << "\u0645&\u0644\u0641" << Qt::RightToLeft;
}

void AccessKeyTextTest::theKeysLetterIsUnderlined()
{
    QFETCH(QString, caption);
    QFETCH(Qt::LayoutDirection, direction);
    const QImage keyed = captionPicture(caption, direction, true);
    const QImage plain = captionPicture(caption, direction, false);
    const QRect line = differenceOf(keyed, plain);

    // Where the letter stands: the advance of the caption up to it and up
    // to the letter after it, from the left end or, right to left, from the right.
    const QString shown = QString(caption).remove(QLatin1Char('&'));
    const qsizetype letter = caption.indexOf(QLatin1Char('&'));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    const QFontMetricsF metrics(font, &keyed);
    const qreal before = metrics.horizontalAdvance(shown, int(letter));
    const qreal through = metrics.horizontalAdvance(shown, int(letter + 1));
    const qreal width = metrics.horizontalAdvance(shown);
    const qreal left = kLeft + (direction == Qt::LeftToRight ? before : width - through);
    const qreal right = kLeft + (direction == Qt::LeftToRight ? through : width - before);

    const QString seen = QStringLiteral("underline at x %1 to %2, rows %3 to %4; the letter at x %5 to %6")
                             .arg(line.left()).arg(line.right() + 1).arg(line.top()).arg(line.bottom())
                             .arg(left).arg(right);
    QVERIFY2(!line.isEmpty(), "no underline");
    // Its ends within a pixel and a half of the letter's, the part-covered pixels at each end included.
    QVERIFY2(qAbs(line.left() - left) <= 1.5 && qAbs(line.right() + 1 - right) <= 1.5, qPrintable(seen));
    // Under the letters, in a line of a pixel or two.
    QVERIFY2(line.top() >= kBaseline && line.bottom() <= kBaseline + metrics.descent() && line.height() <= 2,
             qPrintable(seen));
}

QTEST_MAIN(AccessKeyTextTest)
#include "tst_accesskeytext.moc"
