/*
 * Builds a loaded body around one humanoid model. InitModel mounts it, and setting up, showing,
 * pausing and resetting act on it, so they must come later.
 */
#include "field/run/bodies/field_monster.h"

#include "engine/physics/collider.h"
#include "field/run/bodies/models/humanoid_model.h"

namespace field {

std::string FieldMonster::GetModelAssetPath() const {
  // A subclass supplies only the asset name; the path is built from it here.
  return CharacterModel::GetMonsterAssetPath(GetMonsterAssetName());
}

Ref<CapsuleCollider> FieldMonster::InitModel(Ref<Node> agentObj, Ref<Node> body) {
  bodyModel = HumanoidModel::Mount(agentObj, body);
  // The capsule is looked up on the body node, not on the agent.
  return body->GetComponent<CapsuleCollider>();
}

void FieldMonster::SetUpInternal() {
  bodyModel->SetUp();
  bodyModel->Idle(BlendTime, nullptr);
}

void FieldMonster::ShowModel() { bodyModel->GetNode().SetActive(true); }

void FieldMonster::HideModel() { bodyModel->GetNode().SetActive(false); }

void FieldMonster::OnPause() { bodyModel->Pause(); }

void FieldMonster::OnResume() { bodyModel->Resume(); }

void FieldMonster::Reset() {
  FieldLoadedBody::Reset();
  bodyModel->Reset();
}

}  // namespace field
