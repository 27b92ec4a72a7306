#pragma once

#include <QString>

namespace quorl {

// Paths here are written the registry's way, folders separated by '\'; on
// platforms whose separator is '/' it stands for that.
QString localPath(const QString& registryPath);

// True when the path names an ordinary file that is not hidden.
bool isOrdinaryFile(const QString& registryPath);

// Starts the program by its full path, with no arguments and no shell in
// between, and does not wait for it. False when it could not be started.
bool startProgram(const QString& registryPath);

} // namespace quorl
