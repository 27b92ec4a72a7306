#include "patterns/patternfile.h"
#include "platform/language.h"
#include "tests/support/dialogsinside.h"
#include "tests/support/board.h"
#include "tests/support/languages.h"
#include "tests/support/layout.h"
#include "tests/support/menuitems.h"
#include "tests/support/modalanswer.h"
#include "ui/aboutdialog.h"
#include "ui/common/applicationstyle.h"
#include "ui/common/messages.h"
#include "ui/mainwindow.h"
#include "ui/openandsave.h"
#include "ui/preferencesdialog.h"
#include "ui/splashwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

using namespace quorl;
using namespace quorl::test;

namespace {

// While it lives, the program speaks the language of one of its translations.
class Speaking {
public:
    // A constructor cannot fail a test, so the result of loading is kept for loaded(), which each
    // test checks right after. An empty language installs nothing and leaves the texts as they
    // stand in the source.
    explicit Speaking(const QString& language)
    {
        if (language.isEmpty())
            return;
        loaded_ = translator_.load(QStringLiteral(":/i18n/quorl_%1.qm").arg(language));
        if (loaded_)
            QCoreApplication::installTranslator(&translator_);
    }
    // Removing a translator that was never installed does nothing, so no case needs to be told
    // apart here.
    ~Speaking() { QCoreApplication::removeTranslator(&translator_); }
    // The language is asked for again because loaded_ stays false when it is empty, although
    // nothing went wrong then.
    bool loaded(const QString& language) const { return language.isEmpty() || loaded_; }

private:
    // The application keeps only a pointer to an installed translator, so it has to live as long
    // as the object that installed it.
    QTranslator translator_;
    bool loaded_ = false;
};

// A row for each language of the table, named by it.
void everyLanguage()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < languages().size(); ++row)
        QTest::newRow(qPrintable(languages()[row].name)) << row;
}

// The language of the test's row.
const Language& rowLanguage()
{
    QFETCH(int, row);
    return languages()[row];
}

// A menu's or an item's caption as it shows, without the access key's mark.
// The main window in the language of the test's row; ready() shows it,
// and says whether the translation loaded and the window is on the screen.
struct WindowInLanguage {
    bool ready()
    {
        if (!speaking.loaded(language.code))
            return false;
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    const Language& language = rowLanguage();
    Speaking speaking{language.code};
    MainWindow window;
};

// A menu's or an item's caption as it shows, without the access key's mark.
QString caption(const QString& text) { return QString(text).remove(QLatin1Char('&')); }

QString menuTitle(MainWindow& window, const char* name)
{
    // The menu is found by its object name, which is not a shown text and so stays the same in
    // each language.
    return caption(window.findChild<QMenu*>(QString::fromLatin1(name))->title());
}

// The access key of a caption: the letter after "&", as Qt matches it.
QChar accessKey(const QString& text)
{
    // For "E&xit" the sequence is Alt+X, and key() leaves the X without the modifier. A caption
    // without a mark gives an empty sequence, returned as a null character that the caller must
    // check for.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key()));
}

// A key press of a letter, Latin or not, as a keyboard of its script types it.
void typeLetter(QWidget* widget, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt's code for a letter key is the letter's upper-case code point, while the text of the
    // event is the lower-case letter: for Ö the key is U+00D6 and the text "ö". An Arabic letter
    // has no case and passes through unchanged.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(letter.toUpper().unicode()), QString(letter.toLower()),
                        modifiers);
}

// The colour a test draws texts in, found again in the picture.
const QColor kInk(255, 0, 255);

// Where a picture holds the ink of kInk, edges blended with the background included.
QRect inkOf(const QImage& picture)
{
    // Stays null when no pixel matches, and grows by the first match to a single pixel. Black,
    // white and grey have nearly equal channels and do not count. On white, ink covering a share a
    // of a pixel leaves green 255·a below red and blue, so a pixel counts from about 16 percent
    // coverage.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.red() - c.green() > 40 && c.blue() - c.green() > 40)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The direction a label lays its text out in: that of its document where
// it has one (a text that can be selected), which a paragraph without a
// direction of its own takes from its first strong letter; the label's own
// where it draws the text itself.
Qt::LayoutDirection laidOutDirection(const QLabel& label)
{
    if (const auto* document = label.findChild<QTextDocument*>())
        return document->firstBlock().textDirection();
    return label.layoutDirection();
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        expectTheRunsFonts();
        installApplicationStyle(); // as the program's
    }
    void theTableNamesEveryTranslation();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void accessKeysReachEveryItem_data();
    void accessKeysReachEveryItem();
    void accessKeysKeepWordsWhole_data();
    void accessKeysKeepWordsWhole();
    void patternRefusalsInTheLanguage_data();
    void patternRefusalsInTheLanguage();
    void countsInTheUsersLocale_data();
    void countsInTheUsersLocale();
    void boxesTakeTheDigitsAnArabicKeyboardTypes();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
    void rightToLeftMirrorsTheWindowsButNotTheGrid();
    void pathsAndPatternsAreIsolated_data();
    void pathsAndPatternsAreIsolated();
    void messagesReadRightToLeft_data();
    void messagesReadRightToLeft();
    void chooserReadsIsolatedFilters();
    void chooserNameBoxReadsLeftToRight();
    void buttonTextsShowWhole_data();
    void buttonTextsShowWhole();
};

void LanguageTest::theTableNamesEveryTranslation()
{
    // Every language whose translation the program carries has its row, and
    // English, the source texts, comes first.
    QStringList translations = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quorl_*.qm")});
    translations.replaceInStrings(QRegularExpression(QStringLiteral("^quorl_(.+)\\.qm$")), QStringLiteral("\\1"));
    QStringList codes;
    for (const Language& language : languages())
        codes << language.code;
    QVERIFY(!codes.isEmpty());
    QCOMPARE(codes.takeFirst(), QString());
    codes.sort();
    translations.sort();
    QCOMPARE(codes, translations);
}

void LanguageTest::windowsSpeakTheLanguage_data() { everyLanguage(); }

void LanguageTest::windowsSpeakTheLanguage()
{
    const Language& language = rowLanguage();
    Speaking speaking(language.code);
    QVERIFY(speaking.loaded(language.code));

    MainWindow window;
    QCOMPARE(menuTitle(window, "fileMenu"), language.menus[0][0]);
    QCOMPARE(menuTitle(window, "editMenu"), language.menus[1][0]);
    QCOMPARE(menuTitle(window, "quorlMenu"), language.menus[2][0]);
    QCOMPARE(caption(window.findChild<QAction*>(QStringLiteral("openAction"))->text()), language.menus[0][2]);
    QCOMPARE(caption(window.findChild<QAction*>(QStringLiteral("aboutAction"))->text()), language.menus[2][1]);
    QCOMPARE(PreferencesDialog(Settings(), window).windowTitle(), language.preferences);
    QCOMPARE(AboutDialog(&window).windowTitle(), language.about);
    QCOMPARE(quorl::aboutText().section(QStringLiteral("\r\n"), 0, 0), language.aboutText);
    SplashWindow splash;
    const std::unique_ptr<MainWindow> built = splash.takeMainWindow();
    QCOMPARE(inside(splash).company->text(), language.company);

    const QString path = QDir::toNativeSeparators(QDir::temp().filePath(QStringLiteral("quorl-none/x.qrl")));
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    window.openFile(path);
    QVERIFY(answer.seen());
    // A right-to-left language's message begins with its direction's mark.
    const QString mark = language.rightToLeft ? QStringLiteral("\u200F") : QString();
    QCOMPARE(answer.text(), mark + language.missing.arg(path));
}

void LanguageTest::accessKeysReachEveryItem_data() { everyLanguage(); }

void LanguageTest::accessKeysReachEveryItem()
{
    WindowInLanguage shown;
    QVERIFY(shown.ready());
    MainWindow& window = shown.window;
    const QList<QStringList>& menus = shown.language.menus;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QList<QAction*> titles = window.menuBar()->actions();
    QCOMPARE(titles.size(), menus.size());
    QSet<QChar> titleKeys;
    for (int m = 0; m < titles.size(); ++m) {
        QMenu* menu = titles[m]->menu();
        QCOMPARE(caption(menu->title()), menus[m][0]);
        const QChar titleKey = accessKey(menu->title());
        QVERIFY2(!titleKey.isNull() && !titleKeys.contains(titleKey), qPrintable(menu->title()));
        titleKeys.insert(titleKey);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), menus[m].size() - 1);
        QSet<QChar> itemKeys;
        for (int i = 0; i < items.size(); ++i) {
            QAction* item = items[i];
            QCOMPARE(caption(item->text()), menus[m][i + 1]);
            const QChar itemKey = accessKey(item->text());
            QVERIFY2(!itemKey.isNull() && !itemKeys.contains(itemKey), qPrintable(item->text()));
            itemKeys.insert(itemKey);

            // Alt and the title's letter open the menu, the item's letter chooses.
            // The item's own work is left out: a modal window would wait here.
            QObject::disconnect(item, &QAction::triggered, &window, nullptr);
            QSignalSpy chosen(item, &QAction::triggered);
            typeLetter(&window, titleKey, Qt::AltModifier);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activePopupWidget(), menu, 2000);
            typeLetter(menu, itemKey);
            QTRY_COMPARE_WITH_TIMEOUT(chosen.count(), 1, 2000);
            QVERIFY(!menu->isVisible());
        }
    }
}

void LanguageTest::accessKeysKeepWordsWhole_data() { everyLanguage(); }

void LanguageTest::accessKeysKeepWordsWhole()
{
    // Each caption drawn with its access key and without: the same letters
    // in the same shapes, the key's underline alone apart, in one band of
    // rows under a part of the caption. A letter cut from its word (an
    // Arabic one in its isolated form) shifts and changes the whole caption.
    WindowInLanguage shown;
    QVERIFY(shown.ready());
    MainWindow& window = shown.window;
    const auto expectOnlyAnUnderline = [](const QImage& keyed, const QImage& plain, const QRect& item,
                                          const QString& text) {
        QCOMPARE(keyed.size(), plain.size());
        // In the picture's pixels, two to a point at a scale of 2.
        const qreal ratio = keyed.devicePixelRatio();
        const QRect place(item.topLeft() * ratio, item.size() * ratio);
        QRect differ;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (keyed.pixel(x, y) != plain.pixel(x, y))
                    differ |= QRect(x, y, 1, 1);
        const QString where = QStringLiteral("\"%1\" differs in %2 x %3 pixels at %4, %5")
                                  .arg(text).arg(differ.width()).arg(differ.height()).arg(differ.x()).arg(differ.y());
        QVERIFY2(!differ.isEmpty(), qPrintable(where + QStringLiteral(": no underline")));
        QVERIFY2(differ.height() <= 2 * ratio && differ.width() < place.width() / 2, qPrintable(where));
    };

    QMenuBar* bar = window.menuBar();
    const QList<QAction*> titles = bar->actions();
    const QImage keyedBar = bar->grab().toImage();
    QStringList titleTexts;
    for (QAction* title : titles) {
        titleTexts << title->text();
        title->menu()->setTitle(caption(title->text()));
    }
    const QImage plainBar = bar->grab().toImage();
    for (QAction* title : titles) {
        expectOnlyAnUnderline(keyedBar, plainBar, bar->actionGeometry(title), titleTexts[titles.indexOf(title)]);

        QMenu* menu = title->menu();
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage keyed = menu->grab().toImage();
        QStringList texts;
        for (QAction* item : menu->actions()) {
            texts << item->text();
            item->setText(caption(item->text()));
        }
        const QImage plain = menu->grab().toImage();
        for (int i = 0; i < texts.size(); ++i)
            expectOnlyAnUnderline(keyed, plain, menu->actionGeometry(menu->actions()[i]), texts[i]);
        menu->hide();
    }
}

void LanguageTest::patternRefusalsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("refusal");
    for (const Language& language : languages()) {
        QTest::addRow("%s, rule", qPrintable(language.name))
            << language.code << language.locale << QByteArray("x = 1, y = 1, rule = B36/S23\no!\n")
            << language.ruleRefusal;
        QTest::addRow("%s, count", qPrintable(language.name))
            << language.code << language.locale << QByteArray(3, '\1') << language.countRefusal;
        // One sentence, the wrapped grid's words put into it.
        QTest::addRow("%s, wrapped grid", qPrintable(language.name))
            << language.code << language.locale << QByteArray("x = 1, y = 1, rule = B3/S23:K10,10\no!\n")
            << language.wrappedRefusal;
    }
}

void LanguageTest::patternRefusalsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, data);
    QFETCH(QString, refusal);
    Speaking speaking(language);
    QVERIFY(speaking.loaded(language));
    const QLocale before;
    QLocale::setDefault(locale);
    auto world = std::make_unique<World>();
    const PatternReading said = readPatternData(data, QStringLiteral("p.rle"), *world);
    QLocale::setDefault(before);
    QVERIFY(!said.read);
    QCOMPARE(said.refusal, refusal);
}

void LanguageTest::countsInTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("count");
    // The digits 0 to 9 in every language, grouped as the locale groups;
    // the C locale as in English.
    for (const Language& language : languages())
        QTest::newRow(qPrintable(language.name)) << language.locale << language.count;
    QTest::newRow("English, as the United Kingdom writes it")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "1,002,001";
}

void LanguageTest::countsInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, count);
    const QLocale before;
    QLocale::setDefault(locale);
    // The number is formatted while the row's locale is the default one. The default is put back
    // before the comparison, so a failure does not carry over to later tests.
    const QString shown = localCount(kPatternFileSize);
    QLocale::setDefault(before);
    QCOMPARE(shown, count);
}

void LanguageTest::boxesTakeTheDigitsAnArabicKeyboardTypes()
{
    Speaking arabic(QStringLiteral("ar"));
    QVERIFY(arabic.loaded(QStringLiteral("ar")));
    MainWindow window;
    PreferencesDialog preferences(Settings(), window);
    const auto parts = inside(preferences);
    preferences.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preferences));
    for (QLineEdit* box : {parts.thresholdBox, parts.cellSizeBox}) {
        box->setFocus();
        box->clear();
    }
    // "0.25" and "12" as the Arabic-Indic and the Extended Arabic-Indic digits.
    for (const QChar c : QStringLiteral("\u0660\u066b\u0662\u0665"))
        typeLetter(parts.thresholdBox, c);
    QCOMPARE(parts.thresholdBox->text(), QStringLiteral("0.25"));
    QCOMPARE(parts.thresholdBox->cursorPosition(), 4);
    for (const QChar c : QStringLiteral("\u06f1\u06f2"))
        typeLetter(parts.cellSizeBox, c);
    QCOMPARE(parts.cellSizeBox->text(), QStringLiteral("12"));
    // The range the message names is in the digits the box takes.
    QVERIFY(QCoreApplication::translate("quorl::PreferencesDialog",
                                        "Incorrect value, threshold should be between 0.0 and 1.0")
                .contains(QStringLiteral("0.0")));
    ModalAnswer answer([](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); });
    parts.okButton->click();
    QVERIFY(!answer.seen());
    QCOMPARE(preferences.outcome(), PreferencesDialog::Outcome::Accepted);
    QCOMPARE(preferences.settings().fillThreshold, QStringLiteral("0.25"));
    QCOMPARE(preferences.settings().cellSize, QStringLiteral("12"));
}

void LanguageTest::textsFitTheirPlaces_data() { everyLanguage(); }

void LanguageTest::textsFitTheirPlaces()
{
    WindowInLanguage shown;
    QVERIFY(shown.ready());
    MainWindow& window = shown.window;
    QVERIFY2(window.menuBar()->sizeHint().width() <= window.width(), "the menu titles need more than the window");

    PreferencesDialog preferences(Settings(), window);
    const auto parts = inside(preferences);
    preferences.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preferences));
    expectTextsFit(preferences);
    // Each label ends 4 pixels before its control. None starts within the
    // 10 pixels' margin, and where a long text moved the controls on, the
    // longest starts just there, on the side the language reads from.
    const bool mirrored = preferences.isRightToLeft();
    const auto fromStart = [&](const QRect& place) {
        return mirrored ? QRect(preferences.width() - 1 - place.right(), place.y(), place.width(), place.height())
                        : place;
    };
    int firstLabel = preferences.width();
    for (const auto& [label, control] : {std::pair<QWidget*, QWidget*>(parts.thresholdLabel, parts.thresholdBox),
                                          {parts.shapeLabel, parts.circleButton},
                                          {parts.cellSizeLabel, parts.cellSizeBox}}) {
        QCOMPARE(fromStart(label->geometry()).right() + 1 + 4, fromStart(placeIn(preferences, *control)).left());
        firstLabel = std::min(firstLabel, fromStart(label->geometry()).left());
    }
    QVERIFY2(firstLabel >= 10, qPrintable(QString::number(firstLabel)));
    if (fromStart(parts.thresholdBox->geometry()).left() != 235)
        QCOMPARE(firstLabel, 10);

    AboutDialog about(&window);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    expectTextsFit(about);
    // Every line of the text shows whole, without a horizontal scroll.
    const QFontMetrics metrics(inside(about).explanation->font());
    const QStringList lines = aboutText().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.count(QString()), 2); // the blank line between the parts, and after the last line
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= inside(about).explanation->viewport()->width(), qPrintable(line));

    SplashWindow splash;
    const std::unique_ptr<MainWindow> built = splash.takeMainWindow();
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    expectTextsFit(*inside(splash).frame);
    // The picture at the frame's start: 20 pixels in from its left, or from its right.
    QCOMPARE(inside(splash).picture->geometry(),
             QRect(splash.isRightToLeft() ? 264 - 20 - 43 : 20, 19, 43, 43));
}

void LanguageTest::rightToLeftMirrorsTheWindowsButNotTheGrid()
{
    // The same cells, drawn and pressed in English and then in Arabic.
    const auto drawnAndPressed = [](std::unique_ptr<MainWindow>& window) {
        window = std::make_unique<MainWindow>();
        place(window->run().world(), 2, 2, "oo./o.o/.o5");
        window->run().surface().clear();
        window->run().painter().drawAllCells();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Through the window, as the pointer goes: to (3, 2), (4, 2) and (1, 1).
        for (const QPoint at : {QPoint(30, 20), QPoint(44, 16), QPoint(6, 14)})
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                              window->run().surface().mapTo(window.get(), at));
    };
    std::unique_ptr<MainWindow> english;
    drawnAndPressed(english);
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);

    Speaking arabic(QStringLiteral("ar"));
    QVERIFY(arabic.loaded(QStringLiteral("ar")));
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    std::unique_ptr<MainWindow> rightToLeft;
    drawnAndPressed(rightToLeft);
    QCOMPARE(rightToLeft->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(rightToLeft->run().surface().layoutDirection(), Qt::LeftToRight);
    QCOMPARE(rightToLeft->run().surface().geometry(), english->run().surface().geometry());
    QCOMPARE(pictureOf(rightToLeft->run().world(), 0, 0, 6, 6), pictureOf(english->run().world(), 0, 0, 6, 6));
    QCOMPARE(pictureOf(rightToLeft->run().world(), 0, 0, 6, 6), std::string("....../.o..../..o.o./..o.o./...o5./......"));
    QVERIFY(rightToLeft->run().surface().picture() == english->run().surface().picture());

    // The hand-placed controls mirror: the picture at the right, OK left of System Info.
    AboutDialog about(rightToLeft.get());
    const auto parts = inside(about);
    QCOMPARE(parts.picture->geometry(), QRect(383 - 8 - 43, 5, 43, 43));
    QVERIFY(parts.okButton->x() < parts.systemInfoButton->x());
    // Its lines start at the right, where Arabic reads from.
    QCOMPARE(parts.explanation->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);
    PreferencesDialog preferences(Settings(), *rightToLeft);
    QVERIFY(inside(preferences).thresholdLabel->x() > inside(preferences).thresholdBox->x());
}

// A row for each source text of the Arabic translation that `pattern` finds
// in it, with its context; at least `least` of them.
void arabicTexts(const QRegularExpression& pattern, int least)
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QFile file(QStringLiteral(QUORL_TRANSLATIONS "/quorl_ar.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    QString context;
    int rows = 0;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.name() == QLatin1String("source")) {
            const QString source = ts.readElementText();
            if (source.contains(pattern)) {
                QTest::newRow(qPrintable(source.left(60))) << context << source;
                ++rows;
            }
        }
    }
    QVERIFY(!ts.hasError());
    QVERIFY(rows >= least);
}

void LanguageTest::pathsAndPatternsAreIsolated_data()
{
    // Every text of the program that holds a quoted file name or value, or a
    // chooser's file patterns, as the Arabic translation gives it.
    arabicTexts(QRegularExpression(QStringLiteral("\"%\\d\"|\\(\\*")), 40);
}

void LanguageTest::pathsAndPatternsAreIsolated()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    Speaking arabic(QStringLiteral("ar"));
    QVERIFY(arabic.loaded(QStringLiteral("ar")));
    const QString shown = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    // translate() gives back the source text when it finds no translation, so equal texts mean
    // that the entry is missing.
    QVERIFY(shown != source);
    const QRegularExpression quoted(QStringLiteral("\"(%\\d)\""));
    // Each quoted placeholder is looked up by its own number, since a translation may put %2
    // before %1.
    for (auto match = quoted.globalMatch(source); match.hasNext();) {
        const QString value = match.next().captured(1);
        QVERIFY2(shown.contains(QStringLiteral("«\u2066%1\u2069»").arg(value)), qPrintable(shown));
    }
    // A filter's patterns: an isolate that runs to the end, where the chooser
    // wants the closing parenthesis.
    if (source.contains(QStringLiteral("(*"))) {
        QVERIFY2(shown.contains(QStringLiteral("\u2066(")) && shown.endsWith(QLatin1Char(')')), qPrintable(shown));
        // The + 1 steps over the isolate character, so both sides start at the parenthesis. The
        // patterns have to be the same, character for character, as in the source text.
        QCOMPARE(shown.mid(shown.indexOf(QStringLiteral("\u2066(")) + 1), source.mid(source.indexOf(QLatin1Char('('))));
    }
}

void LanguageTest::messagesReadRightToLeft_data()
{
    // Every message of the pattern files, a quoted path first in most.
    arabicTexts(QRegularExpression(QStringLiteral("\"%\\d\"")), 40);
}

void LanguageTest::messagesReadRightToLeft()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    Speaking arabic(QStringLiteral("ar"));
    QVERIFY(arabic.loaded(QStringLiteral("ar")));
    QString text = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    for (int n = 1; text.contains(QLatin1Char('%') + QString::number(n)); ++n)
        text = text.arg(QStringLiteral("/tmp/p.rle"));
    Qt::LayoutDirection direction = Qt::LeftToRight;
    ModalAnswer box([&](QWidget* window) {
        if (const auto* label = window->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            direction = laidOutDirection(*label);
        static_cast<QDialog*>(window)->accept();
    });
    showMessage(nullptr, text);
    QVERIFY(box.seen());
    QCOMPARE(direction, Qt::RightToLeft);
}

void LanguageTest::chooserReadsIsolatedFilters()
{
    Speaking arabic(QStringLiteral("ar"));
    QVERIFY(arabic.loaded(QStringLiteral("ar")));
    const QString patterns =
        QCoreApplication::translate("OpenAndSave", "Patterns (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)");
    QFileDialog chooser;
    // The checks look inside Qt's own dialog, and a native one would have no QFileSystemModel to
    // find.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setNameFilters({patterns});
    chooser.selectNameFilter(patterns);
    QCOMPARE(chooser.selectedNameFilter(), patterns);
    const auto* files = chooser.findChild<QFileSystemModel*>();
    QVERIFY(files);
    // The model holds the patterns the chooser took out of the translated text. An isolate
    // character left in one of them would show here and would keep files from matching.
    QCOMPARE(files->nameFilters(), QStringList({"*.qrl", "*.rle", "*.cells", "*.lif", "*.life", "*.txt", "*.gz"}));
}

void LanguageTest::chooserNameBoxReadsLeftToRight()
{
    // The path offered again after a failed Open shows as the path it is.
    Speaking arabic(QStringLiteral("ar"));
    QVERIFY(arabic.loaded(QStringLiteral("ar")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    DrawingSurface surface;
    GridRun run(surface);
    OpenAndSave files(run, nullptr);
    {
        ModalAnswer refusal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
        files.openFile(QStringLiteral("/nonexistent/x.rle"));
        QVERIFY(refusal.seen());
    }
    Qt::LayoutDirection direction = Qt::RightToLeft;
    QString shown;
    ModalAnswer chooser([&](QWidget* window) {
        if (const auto* nameBox = window->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            direction = nameBox->layoutDirection();
            shown = nameBox->text();
        }
        static_cast<QDialog*>(window)->reject();
    });
    files.open();
    QVERIFY(chooser.seen());
    QVERIFY2(shown.contains(QStringLiteral("x.rle")), qPrintable(shown));
    QCOMPARE(direction, Qt::LeftToRight);
}

void LanguageTest::buttonTextsShowWhole_data()
{
    // The buttons' icons are given after the buttons are laid out, as the
    // right-to-left mend needs; English is the check in the other direction.
    QTest::addColumn<int>("row");
    for (int row = 0; row < languages().size(); ++row)
        if (row == 0 || languages()[row].rightToLeft)
            QTest::newRow(qPrintable(languages()[row].name)) << row;
}

void LanguageTest::buttonTextsShowWhole()
{
    // The buttons of a message box and of the file chooser, with the icons a
    // desktop gives them: each text is drawn whole inside its button's frame.
    const Language& language = rowLanguage();
    Speaking speaking(language.code);
    QVERIFY(speaking.loaded(language.code));
    QTranslator qt;
    if (!language.code.isEmpty())
        QVERIFY(qt.load(language.locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qt);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("quorl"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.addButton(QCoreApplication::translate("OpenAndSave", "Replace"), QMessageBox::AcceptRole);
    QFileDialog chooser;
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QList<QPushButton*> buttons;
    for (QWidget* window : std::initializer_list<QWidget*>{&box, &chooser}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        buttons += window->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>();
    }
    QCoreApplication::removeTranslator(&qt);
    QCOMPARE(box.isRightToLeft(), language.rightToLeft);
    QVERIFY(buttons.size() >= 5);
    for (QPushButton* button : buttons) {
        if (button->icon().isNull())
            button->setIcon(button->style()->standardIcon(QStyle::SP_DialogOkButton));
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, kInk);
        button->setPalette(palette);
        const QRect drawn = inkOf(button->grab().toImage());
        // The same text drawn alone, with room around it.
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        QImage alone(button->fontMetrics().horizontalAdvance(text) + 40, button->height(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(button->font());
        painter.setPen(kInk);
        painter.drawText(alone.rect(), Qt::AlignCenter, text);
        painter.end();
        const QRect whole = inkOf(alone);
        const QString where = QStringLiteral("\"%1\" drawn at %2..%3 of %4, %5 wide of %6")
                                  .arg(text).arg(drawn.left()).arg(drawn.right()).arg(button->width())
                                  .arg(drawn.width()).arg(whole.width());
        QVERIFY2(drawn.left() >= 3 && drawn.right() <= button->width() - 4, qPrintable(where));
        QVERIFY2(drawn.width() >= whole.width(), qPrintable(where));
    }
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
