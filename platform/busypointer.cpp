/*
 * Sets a wait cursor on construction and empties Qt's whole stack of override cursors on
 * destruction.
 */
#include "platform/busypointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorl {

BusyPointer::BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyPointer::~BusyPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace quorl
