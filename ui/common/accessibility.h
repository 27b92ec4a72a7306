#pragma once

#include <QAccessible>

class QWidget;

namespace quorl {

// Installs the program's accessible interfaces (once; a second call does
// nothing): a widget given a role of its own (setAccessibleRole), and the
// parts of Qt's windows that only hand the focus on (a message box's row of
// buttons, a text box's viewport), which report the focus no longer, so
// that a screen reader finds one focused object, the one that has it.
void installAccessibleInterfaces();

// Gives a widget the role a screen reader announces, where a plain
// widget's ("filler") says nothing of what it is: a canvas, a window, a
// group. Call it before anything asks for the widget's interface.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

} // namespace quorl
