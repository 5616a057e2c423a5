/*
 * Brings in a character's model and answers questions from its data. The model is either loaded
 * here by path or handed over ready; both ways end in InitSyncInternal, which mounts it through
 * the subclass's InitModel and keeps its capsule. Switching hits on or off needs that capsule, so
 * it must come after initialisation.
 */
#include "field/run/bodies/field_loaded_body.h"

#include "data/rules/characters/field_character_data.h"
#include "engine/core/pending.h"
#include "engine/physics/collider.h"
#include "frame/resources/resource_loader.h"

namespace field {
namespace {

/// None for the hero, whose data has no warp.
template <class Value>
std::optional<Value> ReadWarp(const FieldCharacter& body, Value (IFieldAiCharacterData::*getter)() const) {
  const auto* data = dynamic_cast<const IFieldAiCharacterData*>(body.CharacterData().get());
  return data ? std::optional((data->*getter)()) : std::nullopt;
}

// An empty optional compares as less than any number, so it, 0 and negative ids all give none,
// while 12 stays 12.
std::optional<int> IfEffect(std::optional<int> id) { return id > 0 ? id : std::nullopt; }

}  // namespace

Routine FieldLoadedBody::InitAsyncInternal(FieldCharacterInitData initData) {
  const Pending<Ref<Node>> loaded;
  // The handle is stored before the wait, so Destroy can unload a model that is still loading.
  characterAssetHandle = ResourceLoader::Instance()->Load<Node>(
      GetModelAssetPath(), [loaded](const ResourceHandlePtr& handle) { loaded(handle->Asset<Node>()); },
      ResourceManagedLevel::InBattle);
  initData.bodySceneObject = co_await loaded;
  InitSyncInternal(initData);
}

void FieldLoadedBody::InitSyncInternal(const FieldCharacterInitData& initData) {
  modelCollider = InitModel(initData.agentSceneObject, initData.bodySceneObject);
  // Only the x scale counts: a radius of 0.5 at scale 2 gives 1. The size is taken once and does
  // not follow later scaling.
  hitCollisionSize = modelCollider->Radius() * modelCollider->GetNode().WorldScale().x;
}

void FieldLoadedBody::OnHitCollision() { modelCollider->SetEnabled(true); }

void FieldLoadedBody::OffHitCollision() { modelCollider->SetEnabled(false); }

std::vector<int> FieldLoadedBody::GetMasterActionSequenceIdList() const {
  return CharacterData()->GetMasterActionSequenceIds();
}

std::optional<float> FieldLoadedBody::TryGetBeginningWarpDuration() const {
  return ReadWarp(*this, &IFieldAiCharacterData::GetAnimationDurationOfBeginningWarp);
}

std::optional<float> FieldLoadedBody::TryGetEndingWarpDuration() const {
  return ReadWarp(*this, &IFieldAiCharacterData::GetAnimationDurationOfEndingWarp);
}

std::optional<int> FieldLoadedBody::TryGetBeginningWarpEffectId() const {
  return IfEffect(ReadWarp(*this, &IFieldAiCharacterData::GetMasterEffectIdOfBeginningWarp));
}

std::optional<int> FieldLoadedBody::TryGetEndingWarpEffectId() const {
  return IfEffect(ReadWarp(*this, &IFieldAiCharacterData::GetMasterEffectIdOfEndingWarp));
}

void FieldLoadedBody::Destroy() {
  // The member is emptied as its handle is passed on, so a second call does not hand over the same
  // one.
  if (const auto loader = ResourceLoader::Instance()) loader->Unload(std::exchange(characterAssetHandle, nullptr));
  FieldCharacter::Destroy();
}

}  // namespace field
