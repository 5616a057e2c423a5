#pragma once

#include <optional>
#include <string>

#include "field/combat/areas/field_damage_floor_hit.h"

namespace field {

/// A lasting hit on the ground, such as a burning patch. The independent-action manager owns it.
class FieldDamageFloor final : public Component {
 public:
  struct EffectAsset {
    int masterEffectId = 0;
    std::string path;
  };
  struct AssetPaths {
    EffectAsset main;
    /// One per hit; id 0 where that shows nothing.
    std::vector<EffectAsset> hits;
  };

  /// What to preload. None without a row, or when none of its effects has an asset.
  static std::optional<AssetPaths> TryGetDamageFloorAssetPaths(int masterDamageFloorId);
  static Vector3 CalculateSpawnPoint(const FieldDamageFloorParamter& request);

  void Play(const FieldDamageFloorParamter& request, Action<Ref<FieldDamageFloor>> onFinishedFunc);
  void OnUpdate(float delta);
  void TryGetAttackAreas(AttackAreaList& areas);
  /// Gives its effects back and reports that it has finished.
  void Stop();
  void Destroy();
  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();

  int MasterDamageFloorId() const { return masterDamageFloorId; }

 private:
  void DestroyHits();

  int masterDamageFloorId = 0;
  float remainingTime = 0;
  bool isPlaying = false;
  Ref<EffectObject> mainEffect;
  std::vector<FieldDamageFloorHit> hits;
  Action<Ref<FieldDamageFloor>> onFinished;
};

}  // namespace field
