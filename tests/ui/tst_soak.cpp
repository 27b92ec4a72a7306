// A long run through the real tick path at the array's full extent, with
// pattern files saved and opened between generations; built for the
// sanitizer run, where any stray read or write is reported.
#include "tests/support/referencestep.h"
#include "ui/mainwindow.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorl;

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void tenThousandGenerations();
};

void SoakTest::tenThousandGenerations()
{
    constexpr int kGenerations = 10000;
    constexpr int kFileEvery = 1000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("soak.qrl"));

    MainWindow window;
    window.settings.cellSize = QStringLiteral("5");
    window.surface().resize(5000, 5000);
    window.updateExtent();
    QCOMPARE(window.world().maxX(), 999);
    QCOMPARE(window.world().maxY(), 999);
    window.newRandomGrid(); // a soup of density 0.5
    auto reference = std::make_unique<World>(window.world());
    window.patternFiles().showChooser = [&file](QFileDialog& chooser) {
        chooser.selectFile(file);
        return int(QDialog::Accepted);
    };

    window.go();
    for (int generation = 1; generation <= kGenerations; ++generation) {
        window.tick();
        test::referenceGeneration(*reference);
        if (generation % kFileEvery == 0) {
            window.save();
            window.open();
            QVERIFY2(std::equal(reference->bytes().begin(), reference->bytes().end(), window.world().bytes().begin()),
                     qPrintable(QStringLiteral("differs after generation %1").arg(generation)));
            qInfo("generation %d: same cells as the plain step", generation);
        }
    }
    QVERIFY(window.isRunning());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
