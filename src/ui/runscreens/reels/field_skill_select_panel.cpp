/*
 * Offers skills on a column of reels and reports the one tapped. Setup deals the entries out to
 * cloned reels and puts their staggered starts into one fade-in sequence. OnReelStopped counts the
 * reels down and unlocks the cards after the last, and OnButtonClicked slides all reels out before
 * it calls the handler. Reset clears both sequences and the reels, and each Setup begins with it.
 */
#include "ui/runscreens/reels/field_skill_select_panel.h"

#include "data/master/ids/sound_ids.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/sound/sound_manager.h"
#include "ui/runscreens/reels/field_skill_select_reel.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace ui {

REGISTER_COMPONENT(FieldSkillSelectPanel)

void FieldSkillSelectPanel::Init(Action<> initializedCallback) {
  // The template stays hidden, and its rect serves as the measure for the spacing of the clones.
  originContentRect = elementOrigin->GetRect();
  elementOrigin->GetNode().SetActive(false);
  UIControlBase::Init(std::move(initializedCallback));
}

void FieldSkillSelectPanel::Setup(std::string_view title, std::string_view info, int chooseCount,
                                  const std::vector<FieldSkillSelectElementParameter>& buttonParameters,
                                  Action<int> onButtonClickedFunc) {
  Reset();
  titleText->SetText(title);
  infoText->SetText(info);
  onButtonClicked = std::move(onButtonClickedFunc);
  isClicked = false;
  selectedIndex = activeCount = 0;

  // The sound falls at startInterval, the moment at which the first reel starts.
  fadeInAnimationSequence = Sequence::Create().AppendInterval(startInterval).AppendCallback(Bind([] {
    SoundManager::Instance()->Play(SoundId::SkillSelectDirection);
  }));

  // Dealt round like playing cards, so that choice i is the first card of reel i.
  const std::size_t reelCount = std::max(chooseCount, 1);
  // Rounded down so that the reels get equally many cards. With 11 entries and 3 choices 9 are
  // dealt, and reel 0 gets entries 0, 3 and 6. The lower limit of 1 above keeps a chooseCount of 0
  // from dividing by zero.
  const std::size_t dealtCount = buttonParameters.size() / reelCount * reelCount;
  for (int index = 0; index < chooseCount; ++index) {
    std::vector<FieldSkillSelectElementParameter> cards;
    for (std::size_t i = index; i < dealtCount; i += reelCount) cards.push_back(buttonParameters[i]);
    ScheduleStart(AddReel(index, chooseCount, cards), index);
  }
  // The entries left over, 9 and 10 in that example, never reach a card that would return their
  // icons, so they are returned here.
  for (std::size_t i = dealtCount; i < buttonParameters.size(); ++i) {
    if (buttonParameters[i].Icon) IconResource::ReleaseUIIcon(buttonParameters[i].Icon);
  }
}

void FieldSkillSelectPanel::Reset() {
  fadeInAnimationSequence.Kill();
  fadeOutAnimationSequence.Kill();
  for (const auto& reel : std::exchange(elements, {})) {
    // The reel gives back its cards and their icons before its node is destroyed with what hangs
    // below it.
    reel->Destroy();
    reel->GetNode().Destroy();
  }
}

void FieldSkillSelectPanel::ButtonEventClear() {
  Reset();
  UIControlBase::ButtonEventClear();
}

FieldSkillSelectReel& FieldSkillSelectPanel::AddReel(int index, int chooseCount,
                                                     const std::vector<FieldSkillSelectElementParameter>& cards) {
  const auto reel = Clone(elementOrigin, elementOrigin->GetNode().Parent());
  reel->GetNode().SetName("Reel" + std::to_string(index + 1));
  reel->GetNode().SetLocalScale(Vector3::One);
  reel->Setup(cards, index, Bind(&FieldSkillSelectPanel::OnButtonClicked));

  const float pitch = originContentRect->Size().y + span;
  // For three reels 200 high, a span of 20 and a padding of -20, the pitch is 220 and the top is
  // (-20 + 110) * 2 = 180. The reels stand at 180, -40 and -260, which is 40 lower than centred.
  const float top = (padding + pitch / 2) * static_cast<float>(chooseCount - 1);
  reel->GetRect().SetAnchoredPosition({0, top - pitch * static_cast<float>(index)});
  reel->GetNode().SetActive(true);
  elements.push_back(reel);
  ++activeCount;
  return *reel;
}

void FieldSkillSelectPanel::ScheduleStart(FieldSkillSelectReel& reel, int index) {
  // With the default timing the reels start at 0.25, 0.45 and 0.65 seconds. These are absolute
  // times in the sequence, so a reel starts while the one before it is still moving.
  const float start = startInterval + slotDelay * static_cast<float>(index);
  const Action<> onStopped = Bind(&FieldSkillSelectPanel::OnReelStopped);
  fadeInAnimationSequence.InsertCallback(start, reel.Bind([&reel, onStopped] { reel.Play(onStopped); }))
      .Insert(start, DOTweenModule::FadeSlideIn(TweenDirection::UP, reel.GetRect(), *reel.GetComponent<CanvasGroup>(),
                                                nullptr, fadeDuration, 0, SlideDistance));
}

void FieldSkillSelectPanel::OnReelStopped() {
  // Of three reels, the first two to stop only lower the count. The third unlocks the cards of all
  // of them at once.
  if (--activeCount > 0) return;
  for (const auto& reel : elements) reel->AllowClick();
  fadeInAnimationSequence.Kill();
  activeCount = 0;
}

void FieldSkillSelectPanel::OnButtonClicked(int index) {
  // A card only guards against its own second tap. This stops a tap on another reel while the
  // reels are leaving.
  if (isClicked) return;
  SoundManager::Instance()->Play(SoundId::ApprovalSE);
  fadeOutAnimationSequence.Kill();
  fadeOutAnimationSequence = Sequence::Create();
  for (const auto& reel : elements) {
    // Inserted at time 0, so that the reels leave together and not one after another.
    fadeOutAnimationSequence.Insert(
        0, DOTweenModule::FadeSlideOut(TweenDirection::DOWN, reel->GetRect(), *reel->GetComponent<CanvasGroup>(),
                                       nullptr, fadeDuration, 0, SlideDistance));
  }
  selectedIndex = index;
  isClicked = true;
  fadeOutAnimationSequence.OnComplete(Bind([this] { onButtonClicked(selectedIndex); }));
}

}  // namespace ui
