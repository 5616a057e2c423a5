#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/async.h"
#include "engine/assets/catalog.h"
#include "engine/core/pack.h"

namespace engine {

/// What a provider delivers: a text, a catalog or a bundle.
using Resource = std::variant<std::string, ContentCatalog, std::shared_ptr<const Pack>>;

/// Fetches the locations that name its id.
class ResourceProvider {
 public:
  virtual ~ResourceProvider() = default;
  virtual std::string_view ProviderId() const = 0;
  /// Gives the request its outcome, now or later.
  virtual void Provide(const ResourceLocation& location, Async<Resource> request) = 0;
};

// The standard providers read http and https URLs and absolute paths.

class TextDataProvider : public ResourceProvider {
 public:
  static constexpr std::string_view Id = "TextDataProvider";
  std::string_view ProviderId() const override { return Id; }
  void Provide(const ResourceLocation& location, Async<Resource> request) override;
};

/// Delivers catalogs.
class JsonAssetProvider : public ResourceProvider {
 public:
  static constexpr std::string_view Id = "JsonAssetProvider";
  std::string_view ProviderId() const override { return Id; }
  void Provide(const ResourceLocation& location, Async<Resource> request) override;
};

/// Looks in the cache first. A download needs a valid hash and a size within `BundleDownload::MaxBytes`; it is written
/// to the cache as it comes, and counts as cached only once it has matched both.
class AssetBundleProvider : public ResourceProvider {
 public:
  static constexpr std::string_view Id = "AssetBundleProvider";
  std::string_view ProviderId() const override { return Id; }
  void Provide(const ResourceLocation& location, Async<Resource> request) override;
};

}  // namespace engine
