// A label's text made to fit its place by a smaller font, down to half its size.
#include "tests/support/layout.h"
#include "ui/common/fittext.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace quorl;

class FitTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::expectTheRunsFonts(); }
    void aTextShrinksToItsPlaceAndNoFurtherThanHalf_data();
    void aTextShrinksToItsPlaceAndNoFurtherThanHalf();
};

namespace {

// A font's size in points, or in pixels where it is given so.
double sizeOf(const QFont& font) { return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize(); }

} // namespace

void FitTextTest::aTextShrinksToItsPlaceAndNoFurtherThanHalf_data()
{
    QTest::addColumn<bool>("inPixels");
    QTest::addColumn<double>("placeAt"); // the place the text needs at this share of its size; 0 for almost none
    QTest::addColumn<bool>("fits");      // whether it fits in the end
    for (const bool inPixels : {false, true}) {
        const char* unit = inPixels ? "pixels" : "points";
        QTest::addRow("in %s, fits", unit) << inPixels << 1.0 << true;
        QTest::addRow("in %s, fits three quarters of its size", unit) << inPixels << 0.75 << true;
        QTest::addRow("in %s, fits nowhere", unit) << inPixels << 0.0 << false;
    }
}

void FitTextTest::aTextShrinksToItsPlaceAndNoFurtherThanHalf()
{
    QFETCH(bool, inPixels);
    QFETCH(double, placeAt);
    QFETCH(bool, fits);
    const double given = inPixels ? 20 : 12;
    const auto withSize = [inPixels](double size) {
        QFont font(QStringLiteral("DejaVu Sans"));
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
        return font;
    };
    QLabel label(QStringLiteral("Quorl runs the B3/S23 cellular automaton"));
    label.setFont(withSize(placeAt > 0 ? given * placeAt : given));
    label.setFixedSize(placeAt > 0 ? label.sizeHint() : QSize(4, 4));
    label.setFont(withSize(given));

    shrinkToFit(label);
    const double size = sizeOf(label.font());
    const QSize needed = label.sizeHint();
    const QString seen = QStringLiteral("size %1 of %2, needing %3 x %4 in %5 x %6")
                             .arg(size).arg(given).arg(needed.width()).arg(needed.height())
                             .arg(label.width()).arg(label.height());
    QVERIFY2((needed.width() <= label.width() && needed.height() <= label.height()) == fits, qPrintable(seen));
    QVERIFY2(size >= given / 2, qPrintable(seen));
    if (placeAt == 1.0)
        QCOMPARE(size, given);
    // No smaller than it needs to be.
    if (placeAt > 0)
        QVERIFY2(size >= given * placeAt, qPrintable(seen));
}

QTEST_MAIN(FitTextTest)
#include "tst_fittext.moc"
