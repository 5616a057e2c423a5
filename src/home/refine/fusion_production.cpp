/*
 * Plays a fusion as a chain of states, most of which build a tween sequence whose completion
 * starts the next. `Init` loads the rows, and `SetUp` creates the icons, fills in the texts and
 * enters the first state. `TapSkip` completes the sequence held in `stateMainSequence`, which
 * moves the chain on early. The last state builds no sequence: it swaps the skip button for the
 * back button and waits for the player.
 */
#include "home/refine/fusion_production.h"

#include <cmath>

#include "data/master/ids/mission_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "frame/sound/sound_manager.h"
#include "home/refine/spark_burst.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {

REGISTER_COMPONENT(FusionProduction)

namespace {

constexpr int SeSoundPopUpBorn = SoundId::WindowSE, SeSoundFusionDecision = SoundId::JingleSE,
              SeSoundFireFlowerUp = SoundId::RewardSE;

// Times are in seconds.
constexpr float SkipGuardTime = 0.1f;
constexpr float RingRadius = 300, PopTime = 0.65f, PopStagger = 0.05f;
constexpr float MoveInMinTime = 0.5f, ShakeDelay = 0.3f, ShakeTime = 1, ShakeStrength = 10, ShakeRandomness = 60;
constexpr int ShakeVibrato = 10;
constexpr float FlightTime = 0.7f, FlashTime = 0.2f, FlashScale = 10, FlashAlpha = 0.6f, FlashFadeTime = 0.1f;
constexpr float RiseHeight = 80, RiseTime = 1.5f;
constexpr float SlideTime = 0.5f, RevealGap = 0.4f, LingerTime = 2;

void PlaySound(int soundId) { SoundManager::Instance()->PreloadAndPlay(soundId); }

}  // namespace

void FusionProduction::Init(int inBaseEquipMasterId, int inBaseEquipLevel, std::vector<int> inMaterialEquipMasterIds,
                            Action<> closeFunc) {
  RegisterClickFunction(bgButton, [this] { TapSkip(); });
  RegisterClickFunction(backButton, std::move(closeFunc));
  baseEquipLevel = inBaseEquipLevel;
  materialEquipMasterIds = std::move(inMaterialEquipMasterIds);
  baseEquipMasterData = MasterLoader::RequireCollectiveEquip(inBaseEquipMasterId);
  // The base needs a next rarity: this row's stats, name and icon are used later without a check.
  nextEquipMasterData = MasterLoader::RequireCollectiveEquip(baseEquipMasterData->nextRarityCollectiveEquipId);
  SetUp();
  // `SetUp` has already started the first step. Dropping the handle leaves that step running but
  // out of reach of `TapSkip`, so a tap can't cut the pop-in short.
  stateMainSequence = {};
  Init();
}

// The clock isn't restarted between steps, so the guard in `TapSkip` covers the first 0.1 seconds
// of the show, not of each step.
void FusionProduction::EachFrame() { stateExeTime += Time::Delta(); }

void FusionProduction::TapSkip() {
  // The member is emptied before completing, because completion runs `NextState`, which stores the
  // next step's sequence there; clearing it afterwards would lose that one. Callbacks are included
  // so that skipped work, such as the icon swap, still happens.
  if (stateExeTime > SkipGuardTime) std::exchange(stateMainSequence, {}).Complete(Callbacks::All);
}

void FusionProduction::SetUp() {
  for (const int id : materialEquipMasterIds) {
    materialIconList.push_back(CreateCentreIcon(*MasterLoader::RequireCollectiveEquip(id), MaterialIconSize));
    // Invisible until the first step pops it in.
    materialIconList.back()->GetCanvasGroup()->SetAlpha(0);
  }
  createItemIconObject = CreateCentreIcon(*baseEquipMasterData, ItemIconSize);

  const auto showStats = [this](int id, Text& hp, Text& power) {
    // Both columns use the base's level, so the difference shown comes from the change of piece
    // alone.
    hp.SetText(std::to_string(MasterLoader::GetCollectiveEquipMaxHpByLevel(id, baseEquipLevel)));
    power.SetText(std::to_string(MasterLoader::GetCollectiveEquipAllAttackByLevel(id, baseEquipLevel)));
  };
  showStats(baseEquipMasterData->GetMasterId(), *statusParamBeforeHp, *statusParamBeforePower);
  showStats(nextEquipMasterData->GetMasterId(), *statusParamAfterHp, *statusParamAfterPower);
  const auto showRarity = [](const OptionalRef<Text>& label, int rarity) {
    if (label) label->SetText(MasterLoader::GetLocalizedText(TextId::RarityFormat, {std::to_string(rarity)}));
  };
  showRarity(statusParamBeforeRare, baseEquipMasterData->rarity);
  showRarity(statusParamAfterRare, nextEquipMasterData->rarity);

  const auto skill = MasterLoader::LoadSkill(baseEquipMasterData->masterSkillId);
  // A piece without a skill gets text id 0 and no icon.
  statusParamSkillDescription->SetText(MasterLoader::GetLocalizedText(skill ? skill->skillDescriptionMasterTextId : 0));
  if (skill) IconResource::CreateIcon(statusParamSkillIconRect, skill->masterIconId);
  // Comes last, since the first step lays out the icons created above.
  ChangeState(ProductionState::Start);
}

Ref<UIIcon> FusionProduction::CreateCentreIcon(const MasterCollectiveEquip& row, int size) const {
  // The icons share this parent, so raising it in `StateMixDoneFunction` carries the new piece's
  // icon along.
  return IconResource::CreateIcon(lottyItemIconTransform, row.masterIconId, size, size);
}

// The steps. What each one shows starts hidden in the template.

void FusionProduction::ChangeState(ProductionState state) {
  productionState = state;
  switch (state) {
    case ProductionState::Start: return StateStartFunction();
    case ProductionState::MoveIn: return StateMoveInFunction();
    case ProductionState::MixDone: return StateMixDoneFunction();
    case ProductionState::ShowStatus: return StateShowStatusFunction();
    case ProductionState::End: return StateEndFunction();
  }
}

void FusionProduction::NextState() {
  if (productionState == ProductionState::End) return;
  // The order of the enum is the order of the show. A new state goes where it should play, with
  // `End` kept last.
  ChangeState(static_cast<ProductionState>(static_cast<int>(productionState) + 1));
}

// Steps add their tweens through the returned handle, which refers to the same sequence as the
// member, so `TapSkip` completes them too.
Sequence FusionProduction::BeginStep() {
  stateMainSequence = Sequence::Create();
  stateMainSequence.SetTarget(*this).OnComplete(Bind(&FusionProduction::NextState));
  return stateMainSequence;
}

void FusionProduction::StateStartFunction() {
  lottyItemIconTransform->SetActive(true);
  PlaySound(SeSoundPopUpBorn);
  const Sequence step = BeginStep();
  const int count = static_cast<int>(materialIconList.size());
  for (int index = 0; const auto& icon : materialIconList) {
    // Spreads the icons clockwise from the top, as x is the sine and y the cosine. Three icons
    // stand at 120, 240 and 360 degrees; a single one gets 360 % 360 = 0, the top. The division is
    // in whole degrees, and an empty list never reaches it.
    const float angle = static_cast<float>((index + 1) * (360 / count % 360)) * DegreesToRadians;
    icon->GetRect().SetAnchoredPosition(Vector2{std::sin(angle), std::cos(angle)} * RingRadius);
    // Starts are staggered: with five icons the last begins at 0.2 seconds and ends at 0.85.
    step.Insert(PopStagger * static_cast<float>(index++),
                DOTweenModule::ElementScalePop(icon->GetRect(), *icon->GetCanvasGroup(), nullptr, PopTime));
  }
}

void FusionProduction::StateMoveInFunction() {
  Node& flash = whiteFlashCvsGroup->GetNode();
  flash.SetActive(true);
  // The flash starts from nothing, so that it can grow out of the centre when the materials
  // arrive.
  flash.SetLocalScale(Vector3::Zero);
  whiteFlashCvsGroup->SetAlpha(0);

  const Sequence step = BeginStep().AppendInterval(MoveInMinTime);
  // The shake runs from 0.3 to 1.3 seconds, the flight to the centre until 2.0 and the flash until
  // 2.2. The appended callback follows the flash, so the base's icon is exchanged for the new one
  // while the flash is at its largest.
  constexpr float flightAt = ShakeDelay + ShakeTime, flashAt = flightAt + FlightTime;
  for (const auto& icon : materialIconList) {
    step.Insert(ShakeDelay,
                Tweens::ShakePosition(icon->GetNode(), ShakeTime, ShakeStrength, ShakeVibrato, ShakeRandomness))
        .Insert(flightAt, Tweens::AnchoredMove(icon->GetRect(), {}, FlightTime).SetEase(Ease::InBack))
        .Insert(flightAt, Tweens::Fade(*icon->GetCanvasGroup(), 0, FlightTime).SetEase(Ease::InExpo));
  }
  step.Insert(flashAt, Tweens::Scale(flash, FlashScale, FlashTime).SetEase(Ease::InQuad))
      .Insert(flashAt, Tweens::Fade(*whiteFlashCvsGroup, FlashAlpha, FlashTime).SetEase(Ease::InQuad))
      .AppendCallback([this] {
        PlaySound(SeSoundFusionDecision);
        createItemIconObject->GetNode().Destroy();
        createItemIconObject = CreateCentreIcon(*nextEquipMasterData, ItemIconSize);
      });
}

void FusionProduction::StateMixDoneFunction() {
  getEffectCopper->SetActive(true);
  BeginStep()
      .Append(Tweens::Fade(*whiteFlashCvsGroup, 0, FlashFadeTime).SetEase(Ease::InQuad))
      .Append(Tweens::AnchoredMove(*lottyItemIconTransform->GetRect(), {0, RiseHeight}, RiseTime).SetRelative())
      .AppendCallback([this] { whiteFlashCvsGroup->GetNode().SetActive(false); });
}

void FusionProduction::StateShowStatusFunction() {
  statusParamFrame->SetActive(true);
  // Hidden now because the frame's slide-in comes first and the skill is the last thing revealed.
  ShowSkill(false);
  resultNameText->SetText(MasterLoader::GetLocalizedText(nextEquipMasterData->equipNameTextId));
  const auto slideIn = [](CanvasGroup& group) {
    return DOTweenModule::FadeSlideIn(TweenDirection::DOWN, group.GetRect(), group, nullptr, SlideTime);
  };
  // Both frames slide in together for 0.5 seconds. HP follows at 0.9, attack at 1.3 and the skill
  // at 1.7, and the step ends at 3.7.
  BeginStep()
      .Append(slideIn(*statusRootFrame))
      .Join(slideIn(*resultFrame))
      .AppendInterval(RevealGap)
      .AppendCallback([this] { RevealStat(*statusParamBeforeHp, *statusParamAfterHp, *statusParamHpArrow); })
      .AppendInterval(RevealGap)
      .AppendCallback([this] { RevealStat(*statusParamBeforePower, *statusParamAfterPower, *statusParamPowerArrow); })
      .AppendInterval(RevealGap)
      .AppendCallback([this] {
        ShowSkill(true);
        fireworks->Launch(statusRootFrame->GetNode(), *statusParamSkillIconRect);
      })
      .AppendInterval(LingerTime);
}

void FusionProduction::RevealStat(const Text& before, Text& after, Node& arrow) {
  after.GetNode().SetActive(true);
  arrow.SetActive(true);
  // Compares the texts written by `SetUp`. An unchanged stat still gets its value and arrow, but
  // no sound or burst.
  if (before.GetText() == after.GetText()) return;
  PlaySound(SeSoundFireFlowerUp);
  fireworks->Launch(statusRootFrame->GetNode(), after.GetNode());
}

void FusionProduction::ShowSkill(bool shown) {
  statusParamSkillIconRect->SetActive(shown);
  statusParamSkillDescription->GetNode().SetActive(shown);
}

void FusionProduction::StateEndFunction() {
  bgButton->GetNode().SetActive(false);
  backButton->GetNode().SetActive(true);
}

}  // namespace home
