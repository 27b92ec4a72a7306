// A long run through the real tick path at the array's full extent, with
// pattern files saved and opened between generations; built for the
// sanitizer run, where any stray read or write is reported.
// QUORL_SOAK_GENERATIONS sets a longer (or shorter) run.
#include "tests/support/menuitems.h"
#include "tests/support/referencestep.h"
#include "ui/mainwindow.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorl;

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void longRunAtTheFullExtent();
};

void SoakTest::longRunAtTheFullExtent()
{
    // About two minutes under the sanitizers on a 2-core machine.
    const int generations = qEnvironmentVariableIntValue("QUORL_SOAK_GENERATIONS") > 0
                                ? qEnvironmentVariableIntValue("QUORL_SOAK_GENERATIONS")
                                : 1500;
    constexpr int kFileEvery = 500;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("soak.qrl"));

    MainWindow window;
    // Cell size 1 keeps the whole 999 x 999 extent on a surface of a
    // million pixels; the painter's other sizes have their own tests.
    window.run().surface().resize(1001, 1001);
    window.run().setSettings({.cellSize = QStringLiteral("1")});
    QCOMPARE(window.run().world().maxX(), 999);
    QCOMPARE(window.run().world().maxY(), 999);
    test::chooseMenuItem(window, "newAction"); // a soup of density 0.5
    auto reference = std::make_unique<World>(window.run().world());
    window.openAndSave().showChooser = [&file](QFileDialog& chooser) {
        chooser.selectFile(file);
        return int(QDialog::Accepted);
    };

    test::chooseMenuItem(window, "goAction");
    for (int generation = 1; generation <= generations; ++generation) {
        window.run().tick();
        test::referenceGeneration(*reference);
        if (generation % kFileEvery == 0 || generation == generations) {
            test::chooseMenuItem(window, "saveAction");
            test::chooseMenuItem(window, "openAction");
            QVERIFY2(std::equal(reference->bytes().begin(), reference->bytes().end(), window.run().world().bytes().begin()),
                     qPrintable(QStringLiteral("differs after generation %1").arg(generation)));
            qInfo("generation %d: same cells as the plain step", generation);
        }
    }
    QVERIFY(window.run().generationTimer().isActive());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
