#pragma once

#include <QList>
#include <QWidget>

namespace quorl::test {

// Every label and button of the window shows its text whole, inside the window.
void expectTextsFit(QWidget& window);

// No two of the widgets, children of one parent, share a pixel.
void expectApart(const QList<QWidget*>& widgets);

} // namespace quorl::test
