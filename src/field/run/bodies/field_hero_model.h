#pragma once

#include "frame/vocabulary.h"

namespace engine {
class CapsuleCollider;
}

namespace field {

class BaseModel;
class CharacterModel;
class WeaponModel;

/// The model of a hero or an ally, together with any weapons that are models of their own.
class FieldHeroModel {
 public:
  void Init(Ref<Node> charaModelParent, Ref<Node> bodyAssetObject);
  void SetUp();
  void Pause();
  void Resume();
  void ShowModel();
  void HideModel();
  void Reset();

  Ref<CharacterModel> characterModel;
  Ref<CapsuleCollider> modelCollider;
  Ref<WeaponModel> leftWeaponModel;
  Ref<WeaponModel> rightWeaponModel;

 private:
  void ForEachModel(void (BaseModel::*operation)());
};

}  // namespace field
