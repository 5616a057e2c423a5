#pragma once

#include <memory>
#include <string_view>

#include "engine/core/asset_type.h"
#include "engine/core/fields.h"
#include "engine/core/pack.h"

namespace engine {

/// The assets of the mounted packs, by kind and case-insensitive address. Each is decoded on first use and shared.
class Assets {
 public:
  /// A later pack hides an earlier one's asset of the same address.
  static void Mount(std::shared_ptr<const Pack> pack);
  /// Assets already handed out stay usable, so a decoder copies whatever bytes it keeps.
  static void Unmount(const std::shared_ptr<const Pack>& pack);

  /// Null when no pack has it.
  template <IsAsset T>
  static std::shared_ptr<T> Find(std::string_view address) {
    return std::static_pointer_cast<T>(Find(AssetTypeOf<T>, address));
  }
  static std::shared_ptr<void> Find(const AssetType& type, std::string_view address);

  /// Throws when no pack has it.
  template <IsAsset T>
  static std::shared_ptr<T> Get(std::string_view address) {
    auto asset = Find<T>(address);
    if (!asset) ThrowMissing(T::AssetKind, address);
    return asset;
  }

  static bool Exists(std::string_view kind, std::string_view address);

  /// Frees the decoded assets that nothing else holds.
  static void UnloadUnused();
  static int DecodedCount();

 private:
  [[noreturn]] static void ThrowMissing(std::string_view kind, std::string_view address);
};

/// The one spelling of an asset's identity.
std::string AssetKey(std::string_view kind, std::string_view address);

}  // namespace engine
