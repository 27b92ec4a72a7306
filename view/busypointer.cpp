#include "view/busypointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorl {

BusyPointer::BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

// Qt keeps override pointers as a stack; guards live in scopes, so the top
// one is this guard's.
BusyPointer::~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }

} // namespace quorl
