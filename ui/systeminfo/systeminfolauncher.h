#pragma once

#include "ui/systeminfo/registry.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>

namespace quorl {

// Finds the system-information tool through the registry and starts it, or
// tells the user that it is not available.
class SystemInfoLauncher {
    Q_DECLARE_TR_FUNCTIONS(SystemInfoLauncher)

public:
    SystemInfoLauncher(Registry& registry, QWidget* parent);

    // Finds and starts the tool, or shows "System Information Is Unavailable At This Time".
    void startSystemInformation();

    // The platform services it uses; tests stand in for them.
    std::function<bool(const QString&)> fileExists;
    std::function<bool(const QString&)> startProgram;

private:
    Registry& registry_;
    QWidget* parent_;
};

} // namespace quorl
