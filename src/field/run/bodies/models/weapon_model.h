#pragma once

#include "field/run/bodies/models/base_model.h"

namespace field {

/// A weapon as a model of its own.
class WeaponModel final : public BaseModel {
 public:
  static constexpr std::string_view WeaponModelPrefabPath = "Prefab/Weapon/";

  static std::string GetAssetPath(std::string_view assetName) {
    return std::string(WeaponModelPrefabPath).append(assetName);
  }

 private:
  void OnInit() override {}
};

}  // namespace field
