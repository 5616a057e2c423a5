/*
 * Plays the slides of a screen's parts as one sequence, with touches masked until it completes.
 * Both directions begin with Restart, so a slide still running is finished, with its callback and
 * mask release, before the next is built.
 */
#include "home/main/sliding_parts.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "frame/waiting/touch_block_manager.h"

namespace home {
namespace {

constexpr float SlideSeconds = 0.3f;
constexpr int TapsToSkip = 1;

Action<> Skipping(Sequence animation) {
  return [animation] { animation.Complete(Callbacks::All); };
}

}  // namespace

void SlidingParts::Add(RectTransform& part, TweenDirection side) {
  parts.push_back({part, part.GetComponent<CanvasGroup>(), side, part.AnchoredPosition()});
}

void SlidingParts::Restart() {
  animationSequence.Complete(Callbacks::All);
  animationSequence = Sequence::Create();
  // Needs at least one part, so Add comes before the first slide.
  animationSequence.SetTarget(*parts.front().rect);
}

void SlidingParts::SlideIn() {
  Restart();
  for (const Part& part : parts) {
    // Starts from the recorded home, wherever an earlier slide left the part.
    part.rect->SetAnchoredPosition(part.home);
    animationSequence.Join(DOTweenModule::FadeSlideIn(part.side, *part.rect, *part.group, nullptr, SlideSeconds));
  }
  const auto block = TouchBlockManager::Instance()->BeginMask(TapsToSkip, SlideSeconds, Skipping(animationSequence));
  animationSequence.OnComplete([block] { TouchBlockManager::Instance()->ResetMask(block); });
}

void SlidingParts::SlideOut(Action<> callback) {
  Restart();
  for (const Part& part : parts) {
    animationSequence.Join(DOTweenModule::FadeSlideOut(part.side, *part.rect, *part.group, nullptr, SlideSeconds));
  }
  const auto block = TouchBlockManager::Instance()->BeginMaskTapCount(TapsToSkip, Skipping(animationSequence));
  // The callback runs before the mask is lifted, so touches stay blocked until it returns.
  animationSequence.OnComplete([callback, block] {
    callback();
    TouchBlockManager::Instance()->ResetMask(block);
  });
}

}  // namespace home
