#include "engine/core/compression.h"

#include <zlib.h>

#include <stdexcept>

namespace engine {
namespace {

/// 16 more than the bits of the window ask for the gzip header and trailer in place of zlib's own.
constexpr int GzipBits = 16;
constexpr int SmallestWindowBits = 9, LargestWindowBits = 15;
constexpr std::size_t ChunkBytes = 64 << 10;

Bytef* In(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }

/// A window no larger than the bytes, whose setting up would otherwise cost a small file more than packing it.
int WindowBits(std::size_t size) {
  int bits = SmallestWindowBits;
  while (bits < LargestWindowBits && (std::size_t{1} << bits) < size) ++bits;
  return bits;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  const int windowBits = WindowBits(bytes.size());
  // The quickest level packs JSON nearly as small as the best, at a fraction of its time.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits + GzipBits, /*memLevel=*/windowBits - 7,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip: no memory");
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip: the bytes did not fit");
  return packed;
}

bool IsGzip(std::string_view bytes) { return bytes.starts_with(GzipMagic); }

std::string Gunzip(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, LargestWindowBits + GzipBits) != Z_OK) throw std::runtime_error("gunzip: no memory");
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string unpacked;
  int result = Z_OK;
  while (result == Z_OK) {
    const std::size_t had = unpacked.size();
    unpacked.resize(had + ChunkBytes);
    stream.next_out = reinterpret_cast<Bytef*>(unpacked.data() + had);
    stream.avail_out = static_cast<uInt>(ChunkBytes);
    result = inflate(&stream, Z_NO_FLUSH);
    unpacked.resize(stream.total_out);
    if (unpacked.size() > maxBytes) result = Z_BUF_ERROR;
  }
  const bool isWhole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!isWhole) throw std::runtime_error("gunzip: the bytes are not one whole gzip stream of the size allowed");
  return unpacked;
}

}  // namespace engine
