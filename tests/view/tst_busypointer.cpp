// The hourglass guard: on while it lives, and on leaving it takes off its own
// hourglass and nothing under it.
#include "view/busypointer.h"

#include <QGuiApplication>
#include <QTest>

#include <optional>

using namespace quorl;

namespace {

// The override pointer's shape, or -1 where none is set.
int overrideShape()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

class BusyPointerTest : public QObject {
    Q_OBJECT
private slots:
    void leavingKeepsWhatWasUnder_data();
    void leavingKeepsWhatWasUnder();
};

void BusyPointerTest::leavingKeepsWhatWasUnder_data()
{
    QTest::addColumn<bool>("outerGuard");
    QTest::addColumn<int>("pointerBefore"); // an override set first, or -1
    QTest::newRow("alone") << false << -1;
    QTest::newRow("inside another guard") << true << -1;
    QTest::newRow("over a pointer of its own") << false << int(Qt::ClosedHandCursor);
}

void BusyPointerTest::leavingKeepsWhatWasUnder()
{
    QFETCH(bool, outerGuard);
    QFETCH(int, pointerBefore);
    if (pointerBefore >= 0)
        QGuiApplication::setOverrideCursor(QCursor(Qt::CursorShape(pointerBefore)));
    {
        std::optional<BusyPointer> outer;
        if (outerGuard)
            outer.emplace();
        const int under = overrideShape();
        {
            const BusyPointer busy;
            QCOMPARE(overrideShape(), int(Qt::WaitCursor));
        }
        QCOMPARE(overrideShape(), under);
    }
    QCOMPARE(overrideShape(), pointerBefore);
    if (pointerBefore >= 0)
        QGuiApplication::restoreOverrideCursor();
    QCOMPARE(overrideShape(), -1);
}

QTEST_MAIN(BusyPointerTest)
#include "tst_busypointer.moc"
