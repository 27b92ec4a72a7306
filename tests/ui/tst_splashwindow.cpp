/*
 * Checks the splash window's looks and the hand-over by which it gives way to the main window. The
 * splash builds the main window at once, and takeMainWindow passes it to the caller before the
 * splash is shown; the timer, a click on the frame, a character key or closing the splash then
 * shows it. The tests count the main window's show events, because a hand-over must happen once
 * even when two causes follow each other. Afterwards the splash deletes itself, which a QPointer
 * makes visible.
 */
#include "ui/splashwindow.h"
#include "tests/support/dialogsinside.h"
#include "tests/support/layout.h"
#include "tests/support/menuitems.h"
#include "tests/support/modalanswer.h"
#include "ui/mainwindow.h"
#include "ui/version.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace quorl;
using namespace quorl::test;

namespace {

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* window) { window->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // False passes the event on, so the watched window behaves as if nobody were counting.
        return false;
    }
};

// A splash as the program starts it, and the main window it made.
struct Start {
    Start()
    {
        main = splash->takeMainWindow();
        splash->show();
        // The counter is attached while the main window is still hidden, so its first showing is
        // counted too.
        counter = std::make_unique<ShowCounter>(main.get());
    }
    // After a hand-over the splash is already gone and the QPointer null, which delete accepts; in
    // a test that ends earlier this frees it. It runs before the members are destroyed, so the
    // splash goes before the main window.
    ~Start() { delete splash.data(); }
    QPointer<SplashWindow> splash = new SplashWindow;
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<ShowCounter> counter;
};

// Where a label's text leaves ink, its vertically centred line's tight box.
QRect inkOf(const QLabel& label)
{
    const QFontMetrics metrics(label.font());
    // tightBoundingRect is relative to the baseline, so the box is moved down to it. A label at y
    // 10 with height 40, a line height of 30 and an ascent of 24 has its line's top at 15 and its
    // baseline at 39.
    const int top = label.y() + (label.height() - metrics.height()) / 2;
    return metrics.tightBoundingRect(label.text()).translated(label.x(), top + metrics.ascent());
}

} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void windowAndControls();
    void mainWindowIsReadyBeforeTheSplashShows();
    void handsOverAfterItsTimer();
    void handsOverOnceOnAClickOnTheFrame();
    void handsOverOnAKeyPress();
    void clicksBesideTheFrameDoNothing();
    void anyCloseHandsOver();
    void messageAboutTheCommandLineFileStandsOverTheMainWindow();
};

void SplashTest::windowAndControls()
{
    Start start;
    SplashWindow& s = *start.splash;
    const auto parts = inside(s);
    QCOMPARE(s.minimumSize(), s.maximumSize());
    QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(s.rect().contains(parts.frame->geometry()));
    QCOMPARE(parts.picture->pixmap().size(), QSize(39, 39));
    QCOMPARE(parts.productName->text(), QStringLiteral("Quorl"));
    QCOMPARE(parts.version->text(), QStringLiteral("Version ") + QLatin1String(quorl::kVersion));
    QCOMPARE(QFontInfo(parts.productName->font()).family(), QStringLiteral("Liberation Sans")); // Arial's stand-in
    QCOMPARE(parts.productName->font().pointSizeF(), 32.25);
    QVERIFY(parts.productName->font().bold());
    QCOMPARE(parts.copyright->font().pointSizeF(), 8.25);
    // Every part inside the frame's border, apart from the others, its text
    // whole; the picture beside the name, the other texts below, one by one.
    for (QWidget* part :
         std::initializer_list<QWidget*>{parts.picture, parts.productName, parts.version, parts.company, parts.copyright})
        QVERIFY2(parts.frame->contentsRect().contains(part->geometry()), part->metaObject()->className());
    expectTextsFit(*parts.frame);
    // Ink is compared rather than label geometry, since a label's rectangle also holds the blank
    // space around its text.
    const QRect name = inkOf(*parts.productName);
    const QRect version = inkOf(*parts.version);
    const QRect company = inkOf(*parts.company);
    const QRect copyright = inkOf(*parts.copyright);
    QVERIFY(parts.picture->geometry().right() < name.left());
    QVERIFY(parts.picture->geometry().bottom() < version.top());
    // The name's tail and the version's top meet on a row of their tight boxes.
    QVERIFY(name.bottom() <= version.top());
    QVERIFY(version.bottom() < company.top());
    QVERIFY(company.bottom() < copyright.top());
    // The timer is already running here because Start has shown the splash.
    QCOMPARE(inside(*start.splash).timer.interval(), 2500);
    QVERIFY(inside(*start.splash).timer.isActive());
}

void SplashTest::mainWindowIsReadyBeforeTheSplashShows()
{
    Start start;
    QVERIFY(!start.main->isVisible());
    QVERIFY(!start.main->run().generationTimer().isActive());
    QCOMPARE(start.main->run().world().maxX(), 37);
    // The first cell's square is already drawn, although the window has not been on the screen
    // yet.
    QCOMPARE(start.main->run().surface().picture().pixel(6, 6), qRgb(240, 240, 240));
}

void SplashTest::handsOverAfterItsTimer()
{
    Start start;
    // The limit is well above the 2.5 seconds of the timer, to allow for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(start.main->isVisible(), 10000);
    QTRY_VERIFY(start.splash.isNull());
    QCOMPARE(start.counter->shows, 1);
}

void SplashTest::handsOverOnceOnAClickOnTheFrame()
{
    Start start;
    QTest::mouseClick(inside(*start.splash).frame, Qt::LeftButton, {}, QPoint(150, 5));
    // Checked without waiting: the hand-over shows the main window within the click itself, while
    // the splash may be deleted only later, from the event loop.
    QVERIFY(start.main->isVisible());
    QTRY_VERIFY(start.splash.isNull());
    QTest::qWait(2700); // past the splash's 2.5 s: no second hand-over
    QCOMPARE(start.counter->shows, 1);
}

void SplashTest::handsOverOnAKeyPress()
{
    Start start;
    QTest::keyClick(start.splash.data(), Qt::Key_A);
    QVERIFY(start.main->isVisible());
    QTRY_VERIFY(start.splash.isNull());
    QCOMPARE(start.counter->shows, 1);
}

void SplashTest::clicksBesideTheFrameDoNothing()
{
    Start start;
    SplashWindow& s = *start.splash;
    const auto parts = inside(s);
    // The picture and the labels lie inside the frame, but a click on them does not count as one
    // on the frame.
    QTest::mouseClick(parts.picture, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(parts.version, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(parts.productName, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(4, 70)); // the margin around the frame
    // Shift alone yields no text, unlike the A key in handsOverOnAKeyPress.
    QTest::keyClick(&s, Qt::Key_Shift);                      // no character
    QVERIFY(!start.main->isVisible());
    QVERIFY(!start.splash.isNull());
    start.splash->close();
}

void SplashTest::anyCloseHandsOver()
{
    Start start;
    start.splash->close(); // as the window manager or the session would
    QVERIFY(start.main->isVisible());
    QTRY_VERIFY(start.splash.isNull());
    QCOMPARE(start.counter->shows, 1);
}

void SplashTest::messageAboutTheCommandLineFileStandsOverTheMainWindow()
{
    // The folder does not exist, so opening the file must fail and bring up the message.
    const QPointer<SplashWindow> splash = new SplashWindow(QStringLiteral("/quorl-no-such-folder/glider.rle"));
    const std::unique_ptr<MainWindow> main = splash->takeMainWindow();
    // Moved to a place of its own, so that the position of the message can be compared with it.
    main->move(500, 400);
    splash->show();
    bool exposed = false;
    QWidget* parent = nullptr;
    QRect box;
    test::ModalAnswer answer([&](QWidget* modal) {
        // windowHandle() is null until the window has a native counterpart, so it is tested first.
        // These values are read here because the message box may not outlive its closing.
        exposed = main->windowHandle() && main->windowHandle()->isExposed();
        parent = modal->parentWidget();
        box = modal->frameGeometry();
        modal->close();
    });
    splash->close();
    QTRY_VERIFY(answer.seen());
    QVERIFY2(answer.text().contains(QStringLiteral("glider.rle")), qPrintable(answer.text()));
    QCOMPARE(parent, main.get());
    QVERIFY(exposed); // shown only once the main window is on the screen
    // Only the message's centre has to lie over the main window, so its size does not matter.
    QVERIFY2(main->frameGeometry().contains(box.center()), qPrintable(QStringLiteral("the message at %1, %2")
                                                                          .arg(box.x()).arg(box.y())));
}

QTEST_MAIN(SplashTest)
#include "tst_splashwindow.moc"
