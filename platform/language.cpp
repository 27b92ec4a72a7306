#include "platform/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTranslator>
#include <QWidget>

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

// The application's style, with two mends for right-to-left windows.
//
// A push button with an icon: Qt's button aligns its text to the right as a
// visual place, left of the icon, and the right-to-left painter turns that
// alignment round again, so that the text lands against the button's left
// edge, its first glyph under the frame, with a wide gap before the icon.
// Held to its visual place, it sits beside the icon.
//
// A combo box's text that reads left to right (the file chooser's folder, a
// path) is shown as an isolate, so that a slash at its start stays there.
class RightToLeftTextStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            element == CE_ComboBoxLabel && box && box->direction == Qt::RightToLeft && !box->currentText.isEmpty() &&
            !box->currentText.isRightToLeft()) {
            QStyleOptionComboBox isolated(*box);
            isolated.currentText = leftToRightIsolate(box->currentText);
            QProxyStyle::drawControl(element, &isolated, painter, widget);
            return;
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        textBesideIcon_ = element == CE_PushButtonLabel && button && button->direction == Qt::RightToLeft &&
                          !button->icon.isNull() && !button->text.isEmpty();
        QProxyStyle::drawControl(element, option, painter, widget);
        textBesideIcon_ = false;
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        QProxyStyle::drawItemText(painter, rect, textBesideIcon_ ? flags | Qt::AlignAbsolute : flags, palette, enabled,
                                  text, textRole);
    }

private:
    mutable bool textBesideIcon_ = false;
};

} // namespace

void installTranslations()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (qobject_cast<QApplication*>(app) && !dynamic_cast<RightToLeftTextStyle*>(QApplication::style()))
        QApplication::setStyle(new RightToLeftTextStyle(QApplication::style()->name()));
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
