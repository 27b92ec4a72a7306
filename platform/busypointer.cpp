#include "platform/busypointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorl {

BusyPointer::BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyPointer::~BusyPointer() { showDefaultPointer(); }

void showDefaultPointer()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace quorl
