/*
 * Stands the party's hero and ally on the home stage, and turns touches on them into a hop with a
 * turn or an appeal motion. Init wires the buttons and touch areas, and Reset then matches models,
 * rotations and areas to the present party. A touch runs through OnPress, OnDrag and OnRelease,
 * which share the start point and the flag for a swipe already made. Both members share one swipe
 * sequence, so a hop of one holds off a swipe on the other.
 */
#include "home/main/home_main_panel.h"

#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/behaviours/pointer_receivers.h"
#include "home/home_manager.h"

namespace home {

REGISTER_COMPONENT(HomeMainPanel)

namespace {

constexpr float TurnSeconds = 0.2f;
constexpr float SwipeHopHeight = 0.1f;
constexpr float SwipeTurnDegrees = 60;

}  // namespace

void HomeMainPanel::Init(Action<> onStartButtonClickedFunc, Action<> onReachButtonClickedFunc,
                         Action<> onListClickedFunc, Action<> onNoticeClickedFunc, Action<> onConfigClickedFunc) {
  // The buttons and the rest rotations have to be set before Reset, which slides the buttons in
  // and turns the members to those rotations.
  AddButton(startButton, TweenDirection::DOWN, std::move(onStartButtonClickedFunc));
  AddButton(reachButton, TweenDirection::LEFT, std::move(onReachButtonClickedFunc));
  AddButton(listButton, TweenDirection::LEFT, std::move(onListClickedFunc));
  AddButton(configButton, TweenDirection::RIGHT, std::move(onConfigClickedFunc));
  AddButton(noticeButton, TweenDirection::RIGHT, std::move(onNoticeClickedFunc));
  hero.restRotation = mainCharaLocalRotation;
  ally.restRotation = allyCharaLocalRotation;

  Reset();
  HideClearMissionIcon();
  HideNewNoticeIcon();
  BindSwipeArea(*mainCharaSingleSwipeArea, hero);
  BindSwipeArea(*mainCharaCombiSwipeArea, hero);
  BindSwipeArea(*allyCharaCombiSwipeArea, ally);
  UIControlBase::Init();
}

void HomeMainPanel::AddButton(Ref<Button> button, TweenDirection side, Action<> action) {
  buttons.Add(*button->GetNode().Parent()->GetRect(), side);
  RegisterClickFunction(button, std::move(action));
}

void HomeMainPanel::Reset() {
  CreateHomeCharacter();
  CreateHomeAlly();
  buttons.SlideIn();
  for (Member* member : Members()) {
    // A flag left over from a motion that did not report its end would make OnRelease ignore taps.
    member->isTapAnimation = false;
    if (!member->slot) continue;
    // Swipes add up on a model, which is kept while its id stays the same, so the turn is undone
    // here.
    member->slot->GetNode().SetLocalRotation(Quaternion::Euler(member->restRotation));
    member->slot->Show();
  }
  isPlaySwipeAction = false;

  const bool hasAlly = static_cast<bool>(ally.slot);
  mainCharaSingleSwipeArea->GetNode().SetActive(!hasAlly);
  mainCharaCombiSwipeArea->GetNode().SetActive(hasAlly);
  allyCharaCombiSwipeArea->GetNode().SetActive(hasAlly);
}

void HomeMainPanel::CreateHomeCharacter() {
  const auto party = LocalModelLoader::Instance().Party();
  const int heroId = party->PlayerHero()->MasterHeroId();
  if (!hero.slot.Holds(heroId)) hero.slot.Create<HomeHero>(*this, "HomeCharacter", heroId);
  // The layout goes by the party, as the ally's slot is brought up to date later. It is applied
  // even when the hero's model is kept, since the ally may have come or gone.
  HomeManager::Instance()->ApplyFormationLayout(party->Ally()->Exists());
  HomeManager::Instance()->AssignHero(hero.slot->GetNode());
}

void HomeMainPanel::CreateHomeAlly() {
  const auto partyAlly = LocalModelLoader::Instance().Party()->Ally();
  if (ally.slot.Holds(partyAlly->MasterAllyId())) return;
  // The old model goes before the check, so an ally who has left the party leaves the stage too.
  ally.slot.Destroy();
  if (!partyAlly->Exists()) return;
  HomeManager::Instance()->AssignAlly(ally.slot.Create<HomeAlly>(*this, "HomeAlly1", partyAlly->MasterAllyId()));
}

void HomeMainPanel::HideHomeMainPanel() {
  // Ends a hop at its final place and turn, so the model is not hidden in mid-air.
  swipeSequence.Complete();
  for (Member* member : Members()) {
    CharacterSlot& slot = member->slot;
    if (slot.IsCreating()) slot.Destroy();
    if (!slot) continue;
    if (const auto model = slot->Model()) model->Idle(CharacterModel::DefaultBlendTime, nullptr);
    slot->Hide();
  }
}

void HomeMainPanel::CharacterStageGoAction() {
  const Sequence turn = Sequence::Create();
  for (Member* member : Members()) {
    if (member->slot) turn.Join(Tweens::LocalRotate(member->slot->GetNode(), member->restRotation, TurnSeconds));
  }
  turn.SetTarget(*this).OnComplete([this] {
    // The slots are looked at again, as one may have been emptied during the turn.
    for (Member* member : Members()) {
      if (member->slot) member->slot->Action(HomeMotion::Appeal);
    }
  });
}

void HomeMainPanel::Destroy() {
  hero.slot.Destroy();
  ally.slot.Destroy();
  ButtonEventClear();
}

void HomeMainPanel::BindSwipeArea(DragArea& area, Member& member) {
  const auto press = Bind([this](const PointerEvent& event) { OnPress(event.position); });
  const auto drag = Bind([this, &member](const PointerEvent& event) { OnDrag(member, event.position); });
  const auto release = Bind([this, &member](const PointerEvent& event) { OnRelease(member, event.position); });
  area.InitDragArea(press, drag, nullptr, press, release);
}

void HomeMainPanel::OnPress(Vector2 position) {
  dragStartPoint = position;
  isPlaySwipeAction = false;
}

void HomeMainPanel::OnDrag(Member& member, Vector2 position) {
  // Positive when the finger moves left. From x 300 to 240 gives 60, which passes the limit of 50
  // and turns the model by +60 degrees; from 300 to 350 gives -50, which does not pass it.
  const float leftward = dragStartPoint.x - position.x;
  if (std::abs(leftward) <= SwipePlayDragLength || isPlaySwipeAction || swipeSequence.IsActive()) return;
  isPlaySwipeAction = true;
  if (!member.slot) return;

  Node& node = member.slot->GetNode();
  const Vector3 turn{0, std::copysign(SwipeTurnDegrees, leftward), 0};
  // The jump ends where it starts, and the relative turn adds to the present one: two swipes to
  // the left make 120 degrees.
  swipeSequence = Sequence::Create()
                      .Append(Tweens::Jump(node, node.Position(), SwipeHopHeight, 1, TurnSeconds).SetEase(Ease::Linear))
                      .Join(Tweens::LocalRotate(node, turn, TurnSeconds).SetRelative().SetEase(Ease::OutCubic));
  swipeSequence.SetTarget(node);
}

void HomeMainPanel::OnRelease(Member& member, Vector2 position) {
  // A move of 4 pixels is still a tap, one of 20 is neither tap nor swipe. The flag rules out a
  // finger that swiped and came back to its start.
  if (std::abs(dragStartPoint.x - position.x) >= TapDragLength || isPlaySwipeAction) return;
  // Without a model no motion would end, and clear the flag.
  if (!member.slot || !member.slot->Model() || member.isTapAnimation) return;
  member.isTapAnimation = true;
  member.slot->OneActionAfterIdle(HomeMotion::Appeal, Bind([&member] { member.isTapAnimation = false; }));
}

}  // namespace home
