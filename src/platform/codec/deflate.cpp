/*
 * Compresses in one call into a buffer of the worst-case size, and decompresses piece by piece,
 * since the final size is not known beforehand.
 */
#include "platform/codec/deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace platform {

std::string compress(std::string_view bytes, int level) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  bytes.size(), std::clamp(level, Z_NO_COMPRESSION, Z_BEST_COMPRESSION)) != Z_OK) {
        throw std::bad_alloc();
    }
    // `compress2` has lowered `size` from the bound to the length really written.
    stream.resize(size);
    return stream;
}

std::optional<std::string> decompress(std::string_view stream, std::size_t sizeLimit) {
    z_stream state{.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data())),
                   .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit(&state) != Z_OK) throw std::bad_alloc();
    // Frees the inflate state on each way out, the early return at the limit included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&state, inflateEnd);

    std::string bytes;
    std::array<char, 16384> chunk;
    int result = Z_OK;
    while (result == Z_OK) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        result = inflate(&state, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - state.avail_out);
        // Checked after each piece, so the result overshoots the limit by one chunk at most.
        // Exactly `sizeLimit` bytes still pass.
        if (bytes.size() > sizeLimit) return std::nullopt;
    }
    // A stream that is cut off ends the loop with an error instead of `Z_STREAM_END`. Bytes left
    // over after the end are refused too.
    if (result != Z_STREAM_END || state.avail_in != 0) return std::nullopt;
    return bytes;
}

}  // namespace platform
