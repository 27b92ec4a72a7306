#include "tests/support/modalanswer.h"
#include "ui/aboutdialog.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorl;
using namespace quorl::test;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndControls();
    void explanatoryText();
    void okAndEscapeRedraw_data();
    void okAndEscapeRedraw();
    void closeBoxDoesNotRedraw();
};

void AboutTest::windowAndControls()
{
    MainWindow window;
    AboutDialog about(window);
    QCOMPARE(about.windowTitle(), QStringLiteral("About quorl"));
    QCOMPARE(about.geometry(), QRect(156, 129, 383, 248));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowIcon().isNull());
    QCOMPARE(about.picture->geometry(), QRect(8, 5, 43, 43));
    QCOMPARE(about.picture->pixmap().size(), QSize(39, 39));
    QCOMPARE(about.title->geometry(), QRect(62, 7, 307, 40));
    QCOMPARE(about.explanation->geometry(), QRect(8, 54, 369, 147));
    QVERIFY(about.explanation->isReadOnly());
    QCOMPARE(about.explanation->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(about.systemInfoButton->text(), QStringLiteral("System Info..."));
    QCOMPARE(about.systemInfoButton->geometry(), QRect(197, 216, 84, 23));
    QCOMPARE(about.okButton->geometry(), QRect(288, 216, 84, 23));
    QVERIFY(about.okButton->isDefault());
    // Every line of the text shows whole, without a horizontal scroll.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QFontMetrics metrics(about.explanation->font());
    for (const QString& line : aboutText().split(QStringLiteral("\r\n")))
        QVERIFY2(metrics.horizontalAdvance(line) <= about.explanation->viewport()->width(), qPrintable(line));
}

void AboutTest::explanatoryText()
{
    const QString text = aboutText();
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    QCOMPARE(lines.size(), 52);
    QCOMPARE(text.size(), 2750);
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 67, qPrintable(line));
    QCOMPARE(lines.count(QString()), 1); // two parts with a blank line between them
}

void AboutTest::okAndEscapeRedraw_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

void AboutTest::okAndEscapeRedraw()
{
    QFETCH(bool, escape);
    MainWindow window;
    window.surface().horizontalLine(0, 300, 6, qRgb(0, 255, 0));
    ModalAnswer answer([escape](QWidget* modal) {
        auto* about = qobject_cast<AboutDialog*>(modal);
        QVERIFY(about);
        QCOMPARE(QApplication::focusWidget(), about->okButton);
        if (escape)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::keyClick(about, Qt::Key_Return);
    });
    window.about();
    QVERIFY(answer.seen());
    QCOMPARE(window.surface().picture().pixel(6, 6), qRgb(240, 240, 240));
    QCOMPARE(window.surface().picture().pixel(15, 6), kBackground); // between two outlines
}

void AboutTest::closeBoxDoesNotRedraw()
{
    MainWindow window;
    window.surface().horizontalLine(0, 300, 6, qRgb(0, 255, 0));
    ModalAnswer answer([](QWidget* modal) { modal->close(); });
    window.about();
    QVERIFY(answer.seen());
    QCOMPARE(window.surface().picture().pixel(15, 6), qRgb(0, 255, 0));
}

QTEST_MAIN(AboutTest)
#include "tst_aboutdialog.moc"
