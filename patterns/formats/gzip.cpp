/*
 * Inflates gzip data pulled from a callback through one input buffer of fixed size. read() runs
 * zlib until the caller's space is full or the last member ends, and calls topUp() when input runs
 * short; next_in and avail_in mark the part of the buffer still to be inflated. Any failure sets a
 * status that makes every later read() return -1.
 */
#include "patterns/formats/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace quorl {

namespace {

constexpr std::size_t kInputChunk = std::size_t(1) << 16;

} // namespace

bool isGzip(std::string_view data) { return data.starts_with("\x1F\x8B"); }

struct GzipReader::Stream {
    z_stream z{};
};

GzipReader::GzipReader(ReadBytes compressed)
    : compressed_(std::move(compressed)), stream_(std::make_unique<Stream>()), input_(kInputChunk)
{
    // 16 + the largest window: gzip's wrapper, and nothing else.
    if (inflateInit2(&stream_->z, 16 + MAX_WBITS) != Z_OK)
        throw std::bad_alloc(); // its only failure with these arguments
}

GzipReader::~GzipReader() { inflateEnd(&stream_->z); }

// Keeps the input not yet inflated and reads more after it.
bool GzipReader::topUp()
{
    z_stream& z = stream_->z;
    // read() calls this with at most one byte left, so there is room to read into; a request for
    // no bytes could be mistaken for the end of the input.
    const std::size_t kept = z.avail_in;
    if (kept != 0)
        std::memmove(input_.data(), z.next_in, kept);
    const long long got = compressed_(input_.data() + kept, input_.size() - kept);
    if (got < 0) {
        status_ = Status::Unreadable;
        return false;
    }
    inputEnded_ = got == 0;
    z.next_in = reinterpret_cast<Bytef*>(input_.data());
    z.avail_in = uInt(kept + std::size_t(got));
    return true;
}

long long GzipReader::read(char* data, std::size_t count)
{
    if (status_ != Status::Good)
        return -1;
    z_stream& z = stream_->z;
    std::size_t produced = 0;
    while (produced < count && !ended_) {
        if (z.avail_in == 0 && !inputEnded_ && !topUp())
            return -1;
        // Bytes already inflated by this call are not reported when it fails. Empty input ends up
        // here too.
        if (z.avail_in == 0 && inputEnded_) {
            status_ = Status::CutShort;
            return -1;
        }
        const std::size_t space = std::min<std::size_t>(count - produced, UINT_MAX);
        z.next_out = reinterpret_cast<Bytef*>(data + produced);
        z.avail_out = uInt(space);
        const uInt inBefore = z.avail_in;
        const int code = inflate(&z, Z_NO_FLUSH);
        produced += space - z.avail_out;
        if (code == Z_STREAM_END) {
            // Another member may follow, as `cat a.gz b.gz` makes one.
            while (z.avail_in < 2 && !inputEnded_)
                if (!topUp())
                    return -1;
            if (isGzip(std::string_view(reinterpret_cast<const char*>(z.next_in), z.avail_in)))
                inflateReset(&z);
            else
                ended_ = true;
            continue;
        }
        // Z_BUF_ERROR alone may just mean that more input is needed; it counts as damage only if
        // input was there and nothing moved.
        const bool stuck = code == Z_BUF_ERROR && z.avail_in == inBefore && z.avail_out == space && z.avail_in != 0;
        if ((code != Z_OK && code != Z_BUF_ERROR) || stuck) {
            status_ = Status::Damaged;
            return -1;
        }
    }
    return static_cast<long long>(produced);
}

} // namespace quorl
