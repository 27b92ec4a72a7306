#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace quorl {

// True when the data starts as gzip data does, with the bytes 1F 8B.
bool isGzip(std::string_view data);

// Reads up to `count` bytes into `data`, as many as there are: fewer only at
// the end; -1 on a failure.
using ReadBytes = std::function<long long(char* data, std::size_t count)>;

// Inflates gzip data as it is read, all its members one after the other as
// gzip does, in chunks: memory is bounded by the chunks, not by what the data
// inflates to. Bytes after the last member are ignored.
class GzipReader {
public:
    enum class Status {
        Good,       // every byte inflated so far was valid
        Damaged,    // not valid gzip data
        CutShort,   // the data ends inside a member
        Unreadable, // the compressed data could not be read
    };

    explicit GzipReader(ReadBytes compressed);
    ~GzipReader();
    GzipReader(const GzipReader&) = delete;
    GzipReader& operator=(const GzipReader&) = delete;

    // Inflates up to `count` bytes into `data`: fewer only at the end of the
    // last member; -1 when the status is no longer Good.
    long long read(char* data, std::size_t count);
    Status status() const { return status_; }

private:
    bool topUp();

    ReadBytes compressed_;
    struct Stream;
    std::unique_ptr<Stream> stream_;
    std::vector<char> input_;
    bool inputEnded_ = false;
    bool ended_ = false;
    Status status_ = Status::Good;
};

} // namespace quorl
