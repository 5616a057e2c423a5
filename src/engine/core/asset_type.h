#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

/// What an asset class is called in packs, and how its bytes become one.
struct AssetType {
  std::string_view kind;
  std::shared_ptr<void> (*decode)(std::string_view address, std::string_view bytes);
};

/// A class that packs hold: it has `static constexpr std::string_view AssetKind` and
/// `static std::shared_ptr<T> Decode(std::string_view address, std::string_view bytes)`.
template <class T>
concept IsAsset = requires { T::AssetKind; };

template <IsAsset T>
inline constexpr AssetType AssetTypeOf = {
    T::AssetKind, [](std::string_view address, std::string_view bytes) -> std::shared_ptr<void> {
      return std::const_pointer_cast<std::remove_const_t<T>>(T::Decode(address, bytes));
    }};

}  // namespace engine
