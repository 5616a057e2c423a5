#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <class T>
concept PlainData = std::is_trivially_copyable_v<T>;

/// Writes compiled content: plain values as they lie in memory, texts and lists after their length.
class BinaryWriter {
 public:
  template <PlainData T>
  void Value(const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void Text(std::string_view text) {
    Value(static_cast<std::uint32_t>(text.size()));
    bytes += text;
  }

  template <PlainData T>
  void List(const std::vector<T>& values) {
    Text({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
  }

  std::string TakeBytes() { return std::move(bytes); }

 private:
  std::string bytes;
};

/// Reads what `BinaryWriter` wrote, and throws `std::runtime_error` rather than read past the end.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

  template <PlainData T>
  T Value() {
    // Any byte but 0 is true, so that damaged content cannot make a bool that is neither.
    if constexpr (std::is_same_v<T, bool>) return Take(1).front() != 0;
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  /// Points into the bytes being read.
  std::string_view Text() { return Take(Value<std::uint32_t>()); }

  template <PlainData T>
  std::vector<T> List() {
    const std::string_view bytes = Text();
    std::vector<T> values(bytes.size() / sizeof(T));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
  }

  bool IsAtEnd() const { return rest.empty(); }

 private:
  std::string_view Take(std::size_t count) {
    if (count > rest.size()) throw std::runtime_error("the data is cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  std::string_view rest;
};

}  // namespace engine
