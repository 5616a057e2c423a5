#pragma once

#include "field/combat/characters/field_character.h"

namespace engine {
class CapsuleCollider;
}
namespace frame {
class ResourceHandle;
}

namespace field {

/// A body whose model comes from a template and is hit on that template's capsule.
class FieldLoadedBody : public FieldCharacter {
 public:
  void OnHitCollision() override;
  void OffHitCollision() override;
  float GetHitCollisionSize() const override { return hitCollisionSize; }
  std::vector<int> GetMasterActionSequenceIdList() const override;
  std::optional<float> TryGetBeginningWarpDuration() const override;
  std::optional<float> TryGetEndingWarpDuration() const override;
  std::optional<int> TryGetBeginningWarpEffectId() const override;
  std::optional<int> TryGetEndingWarpEffectId() const override;
  /// Also releases a model that it loaded itself, or is still loading.
  void Destroy() override;

 protected:
  virtual std::string GetModelAssetPath() const = 0;
  /// Stands the model under the agent, and gives its capsule.
  virtual Ref<CapsuleCollider> InitModel(Ref<Node> agentObj, Ref<Node> body) = 0;

 private:
  Routine InitAsyncInternal(FieldCharacterInitData initData) override;
  void InitSyncInternal(const FieldCharacterInitData& initData) override;

  std::shared_ptr<ResourceHandle> characterAssetHandle;
  Ref<CapsuleCollider> modelCollider;
  float hitCollisionSize = 0;
};

}  // namespace field
