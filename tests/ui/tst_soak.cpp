// A long run through the real tick path at the array's full extent, with
// pattern files saved and opened between generations; built for the
// sanitizer run, where any stray read or write is reported.
#include "tests/support/referencestep.h"
#include "ui/quorlform.h"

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

    quorlForm form;
    form.settings.cellsize = QStringLiteral("5");
    form.surface().resize(5000, 5000);
    form.initVariables();
    QCOMPARE(form.world().maxX(), 999);
    QCOMPARE(form.world().maxY(), 999);
    form.New_Click(); // a soup of density 0.5
    auto reference = std::make_unique<World>(form.world());
    form.patternFiles().showChooser = [&file](QFileDialog& chooser) {
        chooser.selectFile(file);
        return int(QDialog::Accepted);
    };

    form.Go_Click();
    for (int generation = 1; generation <= kGenerations; ++generation) {
        form.Timer1_Timer();
        test::referenceGeneration(*reference);
        if (generation % kFileEvery == 0) {
            form.Save_Click();
            form.Load_Click();
            QVERIFY2(std::equal(reference->bytes().begin(), reference->bytes().end(), form.world().bytes().begin()),
                     qPrintable(QStringLiteral("differs after generation %1").arg(generation)));
            qInfo("generation %d: same cells as the plain step", generation);
        }
    }
    QVERIFY(form.isRunning());
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
