#pragma once

#include <type_traits>

#include "frame/masking/xrypto_mem.h"
#include "frame/vocabulary.h"

namespace frame {

/// A number, flag or enumeration that is used like a plain one, but held and saved in its masked form.
/// Flags and enumerations are held as 32-bit integers.
template <class T>
class Masked {
 public:
  Masked(T value = T()) : held(XryptoMem::Mask(static_cast<Held>(value))) {}

  T Get() const { return static_cast<T>(XryptoMem::Mask(held)); }
  operator T() const { return Get(); }

  Masked& operator+=(T amount) { return *this = Get() + amount; }
  Masked& operator-=(T amount) { return *this = Get() - amount; }
  Masked& operator++() { return *this += 1; }
  Masked& operator--() { return *this -= 1; }

  void ReadJson(const JsonReader& json) { ReadValue(json, held); }
  void WriteJson(JsonWriter& writer) const { WriteValue(writer, held); }

 private:
  using Held = std::conditional_t<std::is_enum_v<T> || std::same_as<T, bool>, std::int32_t, T>;

  Held held;
};

}  // namespace frame
