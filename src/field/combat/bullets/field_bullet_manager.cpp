/*
 * Flies the bullets of both sides on views that are pooled by asset name. FireBullet takes a view
 * from its pool, or builds one, and pairs it with a controller in the list of the side that fires.
 * OnUpdate then moves the controllers and drops the finished ones, while AdjustPositionAndHit
 * tests them against the other side's members and bullet-handling areas. A controller that
 * finishes gives its view back through a callback to RetainBullet. Pool should have run for a
 * sequence before its bullets fire, because only Pool loads their templates.
 */
#include "field/combat/bullets/field_bullet_manager.h"

#include <ranges>

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "data/master/rows/effects.h"
#include "data/rules/run/local_logic_field_party.h"
#include "engine/core/pending.h"
#include "engine/core/strings.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/bullets/field_bullet.h"
#include "field/combat/bullets/field_bullet_controller.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/run/manager_node.h"
#include "field/run/pickups/field_circle_shadow.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

// Capacities reserved up front, not limits; the lists grow beyond them if need be.
constexpr int UsualAllysBullets = 80;
constexpr int UsualEnemiesBullets = 200;

/// What one side brings to a collision pass.
struct Side {
  // References, so that an area added during the pass is seen by the later bullets and, for
  // `attackAreas`, by the caller.
  AttackAreaList& attackAreas;
  AttackAreaList& handlingAreas;
  const CharacterControllerLookup& members;
};

/// The volleys of these sequences, in order, with repeats.
std::vector<RowPtr<MasterActionRanged>> RangedRowsOf(const std::vector<int>& sequenceIds) {
  std::vector<RowPtr<MasterActionRanged>> rows;
  for (const int sequenceId : sequenceIds) {
    const auto sequence = MasterLoader::LoadActionSequence(sequenceId);
    // An unknown sequence or action is skipped, and the rest still count.
    if (!sequence) continue;
    for (const int actionId : sequence->AllActionIds()) {
      const auto action = MasterLoader::LoadAction(actionId);
      if (!action) continue;
      for (const int id : action->masterActionRangedIds) rows.push_back(MasterLoader::RequireActionRanged(id));
    }
  }
  return rows;
}

std::string AssetNameOf(const MasterActionRanged& ranged) {
  return MasterLoader::RequireBullet(ranged.masterBulletId)->assetName;
}

void DestroyPool(FieldBulletPool& pool) {
  // The pool is a component of a node made for it alone in PoolOf, so the pool is emptied first
  // and its node goes last.
  pool.Destroy();
  pool.GetNode().Destroy();
}

}  // namespace

Ref<FieldBulletManager> FieldBulletManager::Create(Routine& initializer, Ref<Node> parent) {
  const auto manager = CreateManagerNode<FieldBulletManager>("FieldBulletManager", parent);
  initializer = manager->Init();
  return manager;
}

FieldBulletManager::FieldBulletManager() {
  allysBulletControllers.reserve(UsualAllysBullets);
  enemiesBulletControllers.reserve(UsualEnemiesBullets);
}

// Defined here because the header only declares FieldBulletController, and the lists' unique_ptr
// needs the whole type to delete it.
FieldBulletManager::~FieldBulletManager() = default;

// Every projectile view that CreateBullet builds gets a copy of this shadow.
Routine FieldBulletManager::Init() { co_await Preload(FieldCircleShadow::CircleShadowResourcePath); }

Pending<bool> FieldBulletManager::Preload(const std::string& path) {
  // Only the first request for a path starts a load. Later ones get the same pending result,
  // finished or not.
  const auto [entry, isNew] = preloads.try_emplace(path);
  if (isNew) ResourcePreloader::Instance()->Preload<Node>(path, entry->second, ResourceManagedLevel::InBattle);
  return entry->second;
}

// `path` is read again after the erase, so it must not refer to the key inside `preloads`; Destroy
// passes a copy for that reason.
void FieldBulletManager::Unload(const std::string& path) {
  // The entry goes even if the preloader is already gone, which is what lets the loop in Destroy
  // end. A path that is not held is ignored.
  if (preloads.erase(path) > 0 && ResourcePreloader::ExistsInstance()) ResourcePreloader::Instance()->Unload(path);
}

// Takes the ids by value, since the coroutine can outlive the caller's list.
Routine FieldBulletManager::Pool(std::vector<int> masterActionSequenceIds) {
  const auto rows = RangedRowsOf(masterActionSequenceIds);
  for (const auto& ranged : rows) {
    const std::string name = AssetNameOf(*ranged);
    // The template must be loaded before CreateBullet instantiates it. Repeated rows cost little:
    // the load is shared, and a pool that already holds 3 views gets only 5 more to reach 8.
    if (!Trim(name).empty()) co_await Preload(FieldBullet::GetBulletResourcePath(name));
    while (PoolOf(name).GetPoolCount() < PoolCount) RetainBullet(*CreateBullet(ranged->GetMasterId(), name));
  }
}

FieldBulletPool& FieldBulletManager::PoolOf(const std::string& assetName) {
  // Asking for an unknown name inserts an empty entry, which is filled at once, so no null pool
  // stays in the map.
  Ref<FieldBulletPool>& pool = bulletPool[assetName];
  if (!pool) pool = Node::Create("BulletPool_" + assetName, GetNode())->AddComponent<FieldBulletPool>();
  return *pool;
}

Ref<FieldBullet> FieldBulletManager::CreateBullet(int masterActionRangedId, const std::string& assetName) {
  const auto preloader = ResourcePreloader::Instance();
  const auto node = Node::Create(assetName, GetNode());
  FieldBulletInitData initData{assetName, preloader->Instantiate(FieldBullet::GetBulletResourcePath(assetName))};
  Ref<FieldBullet> bullet;
  if (MasterLoader::RequireActionRanged(masterActionRangedId)->trajectory == MasterActionRangedTrajectory::Straight) {
    bullet = node->AddComponent<FieldBullet>();
  } else {
    bullet = node->AddComponent<FieldProjectile>();
    initData.circleShadowObject = preloader->Instantiate(FieldCircleShadow::CircleShadowResourcePath);
  }
  bullet->InitSync(initData);
  return bullet;
}

void FieldBulletManager::RetainBullet(FieldBullet& bullet) {
  // Stopped before it is stored, whether new or just finished; FireBullet plays it again on
  // release.
  bullet.StopIMM();
  PoolOf(bullet.AssetName()).Retain(bullet);
}

std::vector<std::string> FieldBulletManager::GetNecessaryBulletAssetNames(
    const std::vector<int>& masterActionSequenceIds) {
  std::vector<std::string> names;
  for (const auto& ranged : RangedRowsOf(masterActionSequenceIds)) {
    if (auto name = AssetNameOf(*ranged); !Trim(name).empty()) names.push_back(std::move(name));
  }
  return names;
}

void FieldBulletManager::TrashUnusedBullets(const FieldPartyManager& partyManager, const LocalLogicFieldParty& party) {
  std::vector<int> sequenceIds = partyManager.PlayerCharacter()->GetMasterActionSequenceIdList();
  if (party.TryGetAlly()) {
    std::ranges::copy(partyManager.AllyCharacter()->GetMasterActionSequenceIdList(), std::back_inserter(sequenceIds));
  }
  const auto needed = GetNecessaryBulletAssetNames(sequenceIds);
  // The predicate also does the clean-up. The views go before the template from which they were
  // made, and the map entry goes last.
  std::erase_if(bulletPool, [&](const auto& entry) {
    if (std::ranges::find(needed, entry.first) != needed.end()) return false;
    DestroyPool(*entry.second);
    Unload(FieldBullet::GetBulletResourcePath(entry.first));
    return true;
  });
}

void FieldBulletManager::FireBullet(const FieldBulletControlParamter& param) {
  const std::string& name = param.GetMasterActionRangedAssetName();
  // An empty pool does not hold back the shot. With 8 views pooled and 10 bullets in the air, the
  // last two views are built here, and later go to the same pool.
  Ref<FieldBullet> bullet = PoolOf(name).Release();
  if (!bullet) bullet = CreateBullet(param.masterActionRangedId, name);
  bullet->Play();
  bullet->GetNode().SetParent(GetNode());

  const bool isArch = param.masterActionData->trajectory == MasterActionRangedTrajectory::Arch;
  auto controller = FieldBulletController::Create(isArch ? FieldBulletType::Projectile : FieldBulletType::Bullet);
  // Both callbacks capture the manager, which owns the controller and so outlives it. The damage
  // floor handler is looked up when it is called, so it must be registered before a bullet needs
  // it.
  controller->Init(bullet, param,
                   Bind([this](FieldBullet& finished, const FieldBulletControlParamter&) { RetainBullet(finished); }),
                   Bind([this](const FieldDamageFloorParamter& request) { onSpawnDamageFloorFunc(request); }));
  controller->Fire();
  (controller->IsEnemiesAttack() ? enemiesBulletControllers : allysBulletControllers).push_back(std::move(controller));
}

void FieldBulletManager::OnUpdate(float delta) {
  for (ControllerVector* controllers : {&allysBulletControllers, &enemiesBulletControllers}) {
    // Nothing called from here may fire a bullet, since adding to the list could invalidate the
    // iteration. Finished controllers are removed only after the whole list has been stepped.
    for (const auto& controller : *controllers | std::views::reverse) controller->OnUpdate(delta);
    std::erase_if(*controllers, [](const auto& controller) { return controller->IsComplete(); });
  }
}

void FieldBulletManager::AdjustPositionAndHit(const FieldFloorParameter::LimitRect& limits,
                                              AttackAreaList& allysAttackAreas, AttackAreaList& enemiesAttackAreas,
                                              const CharacterControllerLookup& playerPartyLookup,
                                              const CharacterControllerLookup& enemiesLookup, const HitFunc& onHit) {
  const Side allies{allysAttackAreas, allysBulletHandlingAreas, playerPartyLookup};
  const Side enemies{enemiesAttackAreas, enemiesBulletHandlingAreas, enemiesLookup};
  for (const Side& side : {allies, enemies}) {
    // These lists are kept between frames to reuse their memory, so last frame's areas must go
    // first.
    side.handlingAreas.clear();
    std::ranges::copy_if(side.attackAreas, std::back_inserter(side.handlingAreas),
                         [](const auto& area) { return area->IsBulletHandlingAttack(); });
  }

  const BulletLimits floor(limits);
  const auto enemyRoster = FieldEnemyManager::Instance();
  const bool isBossFloor = enemyRoster && enemyRoster->ExistsCharaBoss();

  // Only the bullets that the party fired can stop other bullets.
  const auto collide = [&](FieldBulletController& bullet, bool isFiredByParty) {
    // The list tells who fired it, and the betrayal flag who owns it now. An enemy's bullet
    // reflected once is no longer an enemies' attack, so it counts as the party's and meets the
    // enemies; a second reflection turns it back.
    const auto isAllys = [&] { return isFiredByParty ? bullet.IsAllysAttack() : !bullet.IsEnemiesAttack(); };
    // Chosen before the step, because the bullet meets the side that opposed it on entering.
    const Side& opponents = isAllys() ? enemies : allies;
    const auto collision = isBossFloor && !isAllys()
                               ? bullet.AdjustPositionAndGetNearestHitObjectInBoss(floor, opponents.handlingAreas)
                               : bullet.AdjustPositionAndGetNearestHitObject(floor, opponents.handlingAreas);

    // Asked anew, since a reflection has changed its side.
    const Side& own = isAllys() ? allies : enemies;
    if (const auto area = bullet.TryGetAttackArea()) {
      // Added after the bullet's own step, straight to the filtered list, which was built before
      // the bullets moved.
      if (isFiredByParty && area->IsBulletHandlingAttack()) own.handlingAreas.push_back(area);
      if (!bullet.IsSingleHitAttack()) own.attackAreas.push_back(area);
    }

    // A piercing bullet stops here, as the area added above deals its hits; reporting it too would
    // count them twice.
    if (!collision.hitObject || !bullet.IsSingleHitAttack()) return;
    // The object may be an obstacle, so a hit is reported only if the lookup finds a character of
    // the opposing side.
    const auto struck = opponents.members.Find(collision.hitObject->GetComponent<FieldCharacter>());
    if (struck) onHit(*struck, bullet.GetActionHitData());
  };
  // The party's bullets go first, so that their handling areas are complete when the enemies'
  // bullets are tested against them.
  for (const auto& bullet : allysBulletControllers) collide(*bullet, true);
  for (const auto& bullet : enemiesBulletControllers) collide(*bullet, false);
}

// Takes a lambda or a pointer to a member function. The visitor must not add or remove
// controllers.
template <class Visit>
void FieldBulletManager::ForEachController(Visit visit) {
  for (const auto& controller : allysBulletControllers) std::invoke(visit, *controller);
  for (const auto& controller : enemiesBulletControllers) std::invoke(visit, *controller);
}

void FieldBulletManager::ChangeGameSpeed(float speed) {
  ForEachController([speed](FieldBulletController& controller) { controller.ChangeGameSpeed(speed); });
}

void FieldBulletManager::Pause() { ForEachController(&FieldBulletController::Pause); }

void FieldBulletManager::Resume() { ForEachController(&FieldBulletController::Resume); }

void FieldBulletManager::Reset() {
  // The views are taken back before the lists are cleared, since the controllers are what leads to
  // them.
  ForEachController([this](const FieldBulletController& controller) {
    if (const auto bullet = controller.ControlBullet()) RetainBullet(*bullet);
  });
  allysBulletControllers.clear();
  enemiesBulletControllers.clear();
}

void FieldBulletManager::Destroy() {
  ForEachController(&FieldBulletController::Destroy);
  allysBulletControllers.clear();
  enemiesBulletControllers.clear();
  // The map is emptied before its pools are destroyed, so no half-destroyed pool can be looked up
  // meanwhile. Templates are unloaded only after the pooled views are gone.
  for (const auto& entry : std::exchange(bulletPool, {})) DestroyPool(*entry.second);
  while (!preloads.empty()) Unload(std::string(preloads.begin()->first));
  GetNode().Destroy();
}

}  // namespace field
