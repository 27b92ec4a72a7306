/*
 * Drives the preferences dialog through key presses, clicks and focus changes, and checks its
 * layout, its checks on typed text and what each way of closing it does to the main window. Some
 * tests hold the dialog directly, built on a default Settings. Others open it from the menu, where
 * the call returns only after the dialog closes, so a ModalAnswer has to be set up beforehand to
 * act inside it. Whether the main window was redrawn is read from its picture: a green line drawn
 * beforehand is gone after a redraw.
 */
#include "tests/support/dialogsinside.h"
#include "tests/support/layout.h"
#include "tests/support/menuitems.h"
#include "tests/support/modalanswer.h"
#include "ui/mainwindow.h"
#include "ui/preferencesdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>

using namespace quorl;
using namespace quorl::test;

namespace {

// The dialog over a main window, shown and active so that focus moves for real.
struct OpenDialog {
    OpenDialog()
    {
        window.show();
        dialog.show();
        // Keyboard focus belongs to the active window, so without this the tests of tab order and
        // of leaving a box could not rely on focusWidget().
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }
    // Declared before the dialog, which is built on a reference to it; members are destroyed in
    // reverse order, so the dialog also goes first.
    MainWindow window;
    PreferencesDialog dialog{Settings(), window};
};

// A translation into a language of longer words: the dialog's every text
// half as long again ("Cancel" becomes "CanCancel").
class LongerTexts : public QTranslator {
public:
    // A null string means "no translation here", so texts of other contexts stay as written. For
    // the dialog's own texts the first half, rounded down, goes in front of the whole.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArrayView(context) != "quorl::PreferencesDialog")
            return {};
        const QString text = QString::fromUtf8(sourceText);
        return text.left(text.size() / 2) + text;
    }
    // No translation file is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }
};

// Puts a green mark on row 2 of the picture without touching the world or the settings;
// hasScribble reads one pixel from the middle of it, so a redraw shows up as the mark's absence.
void scribbleOn(MainWindow& window) { window.run().surface().horizontalLine(0, 300, 2, qRgb(0, 255, 0)); }
bool hasScribble(MainWindow& window) { return window.run().surface().picture().pixel(150, 2) == qRgb(0, 255, 0); }

} // namespace

class PreferencesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void controls();
    void centredOnTheScreenByItsOuterSize();
    void labelsAreReadable_data();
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
    void okWithBadTextInABoxNeverLeftSaysSo_data();
    void okWithBadTextInABoxNeverLeftSaysSo();
};

void PreferencesDialogTest::controls()
{
    MainWindow window;
    PreferencesDialog dialog(Settings(), window);
    const auto parts = inside(dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(dialog.size(), QSize(410, 328));
    // Equal minimum and maximum sizes are what stop the user from resizing the dialog, so the
    // fixed coordinates below stay valid.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(parts.thresholdBox->geometry(), QRect(235, 12, 46, 19));
    QCOMPARE(parts.cellSizeBox->geometry(), QRect(237, 61, 43, 20));
    QCOMPARE(parts.cancelButton->geometry(), QRect(240, 296, 73, 25));
    QCOMPARE(parts.okButton->geometry(), QRect(320, 296, 73, 25));
    QCOMPARE(parts.okButton->text(), QStringLiteral("OK"));
    QCOMPARE(parts.cancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(parts.circleButton->text(), QStringLiteral("Circle"));
    QCOMPARE(parts.squareButton->text(), QStringLiteral("Square"));
    QCOMPARE(parts.thresholdLabel->text(), QStringLiteral("Random threshold for new quorlforms (0,0 - 1.0) : "));
    QCOMPARE(parts.shapeLabel->text(), QStringLiteral("Graphic style : "));
    QCOMPARE(parts.cellSizeLabel->text(), QStringLiteral("Cell size (pixels) : "));
    // geometry() is relative to a widget's parent; placeIn gives the place within the dialog,
    // whatever the parent is.
    QCOMPARE(placeIn(dialog, *parts.circleButton).topLeft(), QPoint(233, 38));
    QCOMPARE(placeIn(dialog, *parts.squareButton).topLeft(), QPoint(288, 39));
}

void PreferencesDialogTest::centredOnTheScreenByItsOuterSize()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PreferencesDialog dialog(Settings(), window);
    dialog.show();
    // The window manager's frame is known only once the window is on the screen, so
    // frameGeometry() is read after this wait; earlier it could be just the bare 410 x 328.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = window.screen()->geometry();
    const QRect outer = dialog.frameGeometry();
    // Integer division: an outer width of 410 on a screen 1920 wide starting at 0 gives a left
    // edge of 755.
    QCOMPARE(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    QCOMPARE(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);
}

void PreferencesDialogTest::labelsAreReadable_data()
{
    QTest::addColumn<bool>("longerTexts");
    QTest::newRow("as written") << false;
    QTest::newRow("in a language of longer words") << true;
}

void PreferencesDialogTest::labelsAreReadable()
{
    QFETCH(bool, longerTexts);
    // Installed before the dialog is built, so that the dialog's texts are looked up through it.
    // It outlives both windows, and its destructor removes it from the application, so the next
    // test sees the plain texts again.
    LongerTexts translation;
    if (longerTexts)
        QCoreApplication::installTranslator(&translation);
    MainWindow window;
    PreferencesDialog dialog(Settings(), window);
    const auto parts = inside(dialog);
    // The widths measured below depend on the font. With a substitute font they would say nothing
    // about the real layout, so that case fails here with its own message.
    QVERIFY2(QFontInfo(dialog.font()).family() == QStringLiteral("Liberation Sans Narrow"),
             "the set-up installs fonts-liberation");
    // Shows that the translator really took effect; otherwise the row with longer words would
    // merely repeat the plain one.
    QCOMPARE(parts.cancelButton->text(), longerTexts ? QStringLiteral("CanCancel") : QStringLiteral("Cancel"));
    const QList<QWidget*> controls = {parts.thresholdLabel, parts.shapeLabel,   parts.cellSizeLabel,
                                      parts.thresholdBox,   parts.circleButton, parts.squareButton,
                                      parts.cellSizeBox,    parts.cancelButton, parts.okButton};
    for (QWidget* w : controls) {
        // QWidget has no text() of its own, but labels, buttons and line edits share a "text"
        // property, so one loop can serve them all.
        const QString text = w->property("text").toString();
        // Line edits are left out because their contents scroll; they still go through the
        // placement checks below.
        if (!qobject_cast<QLineEdit*>(w)) {
            // The whole text is shown: a radio button's indicator takes about 20 pixels.
            const QFontMetrics metrics(w->font());
            const int room = qobject_cast<QRadioButton*>(w) ? w->width() - 20 : w->width();
            QVERIFY2(metrics.horizontalAdvance(text) <= room, qPrintable(text));
            QVERIFY2(metrics.height() <= w->height(), qPrintable(text));
        }
        QVERIFY2(dialog.rect().contains(placeIn(dialog, *w)), qPrintable(text));
        // Each control is compared with the others in dialog coordinates, and the failure message
        // names both texts of an overlapping pair.
        for (QWidget* other : controls)
            QVERIFY2(other == w || !placeIn(dialog, *other).intersects(placeIn(dialog, *w)),
                     qPrintable(text + QStringLiteral(" / ") + other->property("text").toString()));
    }
    // Each label stands on its control's row, just before it.
    for (const auto& [label, control] : {std::pair<QWidget*, QWidget*>(parts.thresholdLabel, parts.thresholdBox),
                                         std::pair<QWidget*, QWidget*>(parts.shapeLabel, parts.circleButton),
                                         std::pair<QWidget*, QWidget*>(parts.cellSizeLabel, parts.cellSizeBox)}) {
        // Rows match when the vertical centres differ by at most 3 pixels, which leaves room for
        // controls of different heights; the gap from label to control may be at most 10.
        QVERIFY(qAbs(label->geometry().center().y() - placeIn(dialog, *control).center().y()) <= 3);
        QVERIFY(placeIn(dialog, *control).x() - label->geometry().right() <= 10);
    }
}

void PreferencesDialogTest::opensWithTheMainWindowsSettings_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("selected");
    QTest::newRow("circle") << "0" << 0;
    QTest::newRow("square") << "1" << 1;
}

void PreferencesDialogTest::opensWithTheMainWindowsSettings()
{
    QFETCH(QString, shape);
    QFETCH(int, selected);
    MainWindow window;
    // The order is cell size, shape, threshold. The values differ from the defaults 10 and 0.5, so
    // a dialog that ignored the window's settings would be noticed.
    window.run().setSettings({QStringLiteral("12"), shape, QStringLiteral("0.25")});
    // What the dialog that Edit > Preferences opens shows, read before it closes.
    bool selectedChecked = false;
    // Both flags start with the failing value, so the test cannot pass if the dialog was never
    // read.
    bool otherChecked = true;
    QString shown[3];
    // Runs while chooseMenuItem is still waiting in the dialog. The widgets may be gone
    // afterwards, so what they show is copied out here and compared later.
    ModalAnswer answer([&](QWidget* modal) {
        if (auto* d = qobject_cast<PreferencesDialog*>(modal)) {
            selectedChecked = (selected == 0 ? inside(*d).circleButton : inside(*d).squareButton)->isChecked();
            otherChecked = (selected == 0 ? inside(*d).squareButton : inside(*d).circleButton)->isChecked();
            shown[0] = inside(*d).shape;
            shown[1] = inside(*d).thresholdBox->text();
            shown[2] = inside(*d).cellSizeBox->text();
        }
        // Outside the if, so that an unexpected modal window is closed too and the menu call can
        // return.
        modal->close();
    });
    chooseMenuItem(window, "preferencesAction");
    QVERIFY(answer.seen());
    QVERIFY(selectedChecked);
    QVERIFY(!otherChecked);
    QCOMPARE(shown[0], shape);
    QCOMPARE(shown[1], QStringLiteral("0.25"));
    QCOMPARE(shown[2], QStringLiteral("12"));
}

void PreferencesDialogTest::tabOrder()
{
    OpenDialog open;
    PreferencesDialog& d = open.dialog;
    const auto parts = inside(d);
    // Focus starts on OK, and five Tab presses lead back to it, so the loop covers the whole
    // cycle. The two radio buttons count as one stop, the checked one, here the square.
    QCOMPARE(QApplication::focusWidget(), parts.okButton);
    const QList<QWidget*> order = {parts.cancelButton, parts.thresholdBox, parts.squareButton, parts.cellSizeBox,
                                   parts.okButton};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void PreferencesDialogTest::boundsAreCheckedOnLeavingABox_data()
{
    QTest::addColumn<bool>("cellSizeBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: the text is good

    const QString size = QStringLiteral("Incorrect value, cell size should be between 5 and 20 pixels");
    const QString threshold = QStringLiteral("Incorrect value, threshold should be between 0.0 and 1.0");
    QTest::newRow("size 5") << true << "5" << "";
    QTest::newRow("size 20") << true << "20" << "";
    // Sizes need not be whole numbers, a comma serves as the decimal sign as well as a point, and
    // exponents are accepted: 1e1 is 10.
    QTest::newRow("size 7.5") << true << "7.5" << "";
    QTest::newRow("size 7,5") << true << "7,5" << "";
    QTest::newRow("size 1e1") << true << "1e1" << "";
    // Just outside the bounds on either side: neither 4.99 nor 20.01 is rounded into the range
    // first.
    QTest::newRow("size 4.99") << true << "4.99" << size;
    QTest::newRow("size 20.01") << true << "20.01" << size;
    // A valid number that is too large gets the range message, not the "not a number" one.
    QTest::newRow("size 1e9") << true << "1e9" << size;
    // An empty box counts as bad text, and the message quotes it as a pair of quotes with nothing
    // between.
    QTest::newRow("size empty") << true << "" << "Incorrect value, the cell size \"\" is not a number";
    QTest::newRow("size abc") << true << "abc" << "Incorrect value, the cell size \"abc\" is not a number";
    QTest::newRow("threshold 0") << false << "0" << "";
    QTest::newRow("threshold 1") << false << "1" << "";
    QTest::newRow("threshold 0,5") << false << "0,5" << "";
    QTest::newRow("threshold 1e-1") << false << "1e-1" << "";
    // "0." and 78 threes make 80 characters with a value of about 0.33: length alone is no reason
    // to refuse a text.
    QTest::newRow("threshold of 80 digits")
        << false << QStringLiteral("0.") + QString(78, QLatin1Char('3')) << "";
    QTest::newRow("threshold too small for a double") // 0 to a double, so within the range
        << false << QStringLiteral("0.") + QString(9990, QLatin1Char('0')) + QStringLiteral("1") << "";
    QTest::newRow("threshold -0.01") << false << "-0.01" << threshold;
    QTest::newRow("threshold 1.01") << false << "1.01" << threshold;
    QTest::newRow("threshold empty") << false << "" << "Incorrect value, the threshold \"\" is not a number";
    // An exponent sign without digits is not a number, although the text starts with one.
    QTest::newRow("threshold 1e") << false << "1e" << "Incorrect value, the threshold \"1e\" is not a number";
}

void PreferencesDialogTest::boundsAreCheckedOnLeavingABox()
{
    QFETCH(bool, cellSizeBox);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const bool bad = !message.isEmpty();
    OpenDialog open;
    PreferencesDialog& d = open.dialog;
    const auto parts = inside(d);
    QLineEdit* box = cellSizeBox ? parts.cellSizeBox : parts.thresholdBox;
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);
    // Setting the text leaves the focus where it is, so the check is not due until the Tab below.
    box->setText(text);

    ModalAnswer answer([](QWidget* modal) {
        auto* error = qobject_cast<QMessageBox*>(modal);
        QVERIFY(error);
        QCOMPARE(error->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(error->icon(), QMessageBox::NoIcon);
        // Pressing Cancel rather than OK shows that the choice makes no difference: the focus
        // still returns to the box and the text stays as typed.
        error->button(QMessageBox::Cancel)->click(); // the answer is ignored
    });
    QTest::keyClick(box, Qt::Key_Tab);
    if (bad) {
        // The message and the return of the focus may come only once the event loop runs, hence
        // the waiting forms.
        QTRY_VERIFY(answer.seen());
        QCOMPARE(answer.title(), QStringLiteral("Error!"));
        QCOMPARE(answer.text(), message);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), text);
    } else {
        // That no message comes cannot be waited for, so a late one is given 50 ms to appear.
        QTest::qWait(50);
        QVERIFY(!answer.seen());
        QVERIFY(QApplication::focusWidget() != box);
    }
}

void PreferencesDialogTest::okCopiesTheSettingsAndRedraws()
{
    MainWindow window;
    scribbleOn(window);
    // The changes are made in the open dialog, and the click on OK closes it, which lets
    // chooseMenuItem return to the checks below.
    ModalAnswer answer([](QWidget* modal) {
        auto* d = qobject_cast<PreferencesDialog*>(modal);
        QVERIFY(d);
        inside(*d).circleButton->click();
        inside(*d).thresholdBox->setText(QStringLiteral("0.75"));
        inside(*d).cellSizeBox->setText(QStringLiteral("20"));
        inside(*d).okButton->click();
    });
    chooseMenuItem(window, "preferencesAction");
    QCOMPARE(window.run().settings().shape, QStringLiteral("0"));
    QCOMPARE(window.run().settings().fillThreshold, QStringLiteral("0.75"));
    QCOMPARE(window.run().settings().cellSize, QStringLiteral("20"));
    // Doubling the cell size from 10 to 20 halves the extent of 37 x 32, rounded down: 18 x 16.
    QCOMPARE(window.run().world().maxX(), 18);
    QCOMPARE(window.run().world().maxY(), 16);
    QVERIFY(!hasScribble(window));
    const QImage& picture = window.run().surface().picture();
    // The cell's centre is (20, 20), so 20 + 8 puts (28, 20) on the circle's rightmost point. A
    // square reaching equally far would have a corner at (12, 12), which lies about 11 pixels from
    // the centre and so outside the circle.
    QCOMPARE(picture.pixel(28, 20), qRgb(240, 240, 240)); // circle of cell (1, 1): radius 8
    QCOMPARE(picture.pixel(12, 12), kBackground);          // where the square's corner would be
}

void PreferencesDialogTest::okWithUnchangedValuesRecomputesTheExtent()
{
    MainWindow window;
    // An extent that does not fit the surface, together with an emptied picture: OK has to restore
    // both, even though no setting changes.
    window.run().world().setExtent(100, 100, 10);
    window.run().surface().clear();
    ModalAnswer answer([](QWidget* modal) { inside(*qobject_cast<PreferencesDialog*>(modal)).okButton->click(); });
    chooseMenuItem(window, "preferencesAction");
    QCOMPARE(window.run().world().maxX(), 37);
    QCOMPARE(window.run().world().maxY(), 32);
    // At cell size 10 the last cell, (37, 32), is centred on (370, 320) and its square reaches 4
    // pixels out, so this is its far corner.
    QCOMPARE(window.run().surface().picture().pixel(374, 324), qRgb(240, 240, 240));
}

void PreferencesDialogTest::cancelLeavesTheSettings_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void PreferencesDialogTest::cancelLeavesTheSettings()
{
    QFETCH(bool, escape);
    MainWindow window;
    scribbleOn(window);
    ModalAnswer answer([escape](QWidget* modal) {
        auto* d = qobject_cast<PreferencesDialog*>(modal);
        inside(*d).circleButton->click();
        // 15 is within the bounds, so no error message gets in the way, and it differs from the 10
        // expected afterwards.
        inside(*d).cellSizeBox->setText(QStringLiteral("15"));
        if (escape)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            inside(*d).cancelButton->click();
    });
    chooseMenuItem(window, "preferencesAction");
    QCOMPARE(window.run().settings().shape, QStringLiteral("1"));
    QCOMPARE(window.run().settings().cellSize, QStringLiteral("10"));
    // Cancel and Escape drop the edits but still redraw, unlike the close box, which leaves the
    // picture alone.
    QVERIFY(!hasScribble(window));
    // The near corner of cell (1, 1) as a square at size 10: 10 - 4 = 6. It shows that the redraw
    // used the old settings.
    QCOMPARE(window.run().surface().picture().pixel(6, 6), qRgb(240, 240, 240));
}

void PreferencesDialogTest::closeBoxClosesWithoutRedraw()
{
    MainWindow window;
    scribbleOn(window);
    ModalAnswer answer([](QWidget* modal) {
        auto* d = qobject_cast<PreferencesDialog*>(modal);
        inside(*d).cellSizeBox->setText(QStringLiteral("15"));
        d->close();
    });
    chooseMenuItem(window, "preferencesAction");
    QCOMPARE(window.run().settings().cellSize, QStringLiteral("10"));
    // The mark is still there, so closing the window by its close box neither took the new cell
    // size nor redrew.
    QVERIFY(hasScribble(window));
}

void PreferencesDialogTest::enterPressesOnlyAFocusedButton()
{
    OpenDialog open;
    PreferencesDialog& d = open.dialog;
    const auto parts = inside(d);
    parts.thresholdBox->setFocus();
    // Return in a line edit would press a dialog's default button if it had one; here the dialog
    // must stay open.
    QTest::keyClick(parts.thresholdBox, Qt::Key_Return);
    QVERIFY(d.isVisible());
    parts.okButton->setFocus();
    QTest::keyClick(parts.okButton, Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void PreferencesDialogTest::okPressLeavingABadBoxDoesNotClose()
{
    OpenDialog open;
    PreferencesDialog& d = open.dialog;
    const auto parts = inside(d);
    parts.cellSizeBox->setFocus();
    parts.cellSizeBox->setText(QStringLiteral("abc"));
    ModalAnswer answer([](QWidget*) {});
    // The click moves the focus out of the bad box, which sets off the check for leaving it; the
    // press must then not accept the dialog.
    QTest::mouseClick(parts.okButton, Qt::LeftButton);
    QTRY_VERIFY(answer.seen());
    QVERIFY(d.isVisible());
    // The dialog's own copy of the settings is unchanged: "abc" was not taken over.
    QCOMPARE(d.settings().cellSize, QStringLiteral("10"));
    QTRY_COMPARE(QApplication::focusWidget(), parts.cellSizeBox);
}

void PreferencesDialogTest::okWithBadTextInABoxNeverLeftSaysSo_data()
{
    QTest::addColumn<bool>("cellSizeBox");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("threshold, click") << false << false;
    QTest::newRow("threshold, Enter") << false << true;
    QTest::newRow("cell size, click") << true << false;
}

void PreferencesDialogTest::okWithBadTextInABoxNeverLeftSaysSo()
{
    QFETCH(bool, cellSizeBox);
    QFETCH(bool, byEnter);
    OpenDialog open;
    PreferencesDialog& d = open.dialog;
    const auto parts = inside(d);
    QLineEdit* box = cellSizeBox ? parts.cellSizeBox : parts.thresholdBox;
    // Focus goes to OK before the text is set, so the box is never left with bad text in it and
    // only OK's own check can find it.
    parts.okButton->setFocus();
    box->setText(QStringLiteral("7 cells")); // as a drop puts it there: the focus stays on OK
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    if (byEnter)
        QTest::keyClick(parts.okButton, Qt::Key_Return);
    else
        QTest::mouseClick(parts.okButton, Qt::LeftButton);
    QTRY_VERIFY(answer.seen());
    QCOMPARE(answer.title(), QStringLiteral("Error!"));
    // The text starts with a digit, yet it is refused as a whole rather than read as 7.
    QVERIFY2(answer.text().contains(QStringLiteral("\"7 cells\" is not a number")), qPrintable(answer.text()));
    QVERIFY(d.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(d.settings().cellSize, QStringLiteral("10"));
    // Neither setting is taken over when one box is bad, whichever box that is.
    QCOMPARE(d.settings().fillThreshold, QStringLiteral("0.5"));
    // Returning the focus to the box could set off its own check as well, so a second message is
    // given time to appear.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeModalWidget(), nullptr); // one message, not two
}

QTEST_MAIN(PreferencesDialogTest)
#include "tst_preferencesdialog.moc"
