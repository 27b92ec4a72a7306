/*
 * Looks up the system-information tool in two registry places in turn, the first holding the
 * program's full path and the second its folder, and shows a message if nothing was started.
 */
#include "ui/systeminfo/systeminfolauncher.h"

#include "ui/common/messages.h"
#include "ui/systeminfo/programs.h"

namespace quorl {

// The registry is kept by reference and must outlive this object.
SystemInfoLauncher::SystemInfoLauncher(Registry& registry, QWidget* parent)
    : fileExists(&isOrdinaryFile), startProgram(&quorl::startProgram), registry_(registry), parent_(parent)
{
}

void SystemInfoLauncher::startSystemInformation()
{
    QString path;
    if (registry_.value(registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path)) {
        // A PATH value that was read settles the choice: if it fails to start, the second place is
        // not tried.
        if (startProgram(path))
            return;
    } else if (registry_.value(registry::HKEY_LOCAL_MACHINE,
                               QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                               path)) {
        const QString program = path + QStringLiteral("\\MSINFO32.EXE");
        if (fileExists(program) && startProgram(program))
            return;
    }
    showMessage(parent_, tr("System Information Is Unavailable At This Time"));
}

} // namespace quorl
