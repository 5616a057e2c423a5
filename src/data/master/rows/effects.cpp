/*
 * Builds a visual effect's asset address by joining the fixed folder and the asset name with a
 * slash.
 */
#include "data/master/rows/effects.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace data {

std::string MasterEffect::AssetNameToAssetAddress(std::string_view assetName) {
  return fmt::format("{}/{}", AssetAddressPath, assetName);
}

std::optional<std::string> MasterEffect::GetAssetAddress() const {
  // The trimmed text serves only this test; the address keeps the name exactly as stored.
  if (engine::Trim(assetName).empty()) return std::nullopt;
  return AssetNameToAssetAddress(assetName);
}

}  // namespace data
