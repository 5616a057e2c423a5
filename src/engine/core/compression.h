#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Bytes travel as strings. Both may be called from any thread.

/// The bytes in the gzip format, which marks itself with `GzipMagic`: the same bytes always give the same result.
std::string Gzip(std::string_view bytes);

/// Whether the bytes begin as gzip does. No JSON text nor any text of letters does.
bool IsGzip(std::string_view bytes);

/// The bytes that `Gzip` was given. Throws `std::runtime_error` for bytes that are not one whole gzip stream, or that
/// would unpack to more than `maxBytes`.
std::string Gunzip(std::string_view bytes, std::size_t maxBytes);

inline constexpr std::string_view GzipMagic = "\x1f\x8b";

}  // namespace engine
