#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorl {

// True when the data starts as gzip data does, with the bytes 1F 8B.
bool isGzip(std::string_view data);

struct Inflated {
    enum class Status {
        Whole,    // every member inflated, within the limit
        TooLong,  // it inflates to more than the limit; `bytes` holds the first `limit`
        Damaged,  // not valid gzip data
        CutShort, // the data ends inside a member
    };
    Status status = Status::Whole;
    std::string bytes;
};

// Inflates gzip data, all its members one after the other as gzip does, but
// never to more than `limit` bytes: memory is bounded by the limit, not by
// what the data claims. Bytes after the last member are ignored.
Inflated inflateGzip(std::string_view data, std::size_t limit);

} // namespace quorl
