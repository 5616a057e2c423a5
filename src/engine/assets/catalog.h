#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

/// A 128-bit digest that names one version of a bundle or catalog.
class Hash128 {
 public:
  static Hash128 Of(std::string_view bytes);
  /// The hash of the bytes whose SHA-256 this is, in hexadecimal.
  static Hash128 OfSha256(std::string_view sha256Hex);
  /// Anything but 32 hexadecimal digits gives an invalid hash.
  static Hash128 Parse(std::string_view text);

  bool IsValid() const { return !text.empty(); }
  const std::string& Text() const { return text; }
  bool operator==(const Hash128&) const = default;

 private:
  std::string text;
};

/// What a catalog knows of one bundle.
struct AssetBundleRequestOptions {
  std::string hash;
  std::string bundleName;
  std::int64_t bundleSize = 0;
  FIELDS(hash, bundleName, bundleSize)
};

/// Where something is, and which provider can fetch it.
struct ResourceLocation {
  std::string primaryKey;
  /// A URL, a file's path, or whatever else its provider understands.
  std::string internalId;
  std::string providerId;
  std::vector<ResourceLocation> dependencies;
  /// Only a bundle has these.
  std::optional<AssetBundleRequestOptions> data;
  FIELDS(primaryKey, internalId, providerId, dependencies, data)
};

/// The downloadable bundles and the addresses in them. Assets refer to each other across bundles, so every address
/// depends on them all.
struct ContentCatalog {
  std::vector<ResourceLocation> bundles;
  /// In lower case.
  std::vector<std::string> addresses;
  FIELDS(bundles, addresses)

  /// Throws `JsonError`.
  static ContentCatalog Parse(std::string text);

  /// The JSON that it was read from, which its hash file is about.
  std::string sourceText;
};

/// The built-in asset that tells where the catalog is published.
struct ContentSettings {
  static constexpr std::string_view AssetKind = "content-settings";
  static constexpr std::string_view Address = "ContentSettings";
  static std::shared_ptr<ContentSettings> Decode(std::string_view address, std::string_view bytes);

  ResourceLocation catalog;
  ResourceLocation catalogHash;
  /// Where the build put the published files, below the compiled content's folder.
  std::string localFolder;
  FIELDS(catalog, catalogHash, localFolder)
};

/// The part of a URL or path after its last "/".
std::string FileNameOf(std::string_view internalId);

}  // namespace engine
