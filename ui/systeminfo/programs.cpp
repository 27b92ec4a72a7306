/*
 * Turns registry paths into local ones before testing or starting the file they name, so both
 * operations read a path the same way.
 */
#include "ui/systeminfo/programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace quorl {

QString localPath(const QString& registryPath)
{
    QString path = registryPath;
    if (QDir::separator() == QLatin1Char('/'))
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

bool isOrdinaryFile(const QString& registryPath)
{
    const QFileInfo info(localPath(registryPath));
    return info.isFile() && !info.isHidden();
}

bool startProgram(const QString& registryPath)
{
    const QString program = localPath(registryPath);
    // A bare name would be searched for in PATH, so only absolute paths go on.
    if (program.isEmpty() || !QFileInfo(program).isAbsolute())
        return false;
    return QProcess::startDetached(program, {});
}

} // namespace quorl
