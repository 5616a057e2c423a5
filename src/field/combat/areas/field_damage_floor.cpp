/*
 * Runs one damage floor from Play until its time is up. Play reads the master row, places the
 * node, starts the main effect and builds the hits, which then keep their own delays and
 * durations. OnUpdate drives the clock and the hits, and TryGetAttackAreas collects what they
 * currently offer. The end comes either through Stop, which reports to the callback, or through
 * Destroy, which does not.
 */
#include "field/combat/areas/field_damage_floor.h"

#include "data/master/master_loader.h"
#include "data/master/rows/hits.h"
#include "field/combat/characters/field_character_controller.h"
#include "frame/effects/effect_pools.h"

namespace field {
namespace {

// Without a path the id falls back to 0 as well, so a hit with no asset still fills its place in
// the list.
FieldDamageFloor::EffectAsset AssetOf(int masterEffectId) {
  const auto path = MasterLoader::TryGetEffectAssetPath(masterEffectId);
  return path ? FieldDamageFloor::EffectAsset{masterEffectId, *path} : FieldDamageFloor::EffectAsset{};
}

Vector3 DirectionOf(const FieldDamageFloorParamter& request) {
  const Vector3 flat = request.direction.WithY(0);
  // NaN does not compare equal to zero, so it needs its own tests. A usable direction keeps its
  // length, which scales the forward offset in Play.
  const bool isUsable = flat != Vector3::Zero && !std::isnan(flat.x) && !std::isnan(flat.z);
  return isUsable ? flat : request.ownerController->GetControlCharacterDirection();
}

}  // namespace

const std::shared_ptr<IFieldCharacterData>& FieldDamageFloorParamter::OwnerData() const {
  return ownerController->ControlCharacterData();
}

std::optional<FieldDamageFloor::AssetPaths> FieldDamageFloor::TryGetDamageFloorAssetPaths(int masterDamageFloorId) {
  const auto row = MasterLoader::FindDamageFloor(masterDamageFloorId);
  if (!row) return std::nullopt;
  AssetPaths assets;
  assets.main = {std::max(row->mainMasterEffectId, 0), AssetOf(row->mainMasterEffectId).path};
  for (const int effectId : row->hitMasterEffectIds) assets.hits.push_back(AssetOf(effectId));

  const auto hasPath = [](const EffectAsset& asset) { return !asset.path.empty(); };
  // One path among the main effect and the hits is enough to return the whole set.
  if (!hasPath(assets.main) && std::ranges::none_of(assets.hits, hasPath)) return std::nullopt;
  return assets;
}

// Uses the request's direction alone, without the owner fallback that Play has. A zero direction
// therefore gives the request's position.
Vector3 FieldDamageFloor::CalculateSpawnPoint(const FieldDamageFloorParamter& request) {
  const auto row = MasterLoader::RequireDamageFloor(request.masterDamageFloorId);
  return request.position + request.direction.WithY(0) * row->ForwardOffsetDistance();
}

void FieldDamageFloor::Play(const FieldDamageFloorParamter& request, Action<Ref<FieldDamageFloor>> onFinishedFunc) {
  masterDamageFloorId = request.masterDamageFloorId;
  const auto row = MasterLoader::RequireDamageFloor(masterDamageFloorId);
  remainingTime = row->ExistTime();

  const Vector3 direction = DirectionOf(request);
  const Vector3 centerPoint = request.position + direction * row->ForwardOffsetDistance();
  GetNode().SetPosition(centerPoint);
  GetNode().SetForward(direction);

  if (row->mainMasterEffectId > 0) mainEffect = EffectPools::Instance()->ReleaseBattleEffect(row->mainMasterEffectId);
  if (mainEffect) {
    mainEffect->Attach(GetNode());
    mainEffect->Play();
  }
  for (int i = 0; i < row->hitCount; ++i) hits.emplace_back(GetNode(), request, row, i, centerPoint, direction);
  onFinished = std::move(onFinishedFunc);
  isPlaying = true;
}

void FieldDamageFloor::OnUpdate(float delta) {
  if (!isPlaying) return;
  remainingTime -= delta;
  // Time is taken off before the hits run, so they do not advance on the last update: 0.05 left
  // and a delta of 0.1 ends the floor here.
  if (remainingTime <= 0) return Stop();
  for (auto& hit : hits) hit.OnUpdate(delta);
}

void FieldDamageFloor::TryGetAttackAreas(AttackAreaList& areas) {
  if (!isPlaying) return;
  for (auto& hit : hits) hit.TryGetAttackArea(areas);
}

void FieldDamageFloor::Stop() {
  isPlaying = false;
  DestroyHits();
  FieldCharacter::ReturnEffect(mainEffect);
  // Called last, when the hits are gone and the main effect is handed back. Play must have
  // supplied the callback.
  onFinished(this);
}

void FieldDamageFloor::Destroy() {
  // The hits hand back their effects before the node those are attached to is destroyed.
  DestroyHits();
  if (mainEffect) mainEffect->Destroy();
  GetNode().Destroy();
}

void FieldDamageFloor::DestroyHits() {
  for (auto& hit : hits) hit.Destroy();
  hits.clear();
}

void FieldDamageFloor::ChangeGameSpeed(float speed) {
  if (mainEffect) mainEffect->ChangeGameSpeed(speed);
  for (auto& hit : hits) hit.ChangeGameSpeed(speed);
}

void FieldDamageFloor::Pause() {
  if (mainEffect) mainEffect->Pause();
  for (auto& hit : hits) hit.Pause();
}

void FieldDamageFloor::Resume() {
  if (mainEffect) mainEffect->Resume();
  for (auto& hit : hits) hit.Resume();
}

}  // namespace field
