#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace quorl::test {

// One language the program speaks, with what the tests expect it to show:
// a row of languages.json, the one table of the languages that the widget
// tests and the end-to-end run read. A new language is a row there and its
// translation file. The end-to-end run reads two more of each row: the title
// of Qt's file chooser ("chooser") and the X keys that open Preferences by
// their access keys ("preferencesKeys": Alt and the Edit menu's letter, then
// the item's, as the language's keyboard names them, Arabic_teh for "ت").
struct Language {
    QString name;    // in English, a test row's name
    QString code;    // of the translation file; empty for English, the source texts
    QLocale locale;  // as a desktop sets it (LANG is its name with ".UTF-8"; English runs in C)
    bool rightToLeft = false;
    QList<QStringList> menus; // each menu's title, then its items
    QString preferences;      // the windows' titles
    QString about;
    QString error;
    QString aboutText;        // the first line of About's text
    QString company;          // the splash window's maker
    QString missing;          // the refusal of a missing file, %1 its path
    QString ruleRefusal;      // of "p.rle" holding a pattern of the rule B36/S23
    QString countRefusal;     // of "p.rle" holding 3 bytes
    QString wrappedRefusal;   // of "p.rle" holding a pattern for B3/S23 on a Klein bottle
    QString count;            // 1002001 as the locale writes it
    QString grid;             // the accessible names of the grid and the picture
    QString picture;
};

// Every row of the table, English first.
const QList<Language>& languages();

} // namespace quorl::test
