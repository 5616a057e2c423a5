/*
 * Boots the action viewer scene, builds its characters and drives them frame by frame. Start loads
 * the data and creates the managers, then Init builds the background, the party and the enemy in
 * turn and sets isInitialized, which opens the main part of the frame loop. Heroes, allies and
 * enemies all pass through CreateCharacter, which turns character data into an agent, a body and a
 * controller held by the slot's CharacterInfo. The first controller made becomes the controlled
 * one, which steering and the camera follow. Targets are linked only once both sides exist.
 */
#include "devtools/viewer/action_viewer_main.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/skills.h"
#include "data/rules/characters/local_logic_field_enemy.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/rules/run/local_logic_field_party.h"
#include "data/save/collection/local_collective_equip_box.h"
#include "data/save/collection/local_party.h"
#include "data/save/store/local_model_loader.h"
#include "devtools/viewer/viewer_camera_controller.h"
#include "devtools/viewer/viewer_character_controller.h"
#include "engine/core/pending.h"
#include "engine/device/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "field/combat/areas/field_attack_area_player.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/field_character_manager.h"
#include "field/run/bodies/field_ally.h"
#include "field/run/bodies/field_enemy.h"
#include "field/run/bodies/field_hero.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/worldui/field_object_ui_container.h"
#include "frame/core/debug_log.h"
#include "frame/diagnostics/dps_checker.h"
#include "frame/graphics/screen_manager.h"
#include "frame/resources/resource_loader.h"

namespace devtools {

REGISTER_COMPONENT(ActionViewerMain)

namespace {

// Matched against masterCollectiveEquipCategoryId of an equipment row, so that each configured
// list keeps to its own kind of piece.
constexpr int BodyCategoryId = 100011;
constexpr int HeadCategoryId = 100010;
constexpr int AccessoryCategoryId = 100012;

struct SlotTraits {
  FieldCharacterType type;
  const char* tag;
  int uniqueId;
};

// Gives the values in which the three kinds of character differ while they are built. Enemy leaves
// the switch and shares the final return, so there is a result on every path.
SlotTraits TraitsOf(ActionViewerMain::Slot slot) {
  using enum ActionViewerMain::Slot;
  switch (slot) {
    case Hero: return {FieldCharacterType::Player, "Player", ActionViewerMain::HeroUniqueId};
    case Ally: return {FieldCharacterType::Ally, "Ally", ActionViewerMain::AllyUniqueId};
    case Enemy: break;
  }
  return {FieldCharacterType::Enemy, "Enemy", ActionViewerMain::EnemyUniqueId};
}

// Sets the spawn pose along with the current one, so that both start out at the same node.
void PlaceAt(IFieldCharacterData& data, const Node& spawnPoint) {
  data.SetPosition(spawnPoint.Position());
  data.SetRotation(spawnPoint.Rotation());
  data.SetSpawnPosition(spawnPoint.Position());
  data.SetSpawnRotation(spawnPoint.Rotation());
}

/// Starts a routine of the set-up on the component and waits for its end callback.
template <class Make>
Pending<> Launch(Component& owner, Routine& handle, Make make) {
  // The routine gets this object as its end callback, so each of its exits must call that callback
  // or the caller waits on. The handle is a member of the component, which the caller empties
  // after the wait.
  const Pending<> ended;
  owner.StartRoutine(handle = make(Action<>(ended)));
  return ended;
}

}  // namespace

// Defined here and not in the header, because the unique_ptr member needs the full
// ViewerCameraController type, which the header only declares.
ActionViewerMain::ActionViewerMain() = default;
ActionViewerMain::~ActionViewerMain() = default;

// Hands out a reference without ownership; the shared_ptr in the slot's CharacterInfo keeps the
// controller. The result is null before the slot is built, after a failed load and while a
// character is being replaced, so callers test it.
Ref<ViewerCharacterController> ActionViewerMain::Controller(Slot slot) const {
  const auto& controller = Info(slot).controller;
  return controller ? Ref<ViewerCharacterController>(controller.get()) : nullptr;
}

const ActionViewerMain::CharacterInfo& ActionViewerMain::Info(Slot slot) const {
  switch (slot) {
    case Slot::Hero: return heroInfo;
    case Slot::Ally: return allyInfo;
    case Slot::Enemy: break;
  }
  return enemyInfo;
}

// Reuses the const lookup so that the choice of slot is written once. The cast only takes off the
// const that as_const put on, since this method already runs on a non-const object.
ActionViewerMain::CharacterInfo& ActionViewerMain::InfoOf(Slot slot) {
  return const_cast<CharacterInfo&>(std::as_const(*this).Info(slot));
}

void ActionViewerMain::WhenStarted() { StartRoutine(Start()); }

Routine ActionViewerMain::Start() {
  Time::SetTargetFrameRate(TargetFrameRate);
  ScreenManager::Instance()->Boot(ScreenBaseHeight);
  // Master data has to be in place before the game parameter below is read and before Init looks
  // up any hero, ally or enemy.
  co_await MasterLoader::Instance()->Boot();
  auto& saves = LocalModelLoader::Instance();
  saves.Unload();
  co_await saves.Load();
  criticalDamageRatio = MasterLoader::LoadGameParameter()->CriticalDamageBaseRatio();
  co_await commonEffectCacher.Preload();

  characterUIContainerHandle = ResourceLoader::Instance()->Load<Node>(FieldObjectUIContainer::ResourcePath, nullptr,
                                                                      ResourceManagedLevel::InBattle);
  co_await Until([this] { return characterUIContainerHandle->IsDone(); });
  DPSChecker::Instance()->On();
  if (explainUI) explainUI->SetActive(false);

  // The asset can be read only after the wait above. The container then moves under this node and
  // finishes its own Init before any controller is handed a reference to it.
  characterUIContainer = characterUIContainerHandle->Asset<Node>()->GetComponent<FieldObjectUIContainer>();
  characterUIContainer->GetNode().SetParent(GetNode());
  co_await characterUIContainer->Init();

  floorParameter = std::make_shared<FieldFloorParameter>();
  // Each Create returns its manager and leaves the rest of its set-up in this routine. The
  // variable is used twice, so the first set-up must be awaited before the second Create replaces
  // it.
  Routine initializer;
  independentActionManager = FieldIndependentActionManager::Create(initializer, GetNode(), floorParameter);
  co_await initializer;
  bulletManager = FieldBulletManager::Create(initializer, GetNode());
  co_await initializer;
  // Bullets spawn damage floors through the independent action manager, which is why that manager
  // is created first.
  bulletManager->RegisterSpawnDamageFloorhandler(
      independentActionManager->Bind(&FieldIndependentActionManager::SpawnDamageFloor));
  attackAreaPlayer = GetNode().AddComponent<FieldAttackAreaPlayer>();
  co_await attackAreaPlayer->Init(GetNode(), floorParameter);
  // Comes last because the characters are built with the floor parameter, both managers and the UI
  // container made above.
  co_await Init();
}

// Runs the three set-up routines strictly one after another, so the party exists when the enemy is
// built and looks for its target. Each handle is emptied once its routine has reported its end.
Routine ActionViewerMain::Init() {
  co_await Launch(*this, bgCreator, [this](Action<> ended) { return ChangeBG(std::move(ended)); });
  bgCreator = {};
  floorParameter->SetFieldRectPos();
  co_await Launch(*this, partyCreator, [this](Action<> ended) { return ChangeParty(std::move(ended)); });
  partyCreator = {};
  co_await Launch(*this, enemyCreator, [this](Action<> ended) { return ChangeEnemyParty(std::move(ended)); });
  enemyCreator = {};

  // The call in ChangeParty found no enemy during this first set-up and did nothing, so the party
  // gets its target here.
  TargetEnemy();
  TargetParty();
  for (const Slot slot : {Slot::Hero, Slot::Ally, Slot::Enemy}) {
    if (const auto controller = Controller(slot)) controller->LookAtTarget(TurnSeconds);
  }
  // Created after the characters, so that it starts at the controlled one's position, or at zero
  // when no character could be built.
  cameraController = std::make_unique<ViewerCameraController>();
  cameraController->Init(ControlledPosition());
  // Set last, because EachFrame uses the managers, the UI container and the camera without null
  // checks once this is true.
  isInitialized = true;
}

Routine ActionViewerMain::ChangeBG(Action<> onEnded) {
  floorParameter->SetFieldRectPos();
  onEnded();
  co_return;
}

// Builds the party in layers: the device's save models first, then the field party and its logic,
// then the bodies, and the skills at the end. Each exit calls onEnded, because Init waits for it.
Routine ActionViewerMain::ChangeParty(Action<> onEnded) {
  // A missing row is reported by the lookup itself; the viewer goes on without that member.
  const auto hero = MasterLoader::FindHero(heroInfo.MasterId);
  // An ally id of 0 means that no ally is wanted, so it is not looked up and, as long as the hero
  // exists, not reported either.
  const auto ally = allyInfo.MasterId > 0 ? MasterLoader::FindAlly(allyInfo.MasterId) : nullptr;
  if (!hero) DebugLog::LogErrorFormat("存在しないMasterHeroIdです.{0}", heroInfo.MasterId);
  // With neither member there is no party at all, and both ids are reported, an ally id of 0 as well.
  if (!ally && (allyInfo.MasterId > 0 || !hero)) {
    DebugLog::LogErrorFormat("存在しないMasterAllyIdです.{0}", allyInfo.MasterId);
  }
  if (!hero && !ally) {
    onEnded();
    co_return;
  }

  // A member that was not found goes on as id 0 and rarity 0, so a party of one passes through the
  // same calls as a party of two.
  const int heroId = hero ? EnlistInHeroBox(Slot::Hero, heroInfo.MasterId, heroInfo.RarityOrLevel) : 0;
  const int heroRarity = hero ? heroInfo.RarityOrLevel : 0;
  const int allyId = ally ? EnlistInHeroBox(Slot::Ally, allyInfo.MasterId, allyInfo.RarityOrLevel) : 0;
  const int allyRarity = ally ? allyInfo.RarityOrLevel : 0;
  auto& saves = LocalModelLoader::Instance();
  saves.Party()->BootParty(heroId, allyId);

  // The same pieces are gathered in two forms: box ids for the saved party and the records
  // themselves for the field party.
  std::vector<std::string> boxIds;
  Records<LocalCollectiveEquip> pieces;
  CollectEquipment(equipCollectionsBody, BodyCategoryId, boxIds, pieces);
  CollectEquipment(equipCollectionsHead, HeadCategoryId, boxIds, pieces);
  CollectEquipment(equipCollectionsAcc, AccessoryCategoryId, boxIds, pieces);
  saves.Party()->ChangeCollectiveEquips(boxIds);

  const auto fieldParty = std::make_shared<LocalFieldParty>();
  fieldParty->BootParty(heroId, heroRarity, ally != nullptr, allyId, allyRarity, pieces);
  localLogicFieldPartyData = std::make_shared<LocalLogicFieldParty>(fieldParty);
  // Reads the saved party, so it has to follow BootParty and ChangeCollectiveEquips on that party.
  localLogicFieldPartyData->BootParty(*saves.Party());

  // The hero is built first and so takes control when nobody has it yet; an ally takes it only in
  // a party without a hero.
  if (hero) co_await CreateHero(Slot::Hero);
  if (ally) co_await CreateHero(Slot::Ally);
  for (const DebugSkillInfo& skill : equipSkills) {
    // Count is a number of repeats: a skill with a Count of 3 is equipped by three separate calls,
    // and one with 0 not at all.
    for (int i = 0; i < skill.Count; ++i) EquipSkill(skill.MasterSkillId);
  }
  TargetEnemy();
  onEnded();
}

int ActionViewerMain::EnlistInHeroBox(Slot, int masterId, int rarity) {
  // One record at the rarity asked for: adding a hero that is already in the box would raise it by one more.
  LocalLogicHeroBox box(LocalModelLoader::Instance().HeroBox());
  auto record = box.Find(masterId);
  // Reached only when the box has no record of this hero. In both cases the rarity is then set
  // outright, so building the party again gives the same rarity and not a higher one.
  if (!record) record = box.Add(masterId).hero;
  record->Unlock();
  record->SetRarity(rarity);
  return masterId;
}

// Adds the pieces of one category to the equip box and appends them to both outputs, which three
// calls in a row share. The list is the viewer's own configuration, so an entry of another
// category is removed from it for good, while an entry without a master row is skipped and stays.
void ActionViewerMain::CollectEquipment(std::vector<DebugCollectiveEquipsInfo>& list, int categoryId,
                                        std::vector<std::string>& boxIds, Records<LocalCollectiveEquip>& pieces) {
  const auto equipBox = LocalModelLoader::Instance().CollectiveEquipBox();
  // Runs from the back because of the erase below. In a list of three, erasing index 1 moves the
  // last entry down to 1, which has been visited already, and the loop goes on with 0. The pieces
  // therefore come out in reverse order.
  for (auto index = std::ssize(list) - 1; index >= 0; --index) {
    const DebugCollectiveEquipsInfo entry = list[index];
    const auto row = MasterLoader::FindCollectiveEquip(entry.MasterCollectiveEquipId);
    if (!row) continue;
    if (row->masterCollectiveEquipCategoryId != categoryId) {
      list.erase(list.begin() + index);
      continue;
    }
    const auto piece = equipBox->AddCollectiveEquip(entry.MasterCollectiveEquipId, entry.Level);
    if (!piece) return;
    boxIds.push_back(piece->EquipBoxId());
    pieces.push_back(piece);
  }
}

// Records the skill with the party as a whole, then with each member its target flags name; a
// skill with both flags goes to the hero and the ally. Does nothing before ChangeParty has created
// the party data.
void ActionViewerMain::EquipSkill(int masterSkillId) {
  if (!localLogicFieldPartyData) return;
  localLogicFieldPartyData->EquipSkill(masterSkillId);
  const auto skill = MasterLoader::FindSkill(masterSkillId);
  if (!skill || skill->applyTarget == MasterSkillApplyTarget::None) return;
  const auto& hero = localLogicFieldPartyData->LocalLogicFieldHero();
  const auto& ally = localLogicFieldPartyData->LocalLogicFieldAlly();
  if (HasFlag(skill->applyTarget, MasterSkillApplyTarget::Player) && hero) hero->EquipSkill(*skill);
  if (HasFlag(skill->applyTarget, MasterSkillApplyTarget::Allys) && ally) ally->EquipSkill(*skill);
}

// The hero and the ally have different types, so both are brought to the shared data interface
// before they take the common path. localLogicFieldPartyData must be set by then.
Routine ActionViewerMain::CreateHero(Slot slot) {
  const auto& party = *localLogicFieldPartyData;
  std::shared_ptr<IFieldCharacterData> data = slot == Slot::Hero
                                                  ? std::shared_ptr<IFieldCharacterData>(party.LocalLogicFieldHero())
                                                  : party.LocalLogicFieldAlly();
  co_await CreateCharacter(slot, std::move(data));
}

Routine ActionViewerMain::ChangeEnemyParty(Action<> onEnded) {
  // Returns normally for an unknown enemy id too, so onEnded is still called and the viewer starts
  // without an enemy.
  co_await CreateEnemy();
  onEnded();
}

Routine ActionViewerMain::CreateEnemy() {
  // A handle is present only while an enemy agent is loading; a second request in that time is
  // dropped.
  if (enemyInfo.agentHandle) co_return;
  if (!MasterLoader::FindEnemy(enemyInfo.MasterId)) {
    DebugLog::LogErrorFormat("存在しないMasterEnemyIdです.{0}", enemyInfo.MasterId);
    co_return;
  }
  const auto enemy = std::make_shared<LocalLogicFieldEnemy>(std::make_shared<LocalFieldEnemy>(), 0, 1);
  enemy->SetEnemyId(enemyInfo.MasterId);
  enemy->SetLevel(enemyInfo.RarityOrLevel);
  co_await CreateCharacter(Slot::Enemy, enemy);
  // Gives the new controller its target. With no party member present this does nothing.
  TargetParty();
}

// Replaces whatever the slot held. The old controller and agent go first, then the new agent is
// loaded, given a body and connected to a controller. If the load yields no agent, the slot stays
// empty.
Routine ActionViewerMain::CreateCharacter(Slot slot, std::shared_ptr<IFieldCharacterData> data) {
  CharacterInfo& info = InfoOf(slot);
  if (info.spawnPoint) PlaceAt(*data, *info.spawnPoint);
  // Worked out before the old controller is taken away, because Controller(slot) would be null
  // afterwards. A rebuilt character thus keeps the control it had, and a first character gets it.
  const bool takesControl = !controlCharacterController || controlCharacterController == Controller(slot);

  if (const auto old = std::exchange(info.controller, nullptr)) {
    // The lookup is keyed by the body, so the entry is removed while the old controller can still
    // name it and before the agent is destroyed.
    characterToControllerLookup.Remove(old->GetControlCharacter());
  }
  if (const Ref<Node> oldAgent = std::exchange(info.agent, nullptr)) oldAgent->Destroy();

  const SlotTraits traits = TraitsOf(slot);
  // Stores the loaded node in the slot, where the code after the wait picks it up.
  const ResourceCallback onLoaded =
      Bind([this, slot](const ResourceHandlePtr& loaded) { InfoOf(slot).agent = loaded->Asset<Node>(); });
  const auto handle = ResourceLoader::Instance()->Load<Node>(FieldCharacter::GetNavAgentAssetPath(traits.type),
                                                             GetNode(), onLoaded, ResourceManagedLevel::InBattle);
  info.agentHandle = handle;
  co_await Until([handle] { return handle->IsDone(); });
  // Marks the load as over, whether or not it gave an agent; CreateEnemy relies on this.
  InfoOf(slot).agentHandle = nullptr;
  const Ref<Node> agent = InfoOf(slot).agent;
  if (!agent) co_return;

  agent->SetTag(traits.tag);
  agent->SetParent(GetNode());
  Ref<FieldCharacter> body;
  if (slot == Slot::Hero) body = agent->AddComponent<FieldHero>();
  if (slot == Slot::Ally) body = agent->AddComponent<FieldAlly>();
  if (slot == Slot::Enemy) body = agent->AddComponent<FieldEnemy>();
  // The body is initialised before the controller receives it, and SetUp then runs on the body
  // first and on the controller second.
  co_await body->InitAsync({.uniqueObjectId = traits.uniqueId, .charaData = data, .agentSceneObject = agent});

  const auto controller = slot == Slot::Enemy ? std::make_shared<ViewerTargetCharacterController>(floorParameter)
                                              : std::make_shared<ViewerCharacterController>(floorParameter);
  controller->Init(body, characterUIContainer, bulletManager->Bind(&FieldBulletManager::FireBullet),
                   independentActionManager->Bind(&FieldIndependentActionManager::SpawnDamageFloor),
                   independentActionManager->Bind(&FieldIndependentActionManager::RegisterIndependentAction));
  body->SetUp();
  controller->SetUp();
  characterToControllerLookup.Add(body, controller.get());
  // Published only after its set-up, so Controller(slot) does not show other code a half-built
  // controller.
  InfoOf(slot).controller = controller;
  if (takesControl) controlCharacterController = controller.get();
  co_await PoolActionEffects(controller.get());
}

// Prepares effects, independent actions and bullets for the action sequences this character owns,
// so it needs a controller that already has its body.
Routine ActionViewerMain::PoolActionEffects(Ref<ViewerCharacterController> controller) {
  const std::vector<int> ids = controller->GetControlCharacter()->GetMasterActionSequenceIdList();
  co_await FieldCharacterManager::PreloadAndPoolCharacterActionEffects(ids, ActionEffectPoolCount,
                                                                       preloadedPartyActionMasterEffectIds);
  co_await independentActionManager->Pool(ids);
  co_await bulletManager->Pool(ids);
}

void ActionViewerMain::TargetEnemy() {
  const auto enemy = Controller(Slot::Enemy);
  if (!enemy) return;
  for (const Slot slot : {Slot::Hero, Slot::Ally}) {
    if (const auto member = Controller(slot)) member->SetLockOnTargetCharacter(enemy->GetControlCharacter());
  }
}

void ActionViewerMain::TargetParty() {
  const auto enemy = Controller(Slot::Enemy);
  if (!enemy) return;
  // The enemy aims at the hero when there is one and at the ally otherwise.
  const auto member = Controller(Slot::Hero) ? Controller(Slot::Hero) : Controller(Slot::Ally);
  if (member) enemy->SetLockOnTargetCharacter(member->GetControlCharacter());
}

Vector3 ActionViewerMain::ControlledPosition() const {
  return controlCharacterController ? controlCharacterController->GetControlCharacterPosition() : Vector3::Zero;
}

// The sequence index is checked before it is used to ask for that sequence's action count. A
// refused request returns without calling onEnded.
void ActionViewerMain::PlayAction(Ref<ViewerCharacterController> controller, int sequenceIndex, int actionIndex,
                                  Action<> onEnded) {
  if (!controller || sequenceIndex < 0 || actionIndex < 0) return;
  if (sequenceIndex >= controller->GetActionSequenceListCount()) return;
  if (actionIndex >= controller->GetActionListCount(sequenceIndex)) return;
  controller->PlayActionSequence(sequenceIndex, actionIndex, std::move(onEnded));
}

void ActionViewerMain::MoveInput(Vector2 direction, float power) {
  if (!controlCharacterController) return;
  controlCharacterController->MoveInput({direction.x, direction.y, 0}, power);
  // Turns the characters that are not being steered, so they keep facing their targets while the
  // controlled one moves around them.
  for (const Slot slot : {Slot::Ally, Slot::Hero, Slot::Enemy}) {
    const auto controller = Controller(slot);
    if (controller && controller != controlCharacterController) controller->LookAtTarget(TurnSeconds);
  }
}

void ActionViewerMain::MoveInputEnd() {
  if (controlCharacterController) controlCharacterController->MoveInputEnd();
}

void ActionViewerMain::EachFrame() {
  // Handled before the isInitialized test, so the explanation can be shown or hidden while the
  // scene still loads.
  if (Input::WasKeyPressed(Key::N) && explainUI) explainUI->SetActive(!explainUI->IsActiveSelf());
  if (!isInitialized) return;
  if (Input::WasKeyPressed(Key::Q)) {
    const auto recorder = DPSChecker::Instance();
    if (recorder->IsOn()) {
      // Switching off also clears the record, so the next press starts from nothing. Start
      // switches the checker on, which makes the first press an off.
      recorder->Off();
      recorder->Clear();
    } else {
      recorder->On();
    }
  }

  // The order matters: characters move first, then bullets and independent actions, and only then
  // are hits worked out from the new positions. UI and camera come last, so they follow where the
  // characters ended up in this frame.
  const float delta = Time::Delta();
  for (const auto& controller : ControllersOf({Slot::Hero, Slot::Ally, Slot::Enemy})) {
    controller->OnUpdate(delta, {});
  }
  bulletManager->OnUpdate(delta);
  independentActionManager->OnUpdate(delta);
  UpdateStatusConditionHit();
  UpdateAttackHit();
  UpdateSelfHarm();
  UpdateEffect(delta);
  characterUIContainer->OnUpdate(delta);
  cameraController->OnUpdate(delta, ControlledPosition());
}

// Keeps the order of the slots given and leaves out empty ones, so callers can use each entry
// without a null check.
ControllerList ActionViewerMain::ControllersOf(std::initializer_list<Slot> slots) const {
  ControllerList controllers;
  for (const Slot slot : slots) {
    if (const auto controller = Controller(slot)) controllers.emplace_back(controller.Get());
  }
  return controllers;
}

}  // namespace devtools
