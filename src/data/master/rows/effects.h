/*
 * Holds the rows for visual effects and bullet models, which both name an asset, a point on the
 * model to start from and a scale. Numbers here are plain floats used as they stand, without the
 * thousandths accessors of other rows. Only the effect row can turn its asset name into an
 * address.
 */
#pragma once

#include <optional>

#include "data/master/rows/master_data_model.h"

namespace data {

/// The point of a character's model that an effect or a bullet starts from.
enum class AssetModelActionPointType {
  Root,
  MotionRoot,
  Center,
  Top,
  EffectPoint1,
  EffectPoint2,
  EffectPoint3,
  EffectPoint4,
  EffectPoint5
};

/// A visual effect.
struct MasterEffect : MasterDataModel {
  // Has no trailing slash, since AssetNameToAssetAddress puts one in: "Spark" becomes
  // "Prefab/Effect/Spark".
  static constexpr std::string_view AssetAddressPath = "Prefab/Effect";

  std::string assetName;
  bool isLoop = false;
  float duration = 1;
  AssetModelActionPointType displayPoint = AssetModelActionPointType::Root;
  bool isFollowing = false;
  bool isCancelable = false;
  int masterSoundId = 0;
  float offsetPositionX = 0;
  float offsetPositionY = 0;
  float offsetPositionZ = 0;
  float offsetRotationX = 0;
  float offsetRotationY = 0;
  float offsetRotationZ = 0;
  // A ratio of 1 on each axis is neutral, so a row that sets none of them keeps the model's own
  // size.
  float offsetScaleRatioX = 1;
  float offsetScaleRatioY = 1;
  float offsetScaleRatioZ = 1;
  bool hasRandomOffset = false;
  float offsetMin = -0.25f;
  float offsetMax = 0.25f;

  // Static, so it works from a bare name without a row. It does no blank check; GetAssetAddress
  // does that first.
  static std::string AssetNameToAssetAddress(std::string_view assetName);
  /// None when the name is blank.
  std::optional<std::string> GetAssetAddress() const;

  FIELDS_WITH(MasterDataModel, assetName, isLoop, duration, displayPoint, isFollowing, isCancelable, masterSoundId,
              offsetPositionX, offsetPositionY, offsetPositionZ, offsetRotationX, offsetRotationY, offsetRotationZ,
              offsetScaleRatioX, offsetScaleRatioY, offsetScaleRatioZ, hasRandomOffset, offsetMin, offsetMax)
};

/// A bullet's model.
struct MasterBullet : MasterDataModel {
  std::string assetName;
  AssetModelActionPointType displayPoint = AssetModelActionPointType::Root;
  float offsetScaleRatioX = 1;
  float offsetScaleRatioY = 1;
  float offsetScaleRatioZ = 1;
  FIELDS_WITH(MasterDataModel, assetName, displayPoint, offsetScaleRatioX, offsetScaleRatioY, offsetScaleRatioZ)
};

}  // namespace data
