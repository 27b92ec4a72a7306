#pragma once

#include <QString>

class QWidget;

namespace quorl {

// Loads the program's translation and Qt's own for the first of the user's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them) that
// the program speaks, and installs them in the running application. English,
// or the C locale, keeps the source texts. A right-to-left language turns
// the application's layout direction with it.
void installTranslations();

// A count as the user's locale writes it: 1,002,001 in English and in the
// C locale, 1.002.001 in German.
QString localCount(long long count);

// Windows that place their controls by hand call this once they are
// placed: in a right-to-left language the places are mirrored inside the
// container, as Qt's layouts mirror theirs. The drawing surface is never
// mirrored: it shows a grid of coordinates, not text.
void mirrorPlacesForRightToLeft(QWidget& container);

} // namespace quorl
