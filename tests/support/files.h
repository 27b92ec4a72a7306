#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quorl::test {

// A temporary folder that goes with everything in it, names that are no
// UTF-8 too: QTemporaryDir can remove only the names it can decode.
class TemporaryFolder : public QTemporaryDir {
public:
    ~TemporaryFolder();
};

// A folder the user cannot write in, while this lives: made read-only, or,
// for root, whom permissions do not stop, immutable.
class LockedFolder {
public:
    explicit LockedFolder(const QString& folder);
    ~LockedFolder();
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool isLocked() const;

private:
    void lock(bool locked);
    QString folder_;
};

// While it lives, no file of this process grows past `bytes`: a write past
// them fails part way (with EFBIG), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long old_ = 0;
};

// Writes `data` as the whole of the file at `path`, failing the test if it cannot.
void writeFile(const QString& path, const QByteArray& data);

// `data` compressed into one gzip member, as the gzip tool writes it; level
// 0 stores it as it is.
QByteArray gzipped(const QByteArray& data, int level = 9);

} // namespace quorl::test
