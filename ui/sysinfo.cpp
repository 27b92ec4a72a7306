/*
 * Looks up the system-information tool in two registry places and starts it. The first value is
 * taken as the program's full path; the second, read only when the first cannot be, as the folder
 * that holds it. A program that is found but does not start leads to the message, as does failing
 * both lookups.
 */
#include "ui/sysinfo.h"

#include "platform/messages.h"
#include "platform/programs.h"

#include <array>

namespace quorl {

namespace {

constexpr std::uint32_t kBufferSize = 1024;

} // namespace

// Inside the class the member startProgram hides the function of the same name, hence the quorl::
// in front of it.
SystemInfoLauncher::SystemInfoLauncher(Registry& registry, QWidget* parent)
    : fileExists(&isOrdinaryFile), startProgram(&quorl::startProgram), registry_(registry), parent_(parent)
{
}

void SystemInfoLauncher::StartSysInfo()
{
    QString path;
    if (GetKeyValue(registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path)) {
        if (startProgram(path))
            return;
    } else if (GetKeyValue(registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                           QStringLiteral("MSINFO"), path)) {
        // A folder value of C:\Tools gives C:\Tools\MSINFO32.EXE.
        const QString program = path + QStringLiteral("\\MSINFO32.EXE");
        if (fileExists(program) && startProgram(program))
            return;
    }
    showMessage(parent_, QStringLiteral("System Information Is Unavailable At This Time"));
}

bool SystemInfoLauncher::GetKeyValue(registry::Root KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                                     QString& KeyVal)
{
    registry::Key key = 0;
    // Read rights only: the lookup never changes the key.
    if (registry_.openKey(KeyRoot, KeyName.toLocal8Bit(), 0, registry::Read, key) != registry::Success) {
        KeyVal.clear();
        return false;
    }
    std::array<unsigned char, kBufferSize> buffer{};
    // Carries the buffer's size in and the value's size out, which is checked before it serves as
    // an index.
    std::uint32_t byteCount = kBufferSize;
    std::uint32_t type = 0;
    const long result = registry_.queryValue(key, SubKeyRef.toLocal8Bit(), type, buffer.data(), byteCount);
    // A value of no bytes has no terminator to drop: it is an error too.
    if (result != registry::Success || byteCount == 0 || byteCount > kBufferSize) {
        registry_.closeKey(key);
        KeyVal.clear();
        return false;
    }
    if (buffer[byteCount - 1] == 0)
        --byteCount;
    const QByteArray bytes(reinterpret_cast<const char*>(buffer.data()), qsizetype(byteCount));
    if (type == registry::TextValue) {
        KeyVal = QString::fromLocal8Bit(bytes);
    } else if (type == registry::NumberValue) {
        QString hex = QStringLiteral("&h");
        // The low byte is stored first, so the bytes 78 56 34 12 become "&h12345678"; two digits a
        // byte keep inner zeros.
        for (qsizetype i = bytes.size() - 1; i >= 0; --i)
            hex += QStringLiteral("%1").arg(uint(static_cast<unsigned char>(bytes[i])), 2, 16, QLatin1Char('0')).toUpper();
        KeyVal = hex;
    }
    registry_.closeKey(key);
    return true;
}

} // namespace quorl
