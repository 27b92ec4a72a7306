/*
 * Turns the JSON table of languages into Language rows, an array of objects read through
 * readTable(), languageOf() and menusOf(). The first call of languages() reads the file, and later
 * calls share that list.
 */
#include "tests/support/languages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace quorl::test {

namespace {

QList<QStringList> menusOf(const QJsonArray& menus)
{
    QList<QStringList> lists;
    for (const QJsonValue& menu : menus) {
        QStringList items;
        for (const QJsonValue& item : menu.toArray())
            items << item.toString();
        lists << items;
    }
    return lists;
}

Language languageOf(const QJsonObject& row)
{
    // A key that is missing, or whose value is no string, gives an empty text rather than an
    // error.
    const auto text = [&row](const char* key) { return row.value(QLatin1String(key)).toString(); };
    // Filled by position: the order must be that of Language's fields, since most are strings and
    // a swap would compile.
    return {text("name"),         text("code"),         QLocale(text("locale")),
            row.value(QLatin1String("rightToLeft")).toBool(),
            menusOf(row.value(QLatin1String("menus")).toArray()),
            text("preferences"),  text("about"),        text("error"),
            text("aboutText"),    text("company"),      text("missing"),
            text("ruleRefusal"),  text("countRefusal"), text("wrappedRefusal"), text("count"),
            text("grid"),         text("picture")};
}

QList<Language> readTable()
{
    QFile file(QStringLiteral(QUORL_LANGUAGES_TABLE));
    QJsonParseError error;
    // A file that cannot be opened is parsed as empty bytes, which are no array, so it ends in the
    // same fatal message.
    const QJsonDocument table =
        QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), &error);
    if (!table.isArray()) {
        // Every language test would pass on an empty table.
        qFatal("%s: %s", QUORL_LANGUAGES_TABLE, qPrintable(error.errorString()));
    }
    QList<Language> rows;
    for (const QJsonValue& row : table.array())
        rows << languageOf(row.toObject());
    return rows;
}

} // namespace

const QList<Language>& languages()
{
    static const QList<Language> rows = readTable();
    return rows;
}

} // namespace quorl::test
