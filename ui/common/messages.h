#pragma once

#include <QMessageBox>
#include <QString>

namespace quorl {

// The program's title: the About window's caption and the title of every
// message box that has none of its own.
inline const QString kApplicationTitle = QStringLiteral("quorl");

// Sets the box's text. A paragraph takes its direction from its first strong
// letter, and Qt looks for it inside an isolate too, so a message that begins
// with a quoted path would read left to right: in a right-to-left language a
// right-to-left mark first makes the language's direction the paragraph's.
void setMessageText(QMessageBox& box, const QString& text);

// A modal message with an OK button and no icon, titled with the program's title.
void showMessage(QWidget* parent, const QString& text);

// A modal question in the same box, with a button that does `action` and
// Cancel, which is the default and what Escape gives. True for the action.
bool confirm(QWidget* parent, const QString& question, const QString& action);

} // namespace quorl
