/*
 * Builds a run and takes it down again. Boot copies the saved field, starts or restores the run on
 * that copy, then loads the shared assets, creates the managers and loads the first floor. The
 * managers do not all know each other: this class ties them together with callbacks, so the order
 * in which they are created matters wherever one is bound directly. Reset clears them between
 * floors, and Destroy unloads the floor before it removes them and the battle resources.
 */
#include "field/run/field_manager.h"

#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "data/rules/run/local_logic_field.h"
#include "data/save/models.h"
#include "engine/core/field_values.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/events/field_landmark_controller.h"
#include "field/run/events/field_next_floor_controller.h"
#include "field/run/field_camera_manager.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/field_ui_controller.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/manager_node.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "field/run/worldui/field_object_ui_container.h"
#include "frame/effects/effect_pools.h"
#include "frame/graphics/game_settings.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/resources/resource_loader.h"
#include "frame/sound/sound_manager.h"
#include "frame/widgets/ui_manager.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/runscreens/story/story_manager.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace field {
namespace {

constexpr std::array RunSoundIds = {SoundId::GoToNextFloor, SoundId::GotDropItem, SoundId::GotDropHeal,
                                    SoundId::SkillSelectDirection};

// Goes from left to right and skips managers that do not exist, so it also works on a run that is
// only partly built.
template <class... Manager>
void ResetEach(const Ref<Manager>&... managers) {
  ((managers ? managers->Reset() : void()), ...);
}

// The comma binds loosest, so each reference is cleared whether or not there was a manager to
// destroy, and before the next manager's turn. A second call therefore does nothing.
template <class... Manager>
void DestroyEach(Ref<Manager>&... managers) {
  ((managers ? managers->Destroy() : void(), managers = nullptr), ...);
}

}  // namespace

Ref<FieldManager> FieldManager::Create(Ref<Node> parent) {
  return CreateManagerNode<FieldManager>("FieldManager", parent);
}

std::string FieldManager::LevelSceneNameToAddress(const std::string& name) {
  return AssetSceneManager::LevelSceneAddress(name);
}

std::string FieldManager::BGSceneNameToAddress(const std::string& name) {
  return AssetSceneManager::BGSceneAddress(name);
}

// These two exist from construction on, so their accessors may dereference them even before Boot.
FieldManager::FieldManager()
    : landmarkController(std::make_unique<FieldLandmarkController>()),
      nextFloorController(std::make_unique<FieldNextFloorController>()) {}

// Defined here because the header only declares the controller types, and the unique pointers need
// them complete to delete them.
FieldManager::~FieldManager() = default;

// This accessor and the three below dereference `run`, so they may be called only once Boot has
// made it.
const std::shared_ptr<LocalLogicFieldParty>& FieldManager::LocalLogicFieldPartyData() const {
  return run->LocalLogicFieldPartyData();
}

const std::shared_ptr<LocalLogicFieldInfo>& FieldManager::LocalLogicFieldInfoData() const {
  return run->LocalLogicFieldInfoData();
}

const std::shared_ptr<LocalLogicFieldCamera>& FieldManager::LocalLogicFieldCameraData() const {
  return run->LocalLogicFieldCameraData();
}

const std::shared_ptr<LocalLogicFieldLotterySkillBox>& FieldManager::LocalLogicFieldLotterySkillBox() const {
  return run->LocalLogicFieldLotterySkillBoxData();
}

Routine FieldManager::Boot() {
  const auto widgets = UIManager::Instance();
  transition = widgets->CreateUIWidget<SwitchFieldTransition>(widgets->FrontContainer());
  transition->Init();

  // A deep copy keeps the run's changes out of the save model until a checkpoint writes them back.
  // It must come first, since the stage, the comeback flag and both ways of starting read from it.
  run = std::make_shared<LocalLogicField>(DeepCopy(LocalModelLoader::Instance().Field()));
  floorParameter = std::make_shared<FieldFloorParameter>();
  masterStage = MasterLoader::RequireStage(LocalLogicFieldInfoData()->MasterStageId());
  isComebackField = LocalLogicFieldInfoData()->IsComebackField();
  isComebackField ? RestoreSavedRun() : StartNewRun();

  // The order counts: CreateManagers starts by initializing the UI container that LoadCommonAssets
  // has just set, and Load needs the managers.
  co_await LoadCommonAssets();
  co_await CreateManagers();
  scenes.TakePreloaded();
  co_await Load();
  GameSettings::ChangeBattleResolution();
}

void FieldManager::StartNewRun() {
  auto& saves = LocalModelLoader::Instance();
  auto& party = *LocalLogicFieldPartyData();
  auto& progress = *LocalLogicFieldInfoData();
  run->ResetRandomSeed();
  party.BootParty(*saves.Party());
  progress.SetCurrentFloorIndex(0);
  progress.SetStageLoopCount(0);

  // Scenes that are already loading were drawn for a field, and a resumed run must find that one saved.
  const int preloadedFieldId = AssetSceneManager::Instance()->CachedMasterFieldId();
  // An id above 0 is taken as it is, so a cached 12 starts field 12; with 0 a field is drawn.
  progress.SetMasterFieldId(preloadedFieldId > 0 ? preloadedFieldId : DrawFirstField());

  // Read only after BootParty has filled the party from the save, because the skill box is set up
  // from this hero and from whether there is an ally.
  const auto& hero = *party.LocalLogicFieldHero();
  LocalLogicFieldLotterySkillBox()->Init(hero.MasterHeroId(), hero.CharacterRarity(), party.TryGetAlly() != nullptr);
  saves.ComebackField()->ResetServerContinueState();
  saves.ComebackField()->ClearComeBackData();
}

// Sets only what the comeback record holds: the HP ratios and the continue count. The rest of the
// run is already in the copy that Boot made. A party without an ally is allowed.
void FieldManager::RestoreSavedRun() {
  const auto comeback = LocalModelLoader::Instance().ComebackField();
  const auto& party = *LocalLogicFieldPartyData();
  party.LocalLogicFieldHero()->SetHpRatio(comeback->HeroHpRatio());
  if (const auto ally = party.TryGetAlly()) ally->SetHpRatio(comeback->AllyHpRatio());
  LocalLogicFieldInfoData()->SetContinueScore(comeback->ContinueCount());
}

Routine FieldManager::LoadCommonAssets() {
  // Requested before the effects are preloaded and awaited after them, so the two loads can
  // overlap.
  const auto container = ResourceLoader::Instance()->Load<Node>(FieldObjectUIContainer::ResourcePath, nullptr,
                                                                ResourceManagedLevel::InBattle);
  co_await commonEffectCacher.Preload();
  co_await Until([&] { return container->IsDone(); });
  characterUIContainer = container->Asset<Node>()->GetComponent<FieldObjectUIContainer>();
  characterUIContainer->GetNode().SetParent(GetNode());
}

// A plain function, not a coroutine: every manager is created and every callback registered during
// the call itself, and only the initializers are left for the caller to await, all together.
Routine FieldManager::CreateManagers() {
  std::vector<Routine> initializers = {characterUIContainer->Init(), CreateBattleManager()};
  // Each Create gets a new slot at the end of the list for its initializer. The next addition may
  // move the list, so a reference to a slot must not be kept.
  independentActionManager =
      FieldIndependentActionManager::Create(initializers.emplace_back(), GetNode(), floorParameter);
  eventManager = FieldEventManager::Create(initializers.emplace_back(), *this);
  // Must follow the event manager, whose methods are bound directly for the party's collision
  // events.
  initializers.push_back(CreatePartyManager());
  enemyManager = FieldEnemyManager::Create(initializers.emplace_back(), *this);
  cameraManager = FieldCameraManager::Create(initializers.emplace_back(), *this, LocalLogicFieldCameraData());
  bulletManager = FieldBulletManager::Create(initializers.emplace_back(), GetNode());
  // Must follow the party manager, whose Appeal is bound directly into the UI callbacks.
  initializers.push_back(CreateUIController());
  for (const int soundId : RunSoundIds) initializers.push_back(SoundManager::Instance()->Preload(soundId));

  // Registered last, when both ends of each callback exist.
  battleManager->RegisterEnemyHpChangedCallback(eventManager->Bind(&FieldEventManager::OnEnemyHpChanged));
  battleManager->RegisterDamagedBossCallback(uiController->Bind(&FieldUIController::ChangeBossHpRatio));
  enemyManager->RegisterBossSpawnedCallback(uiController->Bind(&FieldUIController::SetupBossHpGauge));
  bulletManager->RegisterSpawnDamageFloorhandler(
      independentActionManager->Bind(&FieldIndependentActionManager::SpawnDamageFloor));
  return WhenAll(std::move(initializers));
}

Routine FieldManager::CreateBattleManager() {
  // These callbacks look up the other managers only when they run, which is why the battle manager
  // can be created before the event, party and UI managers.
  const auto onWaveChanged = Bind([this](int wave) {
    eventManager->OnWaveChanged(wave);
    partyManager->DetectPlayerCollisionsAlreadyInRange();
  });
  const auto onBossesDefeated = Bind([this] {
    // The stick stays ignored until the UI reports the celebration complete; the callback in
    // CreateUIController clears the flag.
    isIgnoreMove = true;
    uiController->ShowBossSubjugation();
  });
  const auto onDropsCollected = Bind([this] { uiController->ShowNextFloorAdvertize(); });

  Routine initializer;
  battleManager = FieldBattleManager::Create(initializer, *this, onWaveChanged, Bind(&FieldManager::OnBattleCompleted),
                                             onBossesDefeated, onDropsCollected);
  return initializer;
}

Routine FieldManager::CreatePartyManager() {
  Routine initializer;
  partyManager = FieldPartyManager::Create(
      initializer, *this,
      {.triggerEnter = eventManager->Bind(&FieldEventManager::StoreEnteredCollisionEvent),
       .triggerExit = eventManager->Bind(&FieldEventManager::StoreExitedCollisionEvent),
       .onPlayerDied = [self = Ref<FieldManager>(this)] { return self->OnPlayerDied(); },
       .onAnnihilated = Bind([this] { ShowContinueDialog(LocalLogicFieldInfoData()->GetPrevFloorNumber()); })});
  return initializer;
}

Routine FieldManager::CreateUIController() {
  const auto onMenuOpened = [this] {
    // Opening the menu asks for a pause only while the field can update, but closing it calls
    // Resume in either case.
    if (CanFieldUpdate()) Pause();
  };
  const auto onBossDefeatComplete = [this] {
    partyManager->AppealEnd();
    battleManager->OnBossSubjugationEnd();
    isIgnoreMove = false;
  };
  uiController = GetNode().AddComponent<FieldUIController>();
  return uiController->Init(LocalLogicFieldPartyData()->GetEquipmentMasterSkillId(),
                            {.drag = Bind(&FieldManager::MovePlayer),
                             .release = Bind(&FieldManager::MoveEndPlayer),
                             .changeButton = nullptr,
                             .menuOpened = Bind(onMenuOpened),
                             .menuClosed = Bind(&FieldManager::Resume),
                             .goHome = Bind([this](bool isGameOver) { isGameOver ? GoHomeByGameOver() : GoHome(); }),
                             .continueGame = Bind(&FieldManager::Continue),
                             .partyLevelUp = Bind(&FieldManager::OnPartyLevelUp),
                             .bossDefeatWaitStart = partyManager->Bind(&FieldPartyManager::Appeal),
                             .bossDefeatBeginEnding = Bind(&FieldManager::OnBeginSubjugationEnding),
                             .bossDefeatComplete = Bind(onBossDefeatComplete)});
}

void FieldManager::Reset() {
  // Offers still in the queue belong to what is being left and must not appear after the reset.
  waitingOffers.clear();
  ResetEach(bulletManager, cameraManager, partyManager, enemyManager, eventManager, independentActionManager,
            battleManager, uiController);
}

Routine FieldManager::Destroy() {
  // A soft restart can come in the middle of a floor change.
  fieldSwitcher.Stop();
  GameSettings::ChangeNormalResolution();
  // Awaited while the managers still exist; they are destroyed only afterwards.
  co_await Unload(/*unloadAll=*/true);

  DestroyEach(uiController, bulletManager, cameraManager, enemyManager, partyManager, eventManager,
              independentActionManager, battleManager, characterUIContainer);
  landmarkController->Unload();
  nextFloorController->Unload();
  commonEffectCacher.Unload();
  // The exchange leaves the member null, so no reference to the destroyed widget remains.
  UIManager::Instance()->DestroyUIWidget(std::exchange(transition, nullptr));
  StoryManager::Instance()->Clear();
  EffectPools::Instance()->TrashBattleEffect();
  SoundManager::Instance()->ClearCache(MasterSoundUseCase::Battle);
  ResourceLoader::Instance()->UnloadByManagedLevel(ResourceManagedLevel::InBattle);
  UIPopWindow::DestroyPopWindows();
  // Takes this component's own node away, so it comes after all work that uses members; the last
  // wait touches none.
  GetNode().Destroy();
  co_await NextFrame();
}

}  // namespace field
