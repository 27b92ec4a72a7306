#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorl {

namespace {

// Qt takes the layout direction from this text of the translations
// installed: "RTL" in a right-to-left language. Each of ours carries it, so
// that the windows turn even where Qt's own translations are missing.
[[maybe_unused]] const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool speaksSourceTexts(const QLocale& language)
{
    return language.language() == QLocale::English || language.language() == QLocale::C;
}

} // namespace

void installTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    // The user's languages in order of preference: the first that is
    // English or has a translation of ours wins, so that a later one never
    // replaces a preferred English.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (speaksSourceTexts(language))
            return;
        auto* ours = new QTranslator(app);
        if (!ours->load(language, QStringLiteral("quorl"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            delete ours;
            continue;
        }
        // Qt's first, so that ours are looked up before them.
        auto* qt = new QTranslator(app);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        QCoreApplication::installTranslator(ours);
        return;
    }
}

QString leftToRightIsolate(const QString& text)
{
    return QChar(0x2066) + text + QChar(0x2069);
}

QString localCount(long long count)
{
    const QLocale locale;
    return withLatinDigits((locale.language() == QLocale::C ? QLocale(QLocale::English) : locale).toString(count));
}

QString withLatinDigits(QString text)
{
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x0660 && code <= 0x0669) // Arabic-Indic
            c = QChar(u'0' + (code - 0x0660));
        else if (code >= 0x06F0 && code <= 0x06F9) // Extended Arabic-Indic
            c = QChar(u'0' + (code - 0x06F0));
        else if (code == 0x066B) // the Arabic decimal separator
            c = QLatin1Char('.');
    }
    return text;
}

} // namespace quorl
