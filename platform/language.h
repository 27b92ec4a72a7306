#pragma once

#include <QString>

namespace quorl {

// Loads the program's translation and Qt's own for the first of the user's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them) that
// the program speaks, and installs them in the running application. English,
// or the C locale, keeps the source texts. A right-to-left language turns
// the application's layout direction with it.
void installTranslations();

// The text between the marks of a left-to-right isolate, which keeps a path
// or a pattern in its own order inside a right-to-left text.
QString leftToRightIsolate(const QString& text);

// A count as the user's locale groups it, in the digits 0 to 9 in every
// language, the digits the Preferences boxes and pattern files read:
// 1,002,001 in English and in the C locale, 1.002.001 in German.
QString localCount(long long count);

// The text with every Arabic-Indic digit (as an Arabic keyboard types it)
// turned into its digit 0 to 9, and the Arabic decimal separator into a point.
QString withLatinDigits(QString text);

} // namespace quorl
