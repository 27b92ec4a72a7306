#pragma once

#include <QList>
#include <QWidget>

namespace quorl::test {

// Every font family of the run's font set (QUORL_FONT_FAMILIES, as the
// build sets up the tests' fonts) is there, so that a fit checked is checked
// with the fonts it names.
void expectTheRunsFonts();

// Where a widget stands in its window, whichever of the window's parts holds it.
QRect placeIn(const QWidget& window, const QWidget& widget);

// Every label and button of the window shows its text whole, inside the window.
void expectTextsFit(QWidget& window);

// No two of the widgets, children of one parent, share a pixel.
void expectApart(const QList<QWidget*>& widgets);

} // namespace quorl::test
