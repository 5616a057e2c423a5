/*
 * Mounts a humanoid model and passes operations on to it and to any weapon models. Init must come
 * before SetUp, ShowModel and HideModel, which rely on the character model that it sets.
 */
#include "field/run/bodies/field_hero_model.h"

#include "engine/physics/collider.h"
#include "field/run/bodies/models/humanoid_model.h"
#include "field/run/bodies/models/weapon_model.h"

namespace field {

void FieldHeroModel::Init(Ref<Node> charaModelParent, Ref<Node> bodyAssetObject) {
  characterModel = HumanoidModel::Mount(charaModelParent, bodyAssetObject);
  modelCollider = bodyAssetObject->GetComponent<CapsuleCollider>();
}

void FieldHeroModel::SetUp() {
  characterModel->SetUp();
  characterModel->Idle(CharacterModel::DefaultBlendTime, nullptr);
}

void FieldHeroModel::Pause() { ForEachModel(&BaseModel::Pause); }

void FieldHeroModel::Resume() { ForEachModel(&BaseModel::Resume); }

// Only the character's node is switched here, not the nodes of the weapon models.
void FieldHeroModel::ShowModel() { characterModel->GetNode().SetActive(true); }

void FieldHeroModel::HideModel() { characterModel->GetNode().SetActive(false); }

void FieldHeroModel::Reset() {
  // Paused models are resumed before they are reset.
  Resume();
  ForEachModel(&BaseModel::Reset);
}

void FieldHeroModel::ForEachModel(void (BaseModel::*operation)()) {
  const Ref<BaseModel> models[] = {characterModel, leftWeaponModel, rightWeaponModel};
  for (const auto& model : models) {
    // Either weapon may be absent, so empty references are passed over.
    if (model) std::invoke(operation, *model);
  }
}

}  // namespace field
