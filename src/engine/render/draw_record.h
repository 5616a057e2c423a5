#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

class Texture;

/// All that a camera's pass would draw, written down before it draws, so that a frame that would draw the very same
/// picture as the last can be told and skipped. It holds the inputs themselves rather than a hash of them, so that two
/// records that compare equal stand for equal pictures. One part that cannot say what it draws makes it unknown.
class DrawRecord {
 public:
  /// Never a pointer, whose address a later object may take: a texture goes by the overload below.
  template <class T>
    requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>)
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    data.insert(data.end(), bytes, bytes + sizeof(T));
  }
  /// By its identity and the version of its pixels.
  void Add(const Texture* texture);
  void MarkUnknown() { isKnown = false; }

  bool IsKnown() const { return isKnown; }
  /// True only for two known records of the same inputs.
  bool Matches(const DrawRecord& other) const { return isKnown && other.isKnown && data == other.data; }

 private:
  std::vector<std::byte> data;
  bool isKnown = true;
};

}  // namespace engine
