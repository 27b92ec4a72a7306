/*
 * Tests the Preferences dialog over its main window: its layout, the bounds check on its two text
 * boxes, and what each way of closing it does to the settings and the picture. Some tests build
 * the dialog directly, through OpenDialog where keyboard focus matters. Others go through
 * Preferences_Click(), which returns once the dialog is closed, so a ModalAnswer has to be set up
 * beforehand to operate the dialog from its function. A green line scribbled on the surface tells
 * whether closing redrew the picture.
 */
#include "tests/support/modalanswer.h"
#include "ui/options.h"
#include "ui/quorlform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quorl;
using namespace quorl::test;

namespace {

// The dialog over a main window, shown and active so that focus moves for real.
struct OpenDialog {
    OpenDialog()
    {
        form.show();
        dialog.show();
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks depend on this activation and the wait after it.
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }
    // Declared before the dialog because members are built in this order and the dialog is
    // constructed from the form. Destruction runs the other way, so the dialog goes first.
    quorlForm form;
    options dialog{form};
};

// Row 2 lies above the first row of cells, whose outline starts at y = 6 at size 10. Redrawing
// cells does not touch it, so the line disappears only when the surface is blanked.
void scribbleOn(quorlForm& form) { form.surface().horizontalLine(0, 300, 2, qRgb(0, 255, 0)); }
bool hasScribble(quorlForm& form) { return form.surface().picture().pixel(150, 2) == qRgb(0, 255, 0); }

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void labelsAreReadable();
    void opensWithTheMainWindowsSettings_data();
    void opensWithTheMainWindowsSettings();
    void tabOrder();
    void boundsAreCheckedOnLeavingABox_data();
    void boundsAreCheckedOnLeavingABox();
    void okCopiesTheSettingsAndRedraws();
    void okWithUnchangedValuesRecomputesTheExtent();
    void cancelLeavesTheSettings_data();
    void cancelLeavesTheSettings();
    void closeBoxClosesWithoutRedraw();
    void enterPressesOnlyAFocusedButton();
    void okPressLeavingABadBoxDoesNotClose();
};

void OptionsTest::controls()
{
    quorlForm form;
    options dialog(form);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(dialog.size(), QSize(410, 328));
    // Equal minimum and maximum sizes keep the user from resizing the dialog, which suits controls
    // placed at fixed coordinates.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog.threshold->geometry(), QRect(235, 12, 46, 19));
    QCOMPARE(dialog.cellsize->geometry(), QRect(237, 61, 43, 20));
    QCOMPARE(dialog.cmdCancel->geometry(), QRect(240, 296, 73, 25));
    QCOMPARE(dialog.cmdOK->geometry(), QRect(320, 296, 73, 25));
    QCOMPARE(dialog.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cmdCancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.cellShape[0]->text(), QStringLiteral("Circle"));
    QCOMPARE(dialog.cellShape[1]->text(), QStringLiteral("Square"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Random threshold for new quorlforms (0,0 - 1.0) : "));
    QCOMPARE(dialog.Label2->text(), QStringLiteral("Graphic style : "));
    QCOMPARE(dialog.Label3->text(), QStringLiteral("Cell size (pixels) : "));
    QCOMPARE(dialog.Label1->geometry(), QRect(10, 15, 219, 16));
    QCOMPARE(dialog.Label2->geometry(), QRect(162, 39, 75, 16));
    QCOMPARE(dialog.Label3->geometry(), QRect(152, 63, 84, 16));
}

void OptionsTest::labelsAreReadable()
{
    quorlForm form;
    options dialog(form);
    // QFontInfo reports the font really in use, not the one asked for, so a substituted font is
    // caught here before its different widths upset the measurements below.
    QVERIFY2(QFontInfo(dialog.font()).family() == QStringLiteral("Liberation Sans Narrow"),
             "the set-up installs fonts-liberation");
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.Label1, dialog.Label2, dialog.Label3, dialog.cellShape[0],
                                                     dialog.cellShape[1]}) {
        // Labels and radio buttons share no base class with a text() method, but both offer "text"
        // as a Qt property.
        const QString text = w->property("text").toString();
        const QFontMetrics metrics(w->font());
        // A radio button's indicator takes part of its width, so 20 pixels are held back from the
        // room for its caption.
        const int room = qobject_cast<QRadioButton*>(w) ? w->width() - 20 : w->width();
        QVERIFY2(metrics.horizontalAdvance(text) <= room, qPrintable(text));
        QVERIFY2(metrics.height() <= w->height(), qPrintable(text));
    }
}

void OptionsTest::opensWithTheMainWindowsSettings_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("selected");
    QTest::newRow("circle") << "0" << 0;
    QTest::newRow("square") << "1" << 1;
}

void OptionsTest::opensWithTheMainWindowsSettings()
{
    QFETCH(QString, shape);
    QFETCH(int, selected);
    quorlForm form;
    // The fields are cell size, shape and threshold, in that order. All three are strings, so
    // swapping two of them would still compile.
    form.settings = {QStringLiteral("12"), shape, QStringLiteral("0.25")};
    options dialog(form);
    QVERIFY(dialog.cellShape[selected]->isChecked());
    QVERIFY(!dialog.cellShape[1 - selected]->isChecked());
    QCOMPARE(dialog.shapeValue, shape);
    QCOMPARE(dialog.threshold->text(), QStringLiteral("0.25"));
    QCOMPARE(dialog.cellsize->text(), QStringLiteral("12"));
}

void OptionsTest::tabOrder()
{
    OpenDialog open;
    options& d = open.dialog;
    QCOMPARE(QApplication::focusWidget(), d.cmdOK);
    // The radio buttons count as one stop, and Tab lands on the checked one: Square here, because
    // the default shape is "1". Ending on OK, where the focus began, shows that the cycle closes.
    const QList<QWidget*> order = {d.cmdCancel, d.threshold, d.cellShape[1], d.cellsize, d.cmdOK};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void OptionsTest::boundsAreCheckedOnLeavingABox_data()
{
    QTest::addColumn<bool>("cellSizeBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bad");

    // Both limits belong to the valid range, and fractions such as 7.5 are accepted. Empty text
    // counts as bad, and so does "1e", although it begins with a digit: the whole text has to be a
    // number.
    QTest::newRow("size 5") << true << "5" << false;
    QTest::newRow("size 20") << true << "20" << false;
    QTest::newRow("size 7.5") << true << "7.5" << false;
    QTest::newRow("size 4.99") << true << "4.99" << true;
    QTest::newRow("size 20.01") << true << "20.01" << true;
    QTest::newRow("size empty") << true << "" << true;
    QTest::newRow("size abc") << true << "abc" << true;
    QTest::newRow("threshold 0") << false << "0" << false;
    QTest::newRow("threshold 1") << false << "1" << false;
    QTest::newRow("threshold -0.01") << false << "-0.01" << true;
    QTest::newRow("threshold 1.01") << false << "1.01" << true;
    QTest::newRow("threshold empty") << false << "" << true;
    QTest::newRow("threshold 1e") << false << "1e" << true;
}

void OptionsTest::boundsAreCheckedOnLeavingABox()
{
    QFETCH(bool, cellSizeBox);
    QFETCH(QString, text);
    QFETCH(bool, bad);
    OpenDialog open;
    options& d = open.dialog;
    QLineEdit* box = cellSizeBox ? d.cellsize : d.threshold;
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);
    box->setText(text);

    // Has to exist before the Tab key is sent, since leaving the box is what brings up the
    // message.
    ModalAnswer answer([](QWidget* modal) {
        auto* message = qobject_cast<QMessageBox*>(modal);
        // Inside this function a failed QVERIFY records the failure but returns only from the
        // function, not from the test.
        QVERIFY(message);
        QCOMPARE(message->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(message->icon(), QMessageBox::NoIcon);
        message->button(QMessageBox::Cancel)->click(); // the answer is ignored
    });
    QTest::keyClick(box, Qt::Key_Tab);
    if (bad) {
        QTRY_VERIFY(answer.seen());
        QCOMPARE(answer.title(), QStringLiteral("Error!"));
        QCOMPARE(answer.text(), cellSizeBox
                                           ? QStringLiteral("Incorrect value, cell size should be between 5 and 20 pixels")
                                           : QStringLiteral("Incorrect value, threshold should be between 0.0 and 1.0"));
        // The focus comes back to the box with the bad text still in it, ready to be corrected.
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), text);
    } else {
        // Leaves time for a late message to appear, since seen() would also be false if it were
        // asked too early.
        QTest::qWait(50);
        QVERIFY(!answer.seen());
        QVERIFY(QApplication::focusWidget() != box);
    }
}

void OptionsTest::okCopiesTheSettingsAndRedraws()
{
    quorlForm form;
    scribbleOn(form);
    ModalAnswer answer([](QWidget* modal) {
        auto* d = qobject_cast<options*>(modal);
        QVERIFY(d);
        d->cellShape[0]->click();
        d->threshold->setText(QStringLiteral("0.75"));
        d->cellsize->setText(QStringLiteral("20"));
        d->cmdOK->click();
    });
    form.Preferences_Click();
    QCOMPARE(form.settings.shapeValue, QStringLiteral("0"));
    QCOMPARE(form.settings.randThreshold, QStringLiteral("0.75"));
    QCOMPARE(form.settings.cellsize, QStringLiteral("20"));
    // nearest(382 / 20) - 1 = 19 - 1 = 18 and nearest(332 / 20) - 1 = 17 - 1 = 16. The height
    // shows that the quotient is rounded: cutting 16.6 down to 16 would give 15.
    QCOMPARE(form.world().maxX(), 18);
    QCOMPARE(form.world().maxY(), 16);
    QVERIFY(!hasScribble(form));
    const QImage& picture = form.surface().picture();
    // At size 20 cell (1, 1) is centred on (20, 20), so its circle reaches x = 20 + 8 = 28.
    QCOMPARE(picture.pixel(28, 20), qRgb(240, 240, 240)); // circle of cell (1, 1): radius 8
    QCOMPARE(picture.pixel(12, 12), kBackground);          // where the square's corner would be
}

void OptionsTest::okWithUnchangedValuesRecomputesTheExtent()
{
    quorlForm form;
    // Puts the extent out of step with the surface, at 9 x 9 cells. OK has to work it out again
    // from the surface, even though comparing old and new settings would find no change.
    form.world().setExtent(100, 100, 10);
    form.immediateRepaint();
    ModalAnswer answer([](QWidget* modal) { qobject_cast<options*>(modal)->cmdOK->click(); });
    form.Preferences_Click();
    QCOMPARE(form.world().maxX(), 37);
    QCOMPARE(form.world().maxY(), 32);
    QCOMPARE(form.surface().picture().pixel(374, 324), qRgb(240, 240, 240));
}

void OptionsTest::cancelLeavesTheSettings_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Cancel and Escape drop the edits made in the dialog but still redraw the main window: the
// scribble goes, and the cells come back in the old size and shape.
void OptionsTest::cancelLeavesTheSettings()
{
    QFETCH(bool, escape);
    quorlForm form;
    scribbleOn(form);
    ModalAnswer answer([escape](QWidget* modal) {
        auto* d = qobject_cast<options*>(modal);
        d->cellShape[0]->click();
        d->cellsize->setText(QStringLiteral("15"));
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->cmdCancel->click();
    });
    form.Preferences_Click();
    QCOMPARE(form.settings.shapeValue, QStringLiteral("1"));
    QCOMPARE(form.settings.cellsize, QStringLiteral("10"));
    QVERIFY(!hasScribble(form));
    QCOMPARE(form.surface().picture().pixel(6, 6), qRgb(240, 240, 240));
}

// Unlike Cancel and Escape, the close box leaves the picture alone. QDialog by default handles a
// close as reject(), so the two paths have to be kept apart for the scribble to survive.
void OptionsTest::closeBoxClosesWithoutRedraw()
{
    quorlForm form;
    scribbleOn(form);
    ModalAnswer answer([](QWidget* modal) {
        auto* d = qobject_cast<options*>(modal);
        d->cellsize->setText(QStringLiteral("15"));
        d->close();
    });
    form.Preferences_Click();
    QCOMPARE(form.settings.cellsize, QStringLiteral("10"));
    QVERIFY(hasScribble(form));
}

// In an ordinary QDialog, Return in a line edit presses the default button. Here it must do
// nothing until a button itself has the focus.
void OptionsTest::enterPressesOnlyAFocusedButton()
{
    OpenDialog open;
    options& d = open.dialog;
    d.threshold->setFocus();
    QTest::keyClick(d.threshold, Qt::Key_Return);
    QVERIFY(d.isVisible());
    d.cmdOK->setFocus();
    QTest::keyClick(d.cmdOK, Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void OptionsTest::okPressLeavingABadBoxDoesNotClose()
{
    OpenDialog open;
    options& d = open.dialog;
    d.cellsize->setFocus();
    d.cellsize->setText(QStringLiteral("abc"));
    ModalAnswer answer([](QWidget*) {});
    // A simulated mouse press moves the focus out of the box first, as a user's would, and so sets
    // off the bounds check. Calling click() on the button would leave the focus where it is.
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    QTRY_VERIFY(answer.seen());
    QVERIFY(d.isVisible());
    QCOMPARE(open.form.settings.cellsize, QStringLiteral("10"));
    QTRY_COMPARE(QApplication::focusWidget(), d.cellsize);
}

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
