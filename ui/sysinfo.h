#pragma once

#include "platform/registry.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace quorl {

// Finds the system-information tool through the registry and starts it, or
// tells the user that it is not available.
class SystemInfoLauncher {
public:
    SystemInfoLauncher(Registry& registry, QWidget* parent);

    // Finds and starts the tool, or shows "System Information Is Unavailable At This Time".
    void StartSysInfo();

    // Reads value SubKeyRef of key KeyName under KeyRoot into KeyVal: text as
    // it is, a 32-bit number as "&h" and its bytes in hexadecimal from the
    // last to the first; another type leaves KeyVal as passed. False, with
    // KeyVal empty, when the key or the value cannot be read.
    bool GetKeyValue(registry::Root KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

    // The platform services it uses; tests stand in for them.
    std::function<bool(const QString&)> fileExists;
    std::function<bool(const QString&)> startProgram;

private:
    Registry& registry_;
    QWidget* parent_;
};

} // namespace quorl
