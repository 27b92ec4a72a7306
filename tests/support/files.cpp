/*
 * Sets up files and folders for tests and puts restrictions back by scope: LockedFolder and
 * FileSizeLimit change the system's state in their constructors and restore it in their
 * destructors. The free functions write bytes to a file and compress them in memory.
 */
#include "tests/support/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <zlib.h>

#include <csignal>

#include <fcntl.h>
#include <ftw.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quorl::test {

TemporaryFolder::~TemporaryFolder()
{
    // Deepest first, by the system's bytes of each name, without following links.
    const auto removeEntry = [](const char* name, const struct stat*, int, FTW*) { return ::remove(name); };
    // This runs before QTemporaryDir's own destructor. A remove() that fails returns non-zero,
    // which ends the walk; 16 is the most folders the walk holds open at once.
    if (isValid() && autoRemove())
        ::nftw(QFile::encodeName(path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

LockedFolder::LockedFolder(const QString& folder) : folder_(folder) { lock(true); }

LockedFolder::~LockedFolder() { lock(false); }

bool LockedFolder::isLocked() const { return !QFileInfo(folder_).isWritable(); }

void LockedFolder::lock(bool locked)
{
    if (geteuid() != 0) {
        QFile::setPermissions(folder_, locked ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return;
    }
    const int descriptor = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // The flags are read first so that only the immutable bit changes. A file system without such
    // flags leaves the folder as it was, without an error here; isLocked() tells.
    if (descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    if (descriptor >= 0)
        ::close(descriptor);
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    ::signal(SIGXFSZ, SIG_IGN); // the failed write says so; the signal would end the test
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard one stays, so the destructor may raise the soft
    // limit again without privileges.
    old_ = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(old_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

QByteArray gzipped(const QByteArray& data, int level)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&stream, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound() gives the worst case for this stream, so a single deflate() call with
    // Z_FINISH has room to end it.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    // Cut to the bytes really written; a stream that did not end gives an empty array.
    out.resize(finished ? qsizetype(stream.total_out) : 0);
    deflateEnd(&stream);
    return out;
}

} // namespace quorl::test
