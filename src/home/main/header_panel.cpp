/*
 * Writes the best score once and keeps the two amounts in step with their sources. EachFrame
 * compares the shown numbers with the sources, and a counter that lags starts a tween towards the
 * present amount. Its isChanging flag bars a second tween until the first has ended.
 */
#include "home/main/header_panel.h"

#include "backend/commands/state/communication_local_storage.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "ui/toolkit/transitions/do_tween_module.h"

namespace home {

REGISTER_COMPONENT(HeaderPanel)

namespace {

constexpr float CountsPerSecond = 100;
constexpr float MinCountSeconds = 0.5f;
constexpr float MaxCountSeconds = 2;

}  // namespace

int HeaderPanel::Gold() { return LocalModelLoader::Instance().Player()->Gold(); }

int HeaderPanel::PaidAmount() { return CommunicationLocalStorage::Instance().PaidAmount(); }

void HeaderPanel::Counter::Show(int value) {
  shown = value;
  text->SetText(std::to_string(value));
}

void HeaderPanel::Init(Action<> onPaidPlusButtonClickedFunc) {
  initAnchoredPos = GetRect().AnchoredPosition();
  RegisterClickFunction(paidButton, std::move(onPaidPlusButtonClickedFunc));
  // Read once here; unlike the two counters, the score does not follow later changes.
  scoreText->SetText(std::to_string(LocalModelLoader::Instance().Achievement()->GetMaxScoreInAllHero()));
  // The texts have to be in place before Reflash, because Show writes through them.
  money.text = goldText;
  paid.text = paidText;
  Reflash(/*immediately=*/true);
  UIControlBase::Init();
}

void HeaderPanel::EachFrame() {
  // Until Init has run, the counters have no text to write to.
  if (!IsInitialized()) return;
  if (money.IsBehind() || paid.IsBehind()) Reflash(/*immediately=*/false);
}

void HeaderPanel::Reflash(bool immediately) {
  for (Counter* counter : {&money, &paid}) immediately ? counter->Show(counter->source()) : CountToSource(*counter);
}

void HeaderPanel::CountToSource(Counter& counter) {
  if (counter.isChanging || !counter.IsBehind()) return;
  counter.isChanging = true;
  const int target = counter.source();
  const float distance = std::abs(static_cast<float>(target - counter.shown));
  // The time grows with the distance within limits: a change of 30 takes 0.5 seconds, one of 120
  // takes 1.2, and one of 5000 takes 2.
  const float seconds = std::clamp(distance / CountsPerSecond, MinCountSeconds, MaxCountSeconds);
  Tweens::Int(counter.shown, target, seconds, [&counter](std::int64_t value) { counter.Show(static_cast<int>(value)); })
      .SetEase(Ease::OutQuad)
      .SetTarget(*this)
      .OnComplete([&counter] {
        counter.isChanging = false;
        // The target was fixed when the count began, so an amount that changed meanwhile is caught
        // up with here.
        counter.Show(counter.source());
      });
}

void HeaderPanel::ShowHeader() {
  if (GetNode().IsActiveSelf()) return;
  // An earlier slide may have left the bar away from its resting place.
  GetRect().SetAnchoredPosition(initAnchoredPos);
  DOTweenModule::FadeSlideIn(TweenDirection::UP, GetRect(), *canvasGroup);
}

void HeaderPanel::HideHeader() {
  if (GetNode().IsActiveSelf()) DOTweenModule::FadeSlideOut(TweenDirection::UP, GetRect(), *canvasGroup);
}

void HeaderPanel::ShowTransitionButton() { paidButton->SetEnabled(true); }

void HeaderPanel::HideTransitionButton() { paidButton->SetEnabled(false); }

void HeaderPanel::EnableButtons() { paidButton->SetInteractable(true); }

void HeaderPanel::DisabledButtons() { paidButton->SetInteractable(false); }

}  // namespace home
