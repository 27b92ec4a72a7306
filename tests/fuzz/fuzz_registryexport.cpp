// libFuzzer target: any bytes as a registry export file.
#include "ui/systeminfo/registryfile.h"

#include <cstddef>
#include <cstdint>

// Parses the input, looks up one fixed key and, where it exists, reads the size of each value's
// data; the results go unchecked, as a crash is the failure sought.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const quorl::RegistryExport store =
        quorl::RegistryExport::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (const auto* values = store.key(quorl::registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO")))
        for (const auto& value : *values)
            (void)value.data.size();
    return 0;
}
