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

/// Gives a body the warp of its data, which is of the class `Data`.
template <class Body, class Data>
class WarpingBody : public Body {
 public:
  std::optional<float> TryGetBeginningWarpDuration() const override {
    return Read(&Data::GetAnimationDurationOfBeginningWarp);
  }
  std::optional<float> TryGetEndingWarpDuration() const override {
    return Read(&Data::GetAnimationDurationOfEndingWarp);
  }
  std::optional<int> TryGetBeginningWarpEffectId() const override {
    return IfEffect(Read(&Data::GetMasterEffectIdOfBeginningWarp));
  }
  std::optional<int> TryGetEndingWarpEffectId() const override {
    return IfEffect(Read(&Data::GetMasterEffectIdOfEndingWarp));
  }

 private:
  template <class Value, class Owner>
  std::optional<Value> Read(Value (Owner::*getter)() const) const {
    const auto* data = dynamic_cast<const Data*>(this->CharacterData().get());
    return data ? std::optional((data->*getter)()) : std::nullopt;
  }
  static std::optional<int> IfEffect(std::optional<int> id) { return id > 0 ? id : std::nullopt; }
};

}  // namespace field
