#pragma once

#include <QString>

#include <cstddef>

namespace quorl {

// A file that is nothing but a regular file (a symbolic link to one is
// followed). Opening never waits: a pipe, a socket or a device is refused
// instead of read or written, so no file can freeze the program. A name
// that is no UTF-8, which reads with U+FFFD in place of its odd bytes,
// still finds its file.
class RegularFile {
public:
    enum class Mode {
        Read,
        // Writing over the start of the file, created if need be, never
        // truncated; the file need not be readable.
        WriteInPlace,
        // Writing over a file that exists, never creating one (the error is
        // then ENOENT): whether it may be replaced, and its permissions.
        WriteExisting,
    };

    RegularFile(const QString& path, Mode mode);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // The path names something other than a regular file (and not a folder:
    // that is the error EISDIR).
    bool isNotRegular() const { return notRegular_; }
    // What such a path names, in words: "a named pipe", "a socket", "a device".
    QString whatItIs() const { return whatItIs_; }
    // The path's name is no UTF-8, and reads as the names of more than one
    // file in its folder: none of them is opened (the error is ENOENT).
    bool nameReadsAsSeveral() const { return nameReadsAsSeveral_; }
    // The path's name is no UTF-8, and the file was found among its folder's
    // entries by the one name that reads as it.
    bool foundByItsBytes() const { return foundByItsBytes_; }
    // WriteInPlace made the file: it did not exist before.
    bool wasCreated() const { return created_; }
    // The read, write and execute bits of the opened file, as chmod takes
    // them; a file put in its place gets no set-user-ID bit from it.
    unsigned permissions() const { return permissions_; }
    // The system's error number of the last failure, 0 when there was none.
    int error() const { return error_; }
    // The system's words for error().
    QString errorString() const;
    long long size() const { return size_; }

    // Reads up to count bytes, as many as the file holds; -1 on a failure.
    // Never waits: a file that has no data to give now fails with EAGAIN.
    long long read(char* data, std::size_t count);
    // Writes count bytes, or fewer on a failure (a full disk); the result is
    // the number written.
    long long write(const char* data, std::size_t count);
    // False when closing reported a failure (data that did not reach the disk).
    bool close();

private:
    int descriptor_ = -1;
    int error_ = 0;
    bool notRegular_ = false;
    bool nameReadsAsSeveral_ = false;
    bool foundByItsBytes_ = false;
    unsigned permissions_ = 0;
    QString whatItIs_;
    bool created_ = false;
    long long size_ = 0;
};

} // namespace quorl
