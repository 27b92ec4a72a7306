#include "patterns/patternmessages.h"

#include <QTest>

using namespace quorl;

class PatternMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyProblemIsWorded();
};

// The words are a table, which no compiler checks against the problems:
// a problem left out of it would be refused in no words at all. Each loop
// runs to the last problem of its kind.
void PatternMessagesTest::everyProblemIsWorded()
{
    const QString source = QStringLiteral("a %2 name.rle");
    for (int problem = int(TextProblem::NoBytes); problem <= int(TextProblem::CellTooFar); ++problem) {
        TextPatternResult result;
        result.problem = TextProblem(problem);
        result.line = 7;
        result.found = "B3/S23:T5,5";
        const QString message = textProblemMessage(result, source, 3);
        QVERIFY2(message.contains(QLatin1String("\"a %2 name.rle\"")),
                 qPrintable(QStringLiteral("text problem %1: %2").arg(QString::number(problem), message)));
    }
    for (int problem = int(SourceProblem::GzipDamaged); problem <= int(SourceProblem::InflatesTooLong); ++problem) {
        const QString message = sourceProblemMessage(SourceProblem(problem), source);
        QVERIFY2(message.contains(QLatin1String("\"a %2 name.rle\"")),
                 qPrintable(QStringLiteral("source problem %1: %2").arg(QString::number(problem), message)));
    }
}

QTEST_GUILESS_MAIN(PatternMessagesTest)
#include "tst_patternmessages.moc"
