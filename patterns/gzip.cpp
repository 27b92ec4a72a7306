#include "patterns/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace quorl {

bool isGzip(std::string_view data) { return data.starts_with("\x1F\x8B"); }

Inflated inflateGzip(std::string_view data, std::size_t limit)
{
    Inflated result;
    z_stream stream{};
    // 16 + the largest window: gzip's wrapper, and nothing else.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw std::bad_alloc(); // its only failure with these arguments
    std::string& out = result.bytes;
    std::size_t produced = 0;
    // One byte past the limit tells data of exactly `limit` bytes from longer data.
    const std::size_t room = limit + 1;
    while (true) {
        if (produced == out.size()) {
            if (out.size() == room)
                break;
            out.resize(std::min(room, std::max<std::size_t>(out.size() * 2, 1 << 16)));
        }
        const std::size_t in = std::min<std::size_t>(data.size(), UINT_MAX);
        const std::size_t space = std::min<std::size_t>(out.size() - produced, UINT_MAX);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream.avail_in = uInt(in);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        stream.avail_out = uInt(space);
        const int code = inflate(&stream, Z_NO_FLUSH);
        data.remove_prefix(in - stream.avail_in);
        produced += space - stream.avail_out;
        if (code == Z_STREAM_END) {
            // Another member may follow, as `cat a.gz b.gz` makes one.
            if (!isGzip(data))
                break;
            inflateReset(&stream);
            continue;
        }
        if (code != Z_OK && code != Z_BUF_ERROR) {
            result.status = Inflated::Status::Damaged;
            break;
        }
        // All input taken and room left, yet the member goes on.
        if (data.empty() && stream.avail_out != 0) {
            result.status = Inflated::Status::CutShort;
            break;
        }
    }
    inflateEnd(&stream);
    if (produced > limit) {
        result.status = Inflated::Status::TooLong;
        produced = limit;
    }
    out.resize(produced);
    return result;
}

} // namespace quorl
