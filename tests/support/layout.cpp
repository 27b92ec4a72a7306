/*
 * Checks widget layouts by measuring them, failing the running test with a message that names the
 * widget, text or font at fault. The fit of a text depends on the fonts, so expectTheRunsFonts()
 * belongs before the checks that measure texts.
 */
#include "tests/support/layout.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace quorl::test {

void expectTheRunsFonts()
{
    // Empty parts are skipped so that an unset variable gives an empty list, caught below, and not
    // one family without a name.
    const QStringList families = qEnvironmentVariable("QUORL_FONT_FAMILIES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    QVERIFY2(!families.isEmpty(), "no font set named for the run");
    const QStringList there = QFontDatabase::families();
    for (const QString& family : families)
        QVERIFY2(there.contains(family), qPrintable(family + QStringLiteral(" is missing")));
}

QRect placeIn(const QWidget& window, const QWidget& widget)
{
    // mapTo() needs the window to be an ancestor of the widget, or the widget itself.
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

void expectTextsFit(QWidget& window)
{
    const QRect inside = window.rect();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Asks whether the child would show if the window did, so a window not yet shown can be
        // checked too.
        if (!child->isVisibleTo(&window))
            continue;
        const QRect place = placeIn(window, *child);
        QVERIFY2(inside.contains(place), qPrintable(child->objectName() + QStringLiteral(" leaves the window")));
        QString text;
        // Stays 0 for other kinds of widget and for empty labels, which then only have to lie
        // inside the window.
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->text().isEmpty()) {
            text = label->text();
            needed = label->sizeHint().width();
            QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(text));
        } else if (auto* radio = qobject_cast<QRadioButton*>(child)) {
            text = radio->text();
            needed = radio->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            text = button->text();
            // Measured from the text, as a push button's size hint also counts the style's
            // margins: a text 30 pixels wide needs 32.
            needed = button->fontMetrics().horizontalAdvance(text) + 2; // inside the frame
        }
        QVERIFY2(needed <= child->width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3").arg(text).arg(needed).arg(child->width())));
    }
}

void expectApart(const QList<QWidget*>& widgets)
{
    // Touching edges pass: a widget 10 pixels wide at x 0 ends at 9 and does not meet one at 10.
    for (QWidget* one : widgets)
        for (QWidget* other : widgets)
            QVERIFY2(one == other || !one->geometry().intersects(other->geometry()),
                     qPrintable(one->metaObject()->className() + QStringLiteral(" / ") +
                                other->metaObject()->className() + QStringLiteral(" at ") +
                                QString::number(one->x()) + QLatin1Char(',') + QString::number(one->y())));
}

} // namespace quorl::test
