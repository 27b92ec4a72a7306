#include "ui/common/accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace quorl {

namespace {

constexpr char kRoleProperty[] = "quorlAccessibleRole";

// A part that hands the focus to another widget, its focus proxy. Qt
// workaround (seen in 6.4): Qt's interface says such a part has the focus
// whenever that widget has it, and a screen reader finds two focused objects.
// A text box's viewport is known only by the object name Qt's scroll area
// gives it.
class HandsFocusOn : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = widget() == QApplication::focusWidget();
        return state;
    }
};

QAccessibleInterface* accessibleInterface(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const QVariant role = widget->property(kRoleProperty); role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    if (className == QLatin1String("QDialogButtonBox"))
        return new HandsFocusOn(widget, QAccessible::Grouping);
    if (widget->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return new HandsFocusOn(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(accessibleInterface); }

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    installAccessibleInterfaces();
    widget.setProperty(kRoleProperty, int(role));
}

} // namespace quorl
