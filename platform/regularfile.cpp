#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorl {

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "a named pipe");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "a device");
    return QCoreApplication::translate("RegularFile", "not a file");
}

// The one entry of `folder` whose name, which is no UTF-8, reads as `name`
// once decoded; nothing when there is none, or more than one.
std::optional<QByteArray> entryReadAs(const QByteArray& folder, const QString& name, bool& several)
{
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return std::nullopt;
    std::optional<QByteArray> found;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray bytes(entry->d_name);
        if (QFile::decodeName(bytes) != name || bytes == QFile::encodeName(name))
            continue;
        several = several || found.has_value();
        found = bytes;
    }
    ::closedir(entries);
    return several ? std::nullopt : found;
}

// The bytes of the path the system knows. A name that is no UTF-8 reads
// with U+FFFD in place of its odd bytes, and written back names nothing;
// such a name is looked up among its folder's entries, to the file the user
// chose. `several` tells of a name that reads as more than one entry.
QByteArray systemNameOf(const QString& path, bool& several)
{
    const QByteArray written = QFile::encodeName(path);
    struct stat status {};
    if (!path.contains(QChar::ReplacementCharacter) || ::stat(written.constData(), &status) == 0)
        return written;
    QByteArray found = "/";
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        std::optional<QByteArray> entry = QFile::encodeName(part);
        if (part.contains(QChar::ReplacementCharacter) && ::stat((found + *entry).constData(), &status) != 0)
            entry = entryReadAs(found, part, several);
        if (!entry)
            return written;
        found += *entry + '/';
    }
    found.chop(1);
    return found;
}

} // namespace

RegularFile::RegularFile(const QString& path, Mode mode)
{
    const QByteArray name = systemNameOf(path, nameReadsAsSeveral_);
    if (nameReadsAsSeveral_) {
        error_ = ENOENT;
        return;
    }
    foundByItsBytes_ = name != QFile::encodeName(path);
    struct stat before {};
    const bool existed = ::stat(name.constData(), &before) == 0;
    if (existed && S_ISDIR(before.st_mode)) {
        error_ = EISDIR;
        return;
    }
    if (existed && !S_ISREG(before.st_mode)) {
        notRegular_ = true;
        whatItIs_ = kindOf(before.st_mode);
        return;
    }
    // O_NONBLOCK: should the path have become a pipe since the look above,
    // opening it still returns at once, and the check below refuses it.
    const int access = mode == Mode::Read ? O_RDONLY : mode == Mode::WriteInPlace ? O_WRONLY | O_CREAT : O_WRONLY;
    const int flags = access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    do
        descriptor_ = ::open(name.constData(), flags, 0666);
    while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) {
        error_ = errno;
        if (error_ == ENXIO) { // a socket, or a pipe without a reader
            notRegular_ = true;
            whatItIs_ = QCoreApplication::translate("RegularFile", "not a file");
        }
        return;
    }
    struct stat opened {};
    if (::fstat(descriptor_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        notRegular_ = true;
        whatItIs_ = kindOf(opened.st_mode);
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
    created_ = mode == Mode::WriteInPlace && !existed;
    size_ = opened.st_size;
    permissions_ = opened.st_mode & 0777;
    // Some of the kernel's files are regular yet wait for data (/proc/kmsg):
    // reading keeps the flag, so that such a file gives what it has and no
    // more. Writing waits on nothing but the disk.
    if (mode != Mode::Read)
        ::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK);
}

RegularFile::~RegularFile() { close(); }

QString RegularFile::errorString() const { return QString::fromLocal8Bit(std::strerror(error_)); }

long long RegularFile::read(char* data, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(descriptor_, data + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN && done > 0)
            break; // all it has for now
        if (got < 0) {
            error_ = errno;
            return -1;
        }
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    return static_cast<long long>(done);
}

long long RegularFile::write(const char* data, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(descriptor_, data + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error_ = put < 0 ? errno : ENOSPC;
            break;
        }
        done += std::size_t(put);
    }
    return static_cast<long long>(done);
}

bool RegularFile::close()
{
    if (descriptor_ < 0)
        return true;
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    if (result != 0 && errno != EINTR) {
        error_ = errno;
        return false;
    }
    return true;
}

} // namespace quorl
