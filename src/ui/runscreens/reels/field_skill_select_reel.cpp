/*
 * Builds a strip of cards and spins it past a window. Setup creates the cards and hands their
 * rects to the scroller, Play moves the strip's root by tween, and the scroller rearranges the
 * cards after each frame to keep the strip endless. Setup must come before Play, which takes the
 * length of the spin from the number of cards.
 */
#include "ui/runscreens/reels/field_skill_select_reel.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "frame/widgets/ui_manager.h"

namespace ui {

REGISTER_COMPONENT(FieldSkillSelectReel)

void FieldSkillSelectReel::Setup(const std::vector<FieldSkillSelectElementParameter>& parameters, int index,
                                 Action<int> onButtonClickedFunc) {
  const auto widgets = UIManager::Instance();
  std::vector<Ref<RectTransform>> cardRects;
  for (const auto& parameter : parameters) {
    const auto card = widgets->CreateUIWidget<FieldSkillSelectElement>(widgets->BaseContainer(), 0);
    card->GetNode().SetParent(elementsRootRect->GetNode(), Keep::Local);
    card->Init();
    // All cards of a reel carry the reel's index, so a tap on any of them reports the same choice.
    card->Setup(parameter, index, onButtonClickedFunc);
    innerElements.push_back(card);
    cardRects.emplace_back(card->GetRect());
  }
  scroller.Init(elementsRootRect, std::move(cardRects));
}

void FieldSkillSelectReel::Play(Action<> onComplete) {
  // An earlier spin is completed before the strip is set back, or two tweens would move the same
  // root.
  Stop();
  scroller.Reset();
  // Whole turns bring the first card back into the window. A window 200 high, 4 cards and 3 turns
  // give 2400; the strip runs on to 2450 and then springs back.
  const float distance = maskRect->Size().y * static_cast<float>(cycleCount * std::ssize(innerElements));
  tweenSequence = Sequence::Create()
                      .Append(Tweens::AnchoredMove(*elementsRootRect, {0, -(distance + overrunHeight)}, actionTime))
                      .Append(Tweens::AnchoredMove(*elementsRootRect, {0, -distance}, overrunBackActionTime));
  tweenSequence.OnComplete(std::move(onComplete));
}

void FieldSkillSelectReel::AllowClick() {
  for (const auto& card : innerElements) card->AllowClick();
}

void FieldSkillSelectReel::Destroy() {
  tweenSequence.Kill();
  // The scroller holds the rects of the cards, so it is emptied before they are destroyed.
  scroller = {};
  for (const auto& card : std::exchange(innerElements, {})) {
    card->Destroy();
    UIManager::Instance()->DestroyUIWidget(card);
  }
}

}  // namespace ui
