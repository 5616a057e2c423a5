/*
 * Builds the hero and, if the party data has one, the ally, then drives them through updates,
 * healing, pausing and teardown. Init loads each body, pairs it with a controller and enlists both
 * in shared lists and a lookup, which most party-wide calls walk. The hero has to be created
 * first, because the ally follows its body. The ally is optional, so code that addresses it
 * directly tests its controller first. Destroy takes everything apart, from the controllers down
 * to the resource handles.
 */
#include "field/run/rosters/field_party_manager.h"

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/run/local_logic_field_party.h"
#include "engine/core/pending.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/field_ally_controller.h"
#include "field/combat/characters/field_player_controller.h"
#include "field/run/bodies/field_ally.h"
#include "field/run/bodies/field_hero.h"
#include "field/run/field_manager.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/manager_node.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/worldui/field_character_marker.h"
#include "frame/resources/resource_loader.h"
#include "frame/resources/resource_preloader.h"
#include "frame/sound/sound_manager.h"

namespace field {
namespace {

constexpr const char* PlayerTag = "Player";
constexpr const char* AllyTag = "Ally";
constexpr float AllyStoppingDistance = 1.5f;
constexpr int ActionEffectPoolCount = 2;

// InitBody preloads by this list and Destroy unloads by it, so both skip a missing warp effect in
// the same way.
std::vector<int> WarpEffectIdsOf(const FieldCharacter& body) {
  std::vector<int> ids;
  for (const auto id : {body.TryGetBeginningWarpEffectId(), body.TryGetEndingWarpEffectId()}) {
    if (id) ids.push_back(*id);
  }
  return ids;
}

// The pose is reset after the parent changes, since a local pose is relative to the parent.
void StandUnder(Node& node, Ref<Node> parent) {
  node.SetParent(parent);
  node.ResetLocalPose();
}

FieldCharacterUITextInfo HealText(int amount) { return {/*forEnemy=*/false, amount}; }

// The caller picks the kind of heal by passing the getter of its bonus ratio, which is multiplied
// with the member's general heal bonus.
int HealAmount(const FieldCharacterController& member, int amount, float (IFieldCharacterData::*kindRatio)() const) {
  const IFieldCharacterData& data = *member.ControlCharacterData();
  // Fractions round up: an amount of 25 with ratios 1.5 and 1 gives 37.5, so 38 is healed.
  return static_cast<int>(std::ceil(data.HealBonusRatio() * amount * (data.*kindRatio)()));
}

}  // namespace

// The instance is stored before Init is called, so Instance() already answers during loading. The
// hero, markers and ally can be relied on only once the initializer routine has finished.
Ref<FieldPartyManager> FieldPartyManager::Create(Routine& initializer, FieldManager& fieldManager,
                                                 Callbacks callbacks) {
  *instance = CreateManagerNode<FieldPartyManager>("FieldPartyManager", fieldManager.GetNode());
  initializer = Instance()->Init(fieldManager, std::move(callbacks));
  return Instance();
}

bool FieldPartyManager::IsPlayer(const Node& object) { return object.Tag() == PlayerTag; }

// Defined here, where the controller headers are included, because destroying the unique_ptr
// members needs the complete types.
FieldPartyManager::FieldPartyManager() = default;
FieldPartyManager::~FieldPartyManager() = default;

Routine FieldPartyManager::Init(Ref<FieldManager> fieldManager, Callbacks callbacks) {
  fieldManagerRef = fieldManager;
  co_await CreateHero(std::move(callbacks));
  // The target marker starts under the manager's own node and stays hidden until
  // UpdateTargetMarker finds a target.
  co_await LoadMarker(FieldCharacterType::Enemy, GetNode(), targetMarker);
  HideTargetMarker();
  if (LocalLogicFieldPartyData()->TryGetAlly()) co_await CreateAlly();
  co_await SoundManager::Instance()->Preload(SoundId::WalkSE);
  co_await SoundManager::Instance()->Preload(SoundId::LevelUp);
}

Routine FieldPartyManager::CreateHero(Callbacks callbacks) {
  const Ref<Node> agent = co_await LoadInstance(FieldCharacter::GetNavAgentAssetPath(FieldCharacterType::Player));
  agent->SetTag(PlayerTag);
  const Ref<FieldCharacter> body = agent->AddComponent<FieldHero>();
  co_await InitBody(body, {.uniqueObjectId = PlayerUniqueId,
                           .charaData = LocalLogicFieldPartyData()->LocalLogicFieldHero(),
                           .agentSceneObject = agent});

  // Set before Init goes on to CreateAlly, which hands this body to the ally as the one to follow.
  playerCharacter = body;
  playerController = std::make_unique<FieldPlayerController>(fieldManagerRef->FloorParameter());
  Enlist(body, *playerController);
  playerController->RegisterTriggerCallbacks(callbacks.triggerEnter, callbacks.triggerExit);
  // The marker is loaded only at the end of this routine. The callback therefore captures this and
  // reads playerMarker when the hero dies, not now. The result of onPlayerDied is passed on to the
  // controller.
  const auto onDied = [this, staysDead = callbacks.onPlayerDied] {
    playerMarker->Die();
    return staysDead();
  };
  playerController->RegisterDiyingCallbacks(onDied, callbacks.onAnnihilated);
  co_await LoadMarker(FieldCharacterType::Player, agent, playerMarker);
}

Routine FieldPartyManager::CreateAlly() {
  const Ref<Node> agent = co_await LoadInstance(FieldCharacter::GetNavAgentAssetPath(FieldCharacterType::Ally));
  agent->SetTag(AllyTag);
  const Ref<FieldCharacter> body = agent->AddComponent<FieldAlly>();
  co_await InitBody(body, {.uniqueObjectId = AllyUniqueId,
                           .charaData = LocalLogicFieldPartyData()->TryGetAlly(),
                           .agentSceneObject = agent,
                           .navAgentStoppingDistance = AllyStoppingDistance});

  allyCharacter = body;
  allyController = std::make_unique<FieldAllyController>(fieldManagerRef->FloorParameter());
  Enlist(body, *allyController);
  allyController->SetDefaultFollowingCharacter(playerCharacter);
  // No annihilation callback is given for the ally; the one registered for its death only updates
  // its marker.
  allyController->RegisterDiyingCallbacks([this] { allyMarker->Die(); }, nullptr);
  co_await LoadMarker(FieldCharacterType::Ally, agent, allyMarker);
}

// Turns the loader's callback into something a routine can co_await: the callback completes the
// Pending that is returned here. The handle is kept in handles until Destroy unloads it.
Pending<Ref<Node>> FieldPartyManager::LoadInstance(std::string address) {
  const Pending<Ref<Node>> loaded;
  const auto onLoaded = [loaded](const ResourceHandlePtr& handle) { loaded(handle->Asset<Node>()); };
  handles.push_back(
      ResourceLoader::Instance()->Load<Node>(std::move(address), GetNode(), onLoaded, ResourceManagedLevel::InBattle));
  return loaded;
}

// The marker is written through the reference after the load has finished, so the caller must pass
// something that outlives the routine, such as a member. Until then it stays unset.
Routine FieldPartyManager::LoadMarker(FieldCharacterType type, Ref<Node> parent, Ref<FieldCharacterMarker>& marker) {
  const Ref<Node> node = co_await LoadInstance(FieldCharacterMarker::GetMarkerAssetPath(type));
  StandUnder(*node, parent);
  marker = node->GetComponent<FieldCharacterMarker>();
  marker->Init();
}

// The warp effects are set up last, after the body is initialized and each effect it names has
// been preloaded.
Routine FieldPartyManager::InitBody(Ref<FieldCharacter> body, FieldCharacterInitData initData) {
  co_await body->InitAsync(std::move(initData));
  for (const int effectId : WarpEffectIdsOf(*body))
    co_await ResourcePreloader::Instance()->PreloadEffectAndSound(effectId);
  body->InitWarpEffects(GetNode());
}

// The one place where a member joins the party. It keeps both lists and the lookup in step, and
// since the hero is enlisted before the ally, walks over the lists reach the hero first.
void FieldPartyManager::Enlist(Ref<FieldCharacter> body, FieldCharacterController& controller) {
  InitController(controller, body, Bind(&FieldPartyManager::FireBullet));
  // The list refers to the controller without owning it; the unique_ptr members do.
  partyControllers.emplace_back(controller);
  partyCharacters.push_back(body);
  lookup.Add(body, controller);
}

// Bodies are set up before their own controllers. Pooling is awaited only on request, so without
// it the routine has nothing to wait for.
Routine FieldPartyManager::SetUp(bool doNeedToPoolEffects) {
  for (const auto& [body, controller] : lookup) {
    body->SetUp();
    controller->SetUp();
  }
  if (doNeedToPoolEffects) co_await PoolActionObjects();
}

// Runs in three passes over the party, so the effects of all members are preloaded before any
// independent actions are pooled, and those before any bullets.
Routine FieldPartyManager::PoolActionObjects() {
  for (const auto& body : partyCharacters) {
    co_await PreloadAndPoolCharacterActionEffects(body->GetMasterActionSequenceIdList(), ActionEffectPoolCount,
                                                  preloadedPartyActionMasterEffectIds);
  }
  for (const auto& body : partyCharacters) {
    co_await fieldManagerRef->IndependentActionManager()->Pool(body->GetMasterActionSequenceIdList());
  }
  for (const auto& body : partyCharacters) {
    co_await fieldManagerRef->BulletManager()->Pool(body->GetMasterActionSequenceIdList());
  }
}

// The target marker comes after the controllers, so it follows the target as it stands after this
// frame's update. Needs a hero, whereas the ally may be missing.
void FieldPartyManager::OnUpdate(float delta, const FieldEnemyManager& enemyManager) {
  playerController->OnUpdate(delta, enemyManager.Enemies());
  playerMarker->OnUpdate(delta);
  if (allyController) {
    allyController->OnUpdate(delta, enemyManager.Enemies());
    allyMarker->OnUpdate(delta);
  }
  UpdateTargetMarker(delta);
  OnUpdateDelayAction(delta);
}

void FieldPartyManager::OnUpdatePlayerState(float delta) { playerController->UpdateDeadState(delta); }

void FieldPartyManager::UpdateTargetMarker(float delta) {
  targetMarker->OnUpdate(delta);
  Node& marker = targetMarker->GetNode();
  const auto target = playerController->GetCharacterToAttack();
  if (!target) {
    if (marker.IsActiveSelf()) HideTargetMarker();
  } else if (marker.Parent() != &target->GetNode()) {
    // Reached only when the target has changed or the marker was hidden; while the target stays
    // the same, the marker is left alone.
    marker.SetActive(true);
    StandUnder(marker, target->GetNode());
  }
}

// Returning the marker to the manager's node detaches it from the enemy and also resets the parent
// check in UpdateTargetMarker, so even the same target shows it again.
void FieldPartyManager::HideTargetMarker() {
  targetMarker->GetNode().SetParent(GetNode());
  targetMarker->GetNode().SetActive(false);
}

void FieldPartyManager::ShowLevelUpText(Action<> delayAction) {
  playerController->ShowLevelUpText();
  SoundManager::Instance()->Play(SoundId::LevelUp);
  // An empty action is not queued; the text and sound come either way.
  if (delayAction) waitLevelUpDelayActions.push_back({std::move(delayAction)});
}

void FieldPartyManager::OnUpdateDelayAction(float delta) {
  // All entries age together and new ones join at the back, so the front has always waited longest
  // and checking it alone is enough.
  for (auto& delayed : waitLevelUpDelayActions) delayed.waited += delta;
  while (!waitLevelUpDelayActions.empty() && waitLevelUpDelayActions.front().waited >= WaitDurationLevelUpDelayAction) {
    // The action is copied and its entry erased before the call, so it may itself queue another
    // action or clear the list. A long frame can run several due actions in a row.
    const Action<> due = waitLevelUpDelayActions.front().action;
    waitLevelUpDelayActions.erase(waitLevelUpDelayActions.begin());
    due();
  }
}

// Ownership stays with the manager. The result is empty before CreateHero has made the controller
// and after Destroy.
Ref<FieldPlayerController> FieldPartyManager::GetPlayerController() const { return playerController.get(); }

// Gives a default vector while there is no hero body, so callers need no check of their own; the
// two getters below do likewise.
Vector3 FieldPartyManager::GetPlayerCharacterHUDPosition() const {
  return playerCharacter ? playerCharacter->GetTopTransform()->Position() : Vector3();
}

Vector3 FieldPartyManager::GetPlayerCharacterPosition() const {
  return playerCharacter ? playerCharacter->Position() : Vector3();
}

Quaternion FieldPartyManager::GetPlayerCharacterRotation() const {
  return playerCharacter ? playerCharacter->GetNode().Rotation() : Quaternion();
}

// True for enlisted bodies only, and for none after Destroy has cleared the lookup.
bool FieldPartyManager::IsPlayerOrAlly(const Ref<FieldCharacter>& character) const {
  return static_cast<bool>(lookup.Find(character));
}

const std::shared_ptr<LocalLogicFieldParty>& FieldPartyManager::LocalLogicFieldPartyData() const {
  return fieldManagerRef->LocalLogicFieldPartyData();
}

// Input may arrive before the hero exists or after Destroy, and is then dropped. The same holds
// for the other forwards to the hero's controller below.
void FieldPartyManager::MoveInput(Vector3 direction, float power) {
  if (playerController) playerController->MoveInput(direction, power);
}

void FieldPartyManager::MoveInputEnd() {
  if (playerController) playerController->MoveInputEnd();
}

void FieldPartyManager::Appeal() {
  if (playerController) playerController->Appeal();
}

void FieldPartyManager::AppealEnd() {
  if (playerController) playerController->AppealEnd();
}

void FieldPartyManager::DetectPlayerCollisionsAlreadyInRange() {
  if (playerController) playerController->DetectCollisionsAlreadyInRange();
}

void FieldPartyManager::ResetCollisionCounter() {
  if (playerController) playerController->ResetCollisionCounter();
}

void FieldPartyManager::InBattle() {
  for (const auto& controller : partyControllers) controller->InBattle();
}

void FieldPartyManager::OutBattle() {
  for (const auto& controller : partyControllers) controller->OutBattle();
}

void FieldPartyManager::UpdatePartyInfo() {
  for (const auto& controller : partyControllers) controller->UpdatePartyInfo();
}

void FieldPartyManager::GetAttackAreaDataList(AttackAreaList& areaList) const {
  GetAttackAreaDataListInternal(partyControllers, areaList);
}

void FieldPartyManager::GetAttackSignShapeDataList(AttackShapeList& areaList) const {
  GetAttackSignShapeDataListInternal(partyControllers, areaList);
}

// The ally goes first here, the reverse of the order in partyControllers.
void FieldPartyManager::DoActionSelfHarm(const FieldCharacterController::SelfHarmFunc& func) {
  if (allyController) allyController->DoActionSelfHarm(func);
  if (playerController) playerController->DoActionSelfHarm(func);
}

// Enlist binds this to each controller, so both members fire through the floor's one bullet
// manager.
void FieldPartyManager::FireBullet(const FieldBulletControlParamter& param) {
  fieldManagerRef->BulletManager()->FireBullet(param);
}

// Unlike HealParty, this can bring back a fallen ally, while the hero only gets a plain heal. Each
// amount is worked out from the member's own ratios.
void FieldPartyManager::ApplyAngleHeal(int amount) {
  const int heroAmount = HealAmount(*playerController, amount, &IFieldCharacterData::AngelHpHealBonusRatio);
  playerController->Heal(heroAmount, HealText(heroAmount));
  if (!allyController) return;
  const int allyAmount = HealAmount(*allyController, amount, &IFieldCharacterData::AngelHpHealBonusRatio);
  HealOrResurrectAlly(allyAmount);
}

void FieldPartyManager::ApplyLevelupHeal(bool withUI) {
  HealParty(MasterLoader::LoadGameParameter()->amountOfHealOfLevelUp, &IFieldCharacterData::LevelUpHpHealBonusRatio,
            withUI);
}

void FieldPartyManager::ApplyHealItem(bool withUI) {
  HealParty(MasterLoader::LoadGameParameter()->amountOfHealOfDropHealObject, &IFieldCharacterData::DropHpHealBonusRatio,
            withUI);
}

void FieldPartyManager::HealParty(int amount, float (IFieldCharacterData::*kindRatio)() const, bool withUI) {
  for (const auto& controller : partyControllers) {
    const int healed = HealAmount(*controller, amount, kindRatio);
    // Without UI the heal still applies, just with no text. With it, the text shows the amount
    // after bonuses.
    controller->Heal(healed, withUI ? std::optional(HealText(healed)) : std::nullopt);
  }
}

void FieldPartyManager::ResurrectPlayer(float hpRatio) {
  playerController->Resurrect(hpRatio, HealText(playerCharacter->CharacterData()->GetMaxHp()));
  // Reverses the Die that the death callback from CreateHero sent to the marker.
  playerMarker->Resurrect();
  UpdatePartyInfo();
}

void FieldPartyManager::ResurrectOrHealAllys(float hpRatio) {
  if (allyController) {
    const int maxHp = allyCharacter->CharacterData()->GetMaxHp();
    // A ratio of 0.5 with 75 maximum HP gives 37.5, rounded up to 38. Ratios of 1 or more give
    // exactly the maximum.
    HealOrResurrectAlly(hpRatio < 1 ? static_cast<int>(std::ceil(maxHp * hpRatio)) : maxHp);
  }
  UpdatePartyInfo();
}

// Needs an ally: both callers test allyController before they get here.
void FieldPartyManager::HealOrResurrectAlly(int amount) {
  allyController->HealOrResurrect(amount, HealText(amount));
  allyMarker->Resurrect();
}

void FieldPartyManager::Pause() {
  for (const auto& controller : partyControllers) controller->Pause();
}

// The hero keeps running; Resume covers the whole party, so it also ends this pause.
void FieldPartyManager::PauseWithoutPlayer() {
  if (allyController) allyController->Pause();
}

void FieldPartyManager::Resume() {
  for (const auto& controller : partyControllers) controller->Resume();
}

void FieldPartyManager::ChangeGameSpeed(float speed) {
  for (const auto& controller : partyControllers) controller->ChangeGameSpeed(speed);
}

void FieldPartyManager::Save() {
  for (const auto& controller : partyControllers) controller->Save();
}

void FieldPartyManager::Reset() {
  // The marker leaves its target before the members are reset.
  HideTargetMarker();
  for (const auto& controller : partyControllers) controller->Reset();
  for (const auto& body : partyCharacters) body->Reset();
  // Waiting level-up actions are dropped without being called.
  waitLevelUpDelayActions.clear();
}

// Takes things down in order of dependence: controllers before the bodies they steer, and the
// loaded handles after the instances made from them.
void FieldPartyManager::Destroy() {
  waitLevelUpDelayActions.clear();
  TrashUnusedPartyActionEffects();
  lookup.Clear();
  // The exchange empties the member before the loop, so anything called during the teardown finds
  // no party members left in it. The controllers themselves live until the resets below.
  for (const auto& controller : std::exchange(partyControllers, {})) controller->Destroy();
  playerController.reset();
  allyController.reset();
  for (const auto& marker : {playerMarker, allyMarker, targetMarker}) {
    // Without an ally, allyMarker was never loaded.
    if (marker) marker->Destroy();
  }
  for (const auto& body : std::exchange(partyCharacters, {})) {
    // The ids are read from the body, so this has to come before the body is destroyed.
    for (const int effectId : WarpEffectIdsOf(*body))
      ResourcePreloader::Instance()->UnloadPreloadedEffectAndSound(effectId);
    body->Destroy();
  }
  // The loader may already be gone at this point, in which case there is nothing to unload from.
  if (const auto loader = ResourceLoader::Instance()) {
    for (const auto& handle : std::exchange(handles, {})) loader->Unload(handle);
  }
  *instance = nullptr;
  // The node goes last, after the instance is cleared, so Instance() no longer hands out this
  // manager.
  GetNode().Destroy();
}

}  // namespace field
