/*
 * Checks the About dialog in two ways. Built directly, its layout, fixed size and text are
 * compared with `aboutText()`. Opened from the main window's menu, its effect on the grid behind
 * it is read from single pixels: a green line is drawn on the surface first, and whether it
 * survives tells whether closing the dialog redrew the grid. OK and Escape redraw, the close box
 * does not.
 */
#include "tests/support/dialogsinside.h"
#include "tests/support/layout.h"
#include "tests/support/menuitems.h"
#include "tests/support/modalanswer.h"
#include "ui/aboutdialog.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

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
    AboutDialog about(&window);
    const auto parts = inside(about);
    QCOMPARE(about.windowTitle(), QStringLiteral("About quorl"));
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowIcon().isNull());
    QCOMPARE(parts.picture->pixmap().size(), QSize(39, 39));
    QVERIFY(parts.explanation->isReadOnly());
    QCOMPARE(parts.explanation->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(parts.systemInfoButton->text(), QStringLiteral("System Info..."));
    QVERIFY(parts.okButton->isDefault());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.screen()->geometry().contains(about.frameGeometry()));
    // Each part inside the window, apart from the others, its text whole;
    // the buttons on one row below the text, OK last.
    expectTextsFit(about);
    expectApart({parts.picture, parts.title, parts.explanation, parts.systemInfoButton, parts.okButton});
    QCOMPARE(parts.systemInfoButton->y(), parts.okButton->y());
    // `bottom()` is top + height - 1, so a text at y 10 and 20 high ends at 29 and a button at 30
    // passes.
    QVERIFY(parts.okButton->y() > parts.explanation->geometry().bottom());
    QVERIFY(parts.systemInfoButton->geometry().right() < parts.okButton->x());
    // Every line of the text shows whole, without a horizontal scroll.
    const QFontMetrics metrics(parts.explanation->font());
    for (const QString& line : aboutText().split(QStringLiteral("\r\n")))
        QVERIFY2(metrics.horizontalAdvance(line) <= parts.explanation->viewport()->width(), qPrintable(line));
}

void AboutTest::explanatoryText()
{
    const QString text = aboutText();
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    // Equal counts mean no line feed stands without its carriage return.
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The closing line break leaves an empty last piece, which would count as a second blank line
    // below.
    lines.removeLast();
    QCOMPARE(lines.count(QString()), 1); // two parts with a blank line between them
    // The window shows that text, line for line.
    AboutDialog about;
    // That same break gives the document an empty last block: "a", blank, "b" are three lines but
    // four blocks.
    QCOMPARE(inside(about).explanation->document()->blockCount(), lines.size() + 1);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(inside(about).explanation->document()->findBlockByNumber(i).text(), lines[i]);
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
    window.run().surface().horizontalLine(0, 300, 6, qRgb(0, 255, 0));
    // Set up before the menu item is chosen, since the dialog is modal and must be answered while
    // it is up.
    ModalAnswer answer([escape](QWidget* modal) {
        auto* about = qobject_cast<AboutDialog*>(modal);
        QVERIFY(about);
        QCOMPARE(QApplication::focusWidget(), inside(*about).okButton);
        if (escape)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::keyClick(about, Qt::Key_Return);
    });
    chooseMenuItem(window, "aboutAction");
    QVERIFY(answer.seen());
    // Grey here shows the outlines drawn anew; background at (15, 6) shows the green line was
    // wiped, not just drawn over.
    QCOMPARE(window.run().surface().picture().pixel(6, 6), qRgb(240, 240, 240));
    QCOMPARE(window.run().surface().picture().pixel(15, 6), kBackground); // between two outlines
}

void AboutTest::closeBoxDoesNotRedraw()
{
    MainWindow window;
    window.run().surface().horizontalLine(0, 300, 6, qRgb(0, 255, 0));
    // A plain QDialog rejects on Escape and on close alike, so this holds the two apart.
    ModalAnswer answer([](QWidget* modal) { modal->close(); });
    chooseMenuItem(window, "aboutAction");
    QVERIFY(answer.seen());
    QCOMPARE(window.run().surface().picture().pixel(15, 6), qRgb(0, 255, 0));
}

QTEST_MAIN(AboutTest)
#include "tst_aboutdialog.moc"
