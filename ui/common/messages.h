#pragma once

#include <QMessageBox>
#include <QString>

namespace quorl {

// The program's title: the About window's caption and the title of every
// message box that has none of its own.
inline const QString kApplicationTitle = QStringLiteral("quorl");

// A modal message with an OK button and no icon, titled with the program's title.
void showMessage(QWidget* parent, const QString& text);

// A modal question in the same box, with a button that does `action` and
// Cancel, which is the default and what Escape gives. True for the action.
bool confirm(QWidget* parent, const QString& question, const QString& action);

} // namespace quorl
