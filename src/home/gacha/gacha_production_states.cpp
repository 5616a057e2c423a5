// The steps of the reveal, and how each moves.

#include <cmath>

#include "data/master/ids/gacha_ids.h"
#include "data/master/ids/sound_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "frame/sound/sound_manager.h"
#include "home/gacha/gacha_production.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {
namespace {

// Four names share two jingles: the white flash and the appearing buttons play the same WindowSE,
// so a change to either SoundId is heard in every step that uses it.
constexpr int SeSoundPopUpBorn = SoundId::JingleSE2, SeSoundLottyDecision = SoundId::JingleSE3;
constexpr int SeSoundWhiteFlash = SoundId::WindowSE, SeSoundButtonAppear = SoundId::WindowSE;
constexpr int SeSoundFireFlowerUp = SoundId::RewardSE;

// In seconds.
constexpr float TapGuard = 0.1f;
constexpr float OrbDelay = 1, OrbFlight = 2, FlashDelay = 0.1f, FlashIn = 0.45f, FlashOut = 1.25f;
constexpr float IconSpin = 2.5f, IconGrowth = 1.875f, NewMarkDelay = 0.3f, OpenRest = 0.6f;
constexpr float NameSlide = 0.4f, HeadlineSlide = 0.3f, StatusSlide = 0.5f, StatusRest = 2;
constexpr float RiseBeat = 0.4f, PointCrossFade = 1.5f, PointDelay = 1;

constexpr float FlashScale = 80;
// 2160 degrees is six whole turns, so a spin that counts down to 0 ends with the icon facing the
// front.
constexpr float FirstTurnDegrees = 200, SpinDegrees = 2160;

void PlaySound(int soundId) { SoundManager::Instance()->PreloadAndPlay(soundId); }

Sequence SlideIn(Node& part, float seconds) {
  return DOTweenModule::FadeSlideIn(TweenDirection::DOWN, *part.GetRect(), *part.GetComponent<CanvasGroup>(), nullptr,
                                    seconds);
}

// Joins three tweens to whatever was appended last, so the caller must append something first. The
// icon reaches full size after 1.875 s and goes on turning and brightening until 2.5 s.
void JoinSpinIn(const Sequence& sequence, UIIcon& icon) {
  Node& node = icon.GetNode();
  // Folds the running angle into one turn, so 900 becomes 180. The capture refers to the node
  // itself and not to the local name, so the tween can call it after this function has returned,
  // as long as the node lives.
  const auto turn = [&node](float degrees) {
    node.SetLocalRotation(Quaternion::Euler(0, std::fmod(degrees, 360.f), 0));
  };
  // The tweens run from the present values to 1, so alpha and scale have to be zeroed first, or an
  // icon that is already visible would not appear to grow in.
  icon.GetCanvasGroup()->SetAlpha(0);
  node.SetLocalScale(Vector3::Zero);
  turn(FirstTurnDegrees);
  sequence.Join(Tweens::Fade(*icon.GetCanvasGroup(), 1, IconSpin).SetEase(Ease::InSine))
      .Join(Tweens::Scale(node, 1, IconGrowth).SetEase(Ease::OutBack))
      .Join(Tweens::Float(SpinDegrees, 0, IconSpin, turn).SetEase(Ease::OutCubic).SetTarget(node));
}

}  // namespace

// Every step is entered here. Most entries build a sequence whose end calls NextState, which comes
// back here, so the reveal runs on by itself until End or EndAllDisplay, whose entries start no
// such chain. The time restarts with each step, because TapSkip measures its guard from it.
void GachaProduction::ChangeState(ProductionState state) {
  productionState = state;
  stateExeTime = 0;
  switch (state) {
    case ProductionState::Start: return EnterStart();
    case ProductionState::Open: return EnterOpen();
    case ProductionState::PointGet: return EnterPointGet();
    case ProductionState::RealityUp: return EnterRealityUp();
    case ProductionState::EquipStatus: return EnterStatus(*statusEquipParamFrame);
    case ProductionState::NewCharaStatus: return EnterStatus(*statusFirstCharaParamFrame);
    case ProductionState::End: return EnterEnd();
    case ProductionState::EndAllDisplay: return EnterEndAllDisplay();
  }
}

// Chooses what follows a finished step. Start leads to Open once; after that each prize takes Open
// and at most one more step, picked by its pattern. A new hero goes Open, NewCharaStatus, then the
// next prize. In End and EndAllDisplay neither test below holds, so nothing happens.
void GachaProduction::NextState() {
  using enum ProductionState;
  if (productionState == Start) return ChangeState(Open);

  // A plain item has no step after its opening.
  ProductionState last = Open;
  switch (productionPattern) {
    case ProductionPattern::CharacterNew: last = NewCharaStatus; break;
    case ProductionPattern::CharacterRealityUp: last = RealityUp; break;
    case ProductionPattern::CharacterRealityMax: last = PointGet; break;
    case ProductionPattern::EquipGet: last = EquipStatus; break;
    case ProductionPattern::ItemGet: break;
  }
  // This test has to come before the one for Open: a plain item has Open as its last step, and
  // would otherwise open again without end.
  if (productionState == last) return Advance();
  if (productionState == Open) ChangeState(last);
}

// Moves to the next prize, or to the end when none is left. With ten prizes the count runs from 0
// to 9, and the tenth call makes it 10 and ends the reveal. LoopSetUp comes before the change of
// state, because entering Open reads the current prize and icon at once.
void GachaProduction::Advance() {
  if (++showLoopCount >= gachaProductionPrizes.size()) {
    return ChangeState(IsMultiGacha() ? ProductionState::EndAllDisplay : ProductionState::End);
  }
  LoopSetUp(showLoopCount);
  ChangeState(ProductionState::Open);
}

void GachaProduction::TapSkip() {
  // A copy, because its end begins the next one.
  const Sequence running = stateMainSequence;
  // Completing with all callbacks also runs the step's ending, so the next step has begun when
  // this returns and its time is back at 0; a second tap within 0.1 s is then ignored. A single
  // draw's End keeps the finished sequence of the step before, and the completeness test makes a
  // tap there do nothing.
  if (stateExeTime > TapGuard && !running.IsComplete()) running.Complete(Callbacks::All);
}

// Leaves the callbacks out, because the sequence's own ending would call NextState and begin
// another step just before this jumps to the grid.
void GachaProduction::MultiGachaSkip() {
  stateMainSequence.Complete(Callbacks::None);
  ChangeState(ProductionState::EndAllDisplay);
}

// Starts an empty sequence for the step and keeps it where taps can reach it. `onEnd` runs before
// NextState, so a step tidies up before the next one sets its pieces: Start hides the copper orb,
// and Open may show it again for a copper prize. The other way round, that effect would vanish.
Sequence GachaProduction::BeginSequence(Action<> onEnd) {
  stateMainSequence = Sequence::Create();
  stateMainSequence.SetTarget(*this).OnComplete([this, onEnd] {
    onEnd();
    NextState();
  });
  return stateMainSequence;
}

float GachaProduction::StatusWait() const { return StatusRest + (IsMultiGacha() ? MULTI_GACHA_ADD_INTERVAL : 0); }

void GachaProduction::EnterStart() {
  for (const auto& part : {magicCircle, getEffectCopper, whiteFlashTransform}) part->SetActive(true);
  skipButton->GetNode().SetActive(IsMultiGacha());

  Node& orb = *getEffectCopper;
  // The orb's resting place and size are the goals of its flight, so they are read before it is
  // shrunk and moved to the magic circle.
  const Vector3 target = orb.LocalPosition(), fullSize = orb.LocalScale();
  // The flash takes the orb's place while the orb still rests at its goal, so this has to stay
  // above the orb's move.
  whiteFlashTransform->SetPosition(orb.Position());
  whiteFlashTransform->SetLocalScale(Vector3::Zero);
  whiteFlashCvsGroup->SetAlpha(0);
  orb.SetPosition(magicCircle->Position());
  orb.SetLocalScale(Vector3::Zero);
  PlaySound(SeSoundPopUpBorn);

  // The step ends with the flash at full strength. EnterOpen changes the effects behind it and
  // only then fades it out.
  BeginSequence([this] { getEffectCopper->SetActive(false); })
      .Append(Tweens::LocalMove(orb, target, OrbFlight).SetEase(Ease::InCubic).SetDelay(OrbDelay))
      .Join(Tweens::Scale(orb, fullSize, OrbFlight).SetEase(Ease::InCubic))
      .AppendInterval(FlashDelay)
      .AppendCallback([] { PlaySound(SeSoundWhiteFlash); })
      .Append(Tweens::Scale(*whiteFlashTransform, FlashScale, FlashIn).SetEase(Ease::OutSine))
      .Join(Tweens::Fade(*whiteFlashCvsGroup, 1, FlashIn).SetEase(Ease::OutSine));
}

void GachaProduction::EnterOpen() {
  const int tableId = selectProductionPrize.gachaTableId;
  // A table id without a row still opens, with the copper effect and an empty name.
  const auto row = MasterLoader::FindGachaTable(tableId);
  const EffectType effect = row ? GetRarityEffectType(*row) : EffectType::Copper;
  resultNameText->SetText(row && createItemIconObject ? MasterLoader::GetGachaTableItemName(tableId) : "");
  getEffectCopper->SetActive(effect == EffectType::Copper);
  getEffectSilverGold->SetActive(effect == EffectType::SilverGold);
  getEffectRainbow->SetActive(effect == EffectType::Rainbow);
  lottyItemIconTransform->SetActive(true);

  const Sequence sequence = BeginSequence([this] { magicCircle->SetActive(false); });
  // The fade comes first so that the spin has a tween to join. The sound after it waits for the
  // longest of them: 2.5 s with an icon, 1.25 s without.
  sequence.Append(Tweens::Fade(*whiteFlashCvsGroup, 0, FlashOut).SetEase(Ease::OutCubic));
  if (createItemIconObject) JoinSpinIn(sequence, *createItemIconObject);
  sequence.AppendCallback([] { PlaySound(SeSoundLottyDecision); })
      .Append(SlideIn(*resultFrame, NameSlide))
      .Join(SlideIn(*textImageGet, NameSlide));
  if (selectProductionPrize.isNew) {
    newIcon->SetActive(true);
    sequence.AppendInterval(NewMarkDelay)
        .Append(DOTweenModule::FadeBounceScale(*newIcon->GetRect(), *newIcon->GetComponent<CanvasGroup>()));
  }
  sequence.AppendInterval(OpenRest);
}

// Serves both new equipment and new heroes, which differ only in the frame. In a single draw the
// step takes 0.5 s to slide in and 2 s to rest.
void GachaProduction::EnterStatus(Node& frame) {
  BeginSequence().Append(SlideIn(frame, StatusSlide)).AppendInterval(StatusWait());
}

// Begins with the old values alone and adds the new ones a beat apart. After the 0.5 s slide the
// rarity rises at 0.9 s, HP at 1.3 s and power at 1.7 s.
void GachaProduction::EnterRealityUp() {
  textImageGet->SetActive(false);
  statusParamBeforeRare->GetNode().SetActive(true);
  statusParamAfterRare->GetNode().SetActive(false);
  statusParamRareArrow->GetNode().SetActive(false);
  statusCharaParamHp.ShowBeforeOnly();
  statusCharaParamPower.ShowBeforeOnly();

  BeginSequence()
      .Append(SlideIn(*textImageRarityUp, HeadlineSlide))
      .Join(SlideIn(*statusCharaParamFrame, StatusSlide))
      .AppendInterval(RiseBeat)
      .AppendCallback([this] {
        ShowHeroIcon(selectProductionPrize.afterRarity);
        statusParamAfterRare->GetNode().SetActive(true);
        statusParamRareArrow->GetNode().SetActive(true);
        Celebrate(statusParamAfterRare->GetNode(), *statusCharaParamFrame);
      })
      .AppendInterval(RiseBeat)
      .AppendCallback(RevealAfter(statusCharaParamHp, *statusCharaParamFrame))
      .AppendInterval(RiseBeat)
      .AppendCallback(RevealAfter(statusCharaParamPower, *statusCharaParamFrame))
      .AppendInterval(StatusWait());
}

void GachaProduction::EnterPointGet() {
  textImageGet->SetActive(false);
  lottyItemIconTransform->SetActive(true);
  exchangePointIconTransform->SetActive(true);
  statusGachaPoint.ShowBeforeOnly();
  const int points = MasterLoader::LoadGameParameter()->exchangeGachaPoint;
  resultNameText->SetText(MasterLoader::GetLocalizedText(TextId::GachaPointGet, {std::to_string(points)}));

  const Sequence sequence = BeginSequence().Append(SlideIn(*textImageRarityMax, HeadlineSlide));
  // The cross-fade needs both icons; without either, the step goes straight from the headline to
  // the points frame. The new figure then appears after 1.8 s in place of 3.3 s.
  if (createItemIconObject && createPointIconObject) {
    createPointIconObject->GetCanvasGroup()->SetAlpha(0);
    sequence.Append(Tweens::Fade(*createItemIconObject->GetCanvasGroup(), 0, PointCrossFade))
        .Join(Tweens::Fade(*createPointIconObject->GetCanvasGroup(), 1, PointCrossFade))
        .AppendCallback([this] { createItemIconObject->GetNode().SetActive(false); });
  }
  sequence.Append(SlideIn(*statusPointFrame, StatusSlide))
      .AppendInterval(PointDelay)
      .AppendCallback(RevealAfter(statusGachaPoint, *statusPointFrame))
      .AppendInterval(StatusWait());
}

// Starts no sequence, so the reveal stays here until a button is pressed. EnterEndAllDisplay calls
// it too, without a change of state.
void GachaProduction::EnterEnd() {
  PlaySound(SeSoundButtonAppear);
  bgButton->GetNode().SetActive(false);
  backButton->GetNode().SetActive(true);
  // A preview grants nothing, so it offers neither another draw nor a post.
  RetryButton().button->GetNode().SetActive(!isPreview);
  postingSnsButton->GetNode().SetActive(!isPreview);
}

// Can be entered from the middle of a step through MultiGachaSkip, so it clears the stage before
// it shows the grid.
void GachaProduction::EnterEndAllDisplay() {
  HideObject();
  skipButton->GetNode().SetActive(false);
  scrollContents->SetActive(true);
  resultNameText->SetText(MasterLoader::GetLocalizedText(TextId::MultiGachaResult));
  // Made without BeginSequence, since no step follows. It still replaces stateMainSequence, so
  // that TapSkip acts on this slide and not on the step just left.
  stateMainSequence =
      Sequence::Create().Append(SlideIn(*resultFrame, NameSlide)).Join(SlideIn(*textImageGet, NameSlide));
  EnterEnd();
}

void GachaProduction::Celebrate(const Node& label, Node& frame) const {
  PlaySound(SeSoundFireFlowerUp);
  const auto burst = fireworks->Instantiate(frame);
  burst->SetPosition(label.Position());
  burst->SetRotation(Quaternion::Identity);
}

// The action runs later, from within the sequence, and holds `param` and `frame` by reference.
// Both must outlive the sequence, so callers pass members and the nodes they point to, never
// locals.
Action<> GachaProduction::RevealAfter(const PowerUpParamImages& param, Node& frame) {
  return [this, &param, &frame] {
    param.SetActiveGroup(true);
    Celebrate(param.afterParam->GetNode(), frame);
  };
}

}  // namespace home
