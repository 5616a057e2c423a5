/*
 * Runs the floating stick, the score and the gauges of a run. The pointer handlers follow one
 * finger and store its direction and power, which `EachFrame` reports while it also advances the
 * gauges. The experience and boss gauges give way to each other, and the next-floor hint waits for
 * both to go. `Init` must come before any touch, because finger positions are scaled by the canvas
 * it stores.
 */
#include "ui/runscreens/hud/field_interaction_panel.h"

#include <algorithm>

#include "data/master/ids/sound_ids.h"
#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"
#include "frame/sound/sound_manager.h"
#include "ui/runscreens/hud/field_boss_gauge.h"
#include "ui/runscreens/hud/field_boss_subjugation_panel.h"
#include "ui/runscreens/hud/field_exp_gauge.h"
#include "ui/runscreens/hud/field_music_introduction.h"
#include "ui/runscreens/hud/field_next_floor_advertize.h"
#include "ui/runscreens/run_labels.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace ui {

REGISTER_COMPONENT(FieldInteractionPanel)

namespace {

// Kept as the opposite of what the accessors speak of, so that the initial false means a ring that
// moves.
PerBoot<bool> isStickAxisFixed;

}  // namespace

bool FieldInteractionPanel::IsMovingStickAxis() { return !*isStickAxisFixed; }
void FieldInteractionPanel::SetMovingStickAxis(bool value) { *isStickAxisFixed = !value; }

void FieldInteractionPanel::CreateAction() {
  PlaceStick(DefaultPositionOfControlStick);
  UIWidget::CreateAction();
}

void FieldInteractionPanel::Init(Ref<Canvas> canvas, Action<> initializedCallback) {
  ShowStick(false);
  canvasIF = canvas;
  // Keeps a second `Init` from leaving two handlers on the button.
  menuButton->onClick.Clear();
  menuButton->onClick.Add(Bind(&FieldInteractionPanel::OnMenuButtonClicked));
  // A count still running would write over the zero set below.
  scoreAnimationSequence.Kill();
  scoreOnBeginAnimation = 0;
  TMPNonAllocUtil::SetCharNonAlloc(*scoreText, 0);

  expGauge->Init();
  bossGauge->Init();
  bossSubjugation->Init();
  nextFloorAdvertize->Init();
  musicIntroduction->Init();
  showNextFloorAdvertizeTrigger = false;
  UIWidget::Init(std::move(initializedCallback));
}

std::optional<float> FieldInteractionPanel::TopBarBottom() const {
  std::optional<float> bottom;
  const Node* const parts[] = {floorText->GetNode().Parent().Get(), scoreText->GetNode().Parent().Get(),
                               &menuButton->GetNode(), &expGauge->GetNode(), &bossGauge->GetNode()};
  for (const Node* part : parts) {
    const auto area = part ? EventSystem::ScreenRect(*part) : std::nullopt;
    // Heights grow upwards, so the smallest `y` is the lowest edge: 1800 and 1750 give 1750. Parts
    // without a rectangle are skipped, and if none has one the result stays empty.
    if (area) bottom = std::min(bottom.value_or(area->y), area->y);
  }
  return bottom;
}

void FieldInteractionPanel::RegisterCallbacks(Action<Vector2, float> dragPanelFunc, Action<> releasePanelFunc,
                                              Action<> clickChangeButtonFunc, Action<> clickMenuButtonFunc,
                                              Action<int, int> onExpGaugeMaxFunc,
                                              Action<int> onPlayingExpAnimationFunc) {
  onDragPanel = std::move(dragPanelFunc);
  onReleasePanel = std::move(releasePanelFunc);
  onClickChangeButton = std::move(clickChangeButtonFunc);
  onClickMenuButton = std::move(clickMenuButtonFunc);
  expGauge->RegisterExpMaxCallback(std::move(onExpGaugeMaxFunc));
  expGauge->RegisterPlayingExpAnimationCallback(std::move(onPlayingExpAnimationFunc));
}

void FieldInteractionPanel::RegisterBossSubjugationCallbacks(Action<> onWaitStart, Action<Action<bool>> onBeginEnding,
                                                             Action<> onComplete) {
  bossSubjugation->RegisterCompleteCallback(std::move(onWaitStart), std::move(onBeginEnding), std::move(onComplete));
}

void FieldInteractionPanel::UnregisterCallbacks() {
  onDragPanel = nullptr;
  onReleasePanel = onClickChangeButton = onClickMenuButton = nullptr;
  expGauge->UnregisterCallbacks();
  bossSubjugation->UnregisterCallbacks();
}

void FieldInteractionPanel::SetUp(int floorNum, int inCurrentExp, bool isComeback) {
  floorText->SetText(FloorLabel(floorNum));
  expGauge->SetUp(inCurrentExp);
  bossSubjugation->SetFloorCount(floorNum);
  // The last floor's hint and any pending request for it are dropped before a resumed floor starts
  // its own.
  StopNextFloorAdvertize();
  showNextFloorAdvertizeTrigger = false;
  isPausingGauge = false;
  if (isComeback) PlayNextFloorAdvertize();
}

void FieldInteractionPanel::Pause() {
  isPausingGauge = true;
  bossSubjugation->Pause();
  nextFloorAdvertize->Pause();
}

void FieldInteractionPanel::Resume() {
  isPausingGauge = false;
  bossSubjugation->Resume();
  nextFloorAdvertize->Resume();
}

void FieldInteractionPanel::Reset() {
  expGauge->Reset();
  bossGauge->Reset();
  bossSubjugation->Reset();
  nextFloorAdvertize->Reset();
  musicIntroduction->Reset();
  isPausingGauge = false;
  // A finger held through a gate lets go of the hero, or he would walk on into the next floor's door.
  if (stickPointerId) {
    ShowStick(false);
    // Clears the stick silently, so `Release` has to follow for the handler to learn that the
    // finger no longer steers.
    ResetState();
    Release();
  }
}

void FieldInteractionPanel::SetScore(int score) {
  scoreAnimationSequence.Kill();
  // Counts from the score last requested, not from the number on screen. If 150 is followed by 180
  // before the count ends, the second count starts at 150.
  scoreAnimationSequence = DOTweenModule::DOTextNum(*scoreText, scoreOnBeginAnimation, score, scoreUpDuration);
  scoreOnBeginAnimation = score;
}

void FieldInteractionPanel::AddExp(int exp) {
  // Makes room for the experience gauge, which is shown next.
  if (bossGauge->IsShowing()) bossGauge->PlayHideAnimation();
  expGauge->AddExp(exp);
}

void FieldInteractionPanel::SetupBossGauge(std::string_view bossName, int currentHp, int maxHp) {
  // Setting up a visible gauge again would cut short the bar that is still catching up.
  if (bossGauge->IsShowing()) return;
  bossGauge->Setup(bossName, currentHp, maxHp);
  bossGauge->PlayShowAnimation();
}

void FieldInteractionPanel::ChangeHBossHpRatio(std::string_view bossName, int currentHp, int maxHp, int val) {
  // A change skipped here does not leave the gauge wrong for good, since every later change brings
  // the full HP and sets both bars anew.
  if (expGauge->IsShowing()) return;
  bossGauge->PlayShowAnimation();
  bossGauge->ChangeRatio(bossName, currentHp, maxHp, val);
}

void FieldInteractionPanel::SetupBossSubjugation(std::string_view bossName) { bossSubjugation->SetBossName(bossName); }

void FieldInteractionPanel::PlayBossSubjugation() {
  if (bossGauge->IsShowing()) bossGauge->PlayHideAnimation();
  bossSubjugation->Play();
}

void FieldInteractionPanel::PlayNextFloorAdvertize() { nextFloorAdvertize->Play(); }
void FieldInteractionPanel::StopNextFloorAdvertize() { nextFloorAdvertize->Stop(); }
void FieldInteractionPanel::IntroduceMusic(int masterSoundId) { musicIntroduction->Introduce(masterSoundId); }

void FieldInteractionPanel::ResetState() {
  stickPointerId.reset();
  dragDirection = Vector2::Zero;
  dragPower = 0;
  PlaceStick(DefaultPositionOfControlStick);
}

void FieldInteractionPanel::OnPointerDown(const PointerEvent& event) {
  // The first finger on the touch panel owns the stick. Others are ignored until it is let go.
  if (event.hitNode != touchPanel || stickPointerId) return;
  stickPointerId = event.pointerId;
  // Events are in screen pixels and the stick in layout units. At a scale factor of 2, a press at
  // (300, 400) puts it at (150, 200).
  PlaceStick(event.position / canvasIF->ScaleFactor());
  ShowStick(true);
}

void FieldInteractionPanel::OnPointerUp(const PointerEvent& event) {
  // With no finger on the stick the id is empty and equals no pointer's, so stray events end here
  // too.
  if (event.pointerId != stickPointerId) return;
  ShowStick(false);
  ResetState();
  Release();
}

void FieldInteractionPanel::OnDrag(const PointerEvent& event) {
  if (event.pointerId != stickPointerId) return;
  const Vector2 finger = event.position / canvasIF->ScaleFactor();
  const Vector2 ring = controlStickBase->AnchoredPosition();
  const float distance = Distance(finger, ring);
  dragDirection = (finger - ring).Normalized();
  // Power grows evenly up to the stick's radius: 30 units from the ring's centre give 0.4, and 75
  // or more give 1.
  dragPower = Clamp01(distance / ControlStickFollowDistance);

  controlStick->SetAnchoredPosition(finger);
  if (distance <= ControlStickFollowDistance) return;
  const Vector2 reach = dragDirection * ControlStickFollowDistance;
  // For a finger 100 units to the right of the ring, a moving ring shifts 25 units to stay 75
  // behind it. A fixed ring stays, and the knob is drawn back to 75.
  if (IsMovingStickAxis()) {
    controlStickBase->SetAnchoredPosition(finger - reach);
  } else {
    controlStick->SetAnchoredPosition(ring + reach);
  }
}

void FieldInteractionPanel::EachFrame() {
  // Reported from here and not from `OnDrag`, so that a finger held still goes on steering. A
  // press without a tilt reports nothing.
  if (stickPointerId && dragPower > 0 && dragDirection != Vector2::Zero) onDragPanel(dragDirection, dragPower);
  // A pause stops the gauges only; the stick is still reported.
  if (!isPausingGauge) {
    expGauge->OnUpdate(Time::Delta());
    bossGauge->OnUpdate(Time::Delta());
  }
  // The request stays pending while either gauge shows, and is used up once the hint plays.
  if (showNextFloorAdvertizeTrigger && !bossGauge->IsShowing() && !expGauge->IsShowing()) {
    PlayNextFloorAdvertize();
    showNextFloorAdvertizeTrigger = false;
  }
}

void FieldInteractionPanel::OnMenuButtonClicked() {
  // Without a handler the button makes no sound either.
  if (!onClickMenuButton) return;
  SoundManager::Instance()->Play(SoundId::ApprovalSE);
  onClickMenuButton();
}

void FieldInteractionPanel::PlaceStick(Vector2 position) {
  controlStickBase->SetAnchoredPosition(position);
  controlStick->SetAnchoredPosition(position);
}

void FieldInteractionPanel::ShowStick(bool isShown) {
  controlStickBase->GetNode().SetActive(isShown);
  controlStick->GetNode().SetActive(isShown);
}

}  // namespace ui
