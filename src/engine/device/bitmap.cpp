/*
 * Turns PNG data into tightly packed RGBA bytes and back through SDL surfaces, and edits those
 * bytes in place. `Own` gives each surface an owner that frees it even when a later step throws.
 * `SizeOfPng` reads only the header and so needs no decoding.
 */
#include "engine/device/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(std::string("bad picture: ") + SDL_GetError());
  return {surface, SDL_FreeSurface};
}

std::size_t RowBytes(PixelSize size) { return static_cast<std::size_t>(size.width) * Bitmap::BytesPerPixel; }

}  // namespace

Bitmap Bitmap::FromPng(std::string_view png) {
  // The 1 makes SDL_image close the memory stream itself, whether or not it can decode the
  // picture.
  const auto read = Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"));
  const auto rgba = Own(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap{.size = {rgba->w, rgba->h}};
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  bitmap.bytes.assign(pixels, pixels + RowBytes(bitmap.size) * rgba->h);
  return bitmap;
}

PixelSize Bitmap::SizeOfPng(std::string_view png) {
  constexpr std::size_t WidthAt = 16, HeightAt = 20, HeaderEnd = 24;
  if (png.size() < HeaderEnd || !png.starts_with("\x89PNG")) throw std::runtime_error("bad picture: not a PNG file");
  const auto numberAt = [png](std::size_t offset) {
    Uint32 number = 0;
    std::memcpy(&number, png.data() + offset, sizeof number);
    return static_cast<int>(SDL_SwapBE32(number));
  };
  return {numberAt(WidthAt), numberAt(HeightAt)};
}

std::string Bitmap::ToPng() const {
  // The surface borrows `bytes` rather than copying them, and saving only reads, hence the cast
  // from const.
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), size.width, size.height, 32,
                                             static_cast<int>(RowBytes(size)), SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), itemSize * count);
    // SDL counts items here, not bytes; a smaller number than asked would mean a failed write.
    return count;
  };
  // With 0 the sink is left unclosed: it lives on the stack and has no close function.
  if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(SDL_GetError());
  return png;
}

Color Bitmap::At(int x, int y) const {
  const auto channel = [&](int index) {
    return static_cast<float>(bytes.at(RowBytes(size) * y + x * BytesPerPixel + index)) / 255;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::FlipRows() {
  const auto row = [this](int y) { return bytes.data() + RowBytes(size) * y; };
  // An odd height leaves the middle row where it is: of 5 rows, 0 and 4 change places, then 1 and
  // 3.
  for (int y = 0; y < size.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
}

void Bitmap::Premultiply() {
  for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += BytesPerPixel) {
    if (pixel[3] == 255) continue;
    // Adding 127 rounds to the nearest: 100 at alpha 130 gives 13127 / 255 = 51, where dividing
    // 13000 would give 50. A second call would darken the colours again.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
  }
}

}  // namespace engine
