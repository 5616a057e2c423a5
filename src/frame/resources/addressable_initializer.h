#pragma once

#include <string>
#include <string_view>

#include "frame/resources/resource_manager.h"

namespace frame {

/// Starts the content system with the back end's providers, and knows which version of the content they ask for.
class AddressableInitializer {
 public:
  static constexpr std::string_view PlayFabURLPrefix = "playfab://";
  /// Stands for `CustomPath` in a storage key.
  static constexpr std::string_view PlaceHolder = ":::PLACE_HOLDER:::";

  /// Only the first start registers the providers.
  static void Init(bool isRestart, Action<> endCallback);
  /// Keeps the providers offline until the download path is set again.
  static void Reset();
  /// Takes the master-data version.
  static void SetDownloadingCustomPath(std::string_view assetPath);
  static void UpdateCatalog(Action<CatalogCheck> beginCheckingCallback, Action<CatalogUpdate> beginUpdatingCallback,
                            Action<bool> endCallback);

  static bool IsRestart();
  static const std::string& CustomPath();
  /// The key under which the back end stores a remote location.
  static std::string StorageKey(std::string_view internalId);
};

}  // namespace frame
