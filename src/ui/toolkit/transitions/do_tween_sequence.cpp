/*
 * Turns a list of commands into one sequence on a running time position. Playing kills the
 * previous sequence and builds a new one, so edits to the list take effect at the next play. The
 * last callback reports completion and, when looping, starts another round.
 */
#include "ui/toolkit/transitions/do_tween_sequence.h"

#include "engine/scene/component_type.h"
#include "frame/utility/list_array_utility.h"

namespace ui {

REGISTER_COMPONENT(DOTweenSequence)

namespace {

Ref<TweenComponent> SelectedTween(const DOTweenSequence::DOTweenCommand& command) {
  if (!command.tweenAnimation) return nullptr;
  const auto siblings = command.tweenAnimation->GetNode().GetComponents<TweenComponent>();
  const Ref<TweenComponent> indexed = ListArrayUtility::TryGetValue(siblings, command.tweenIndex);
  // An index outside the node's tween components falls back to the referenced component itself.
  return indexed ? indexed : Ref<TweenComponent>(command.tweenAnimation);
}

}  // namespace

Sequence DOTweenSequence::CreateSequence() {
  const Sequence made = Sequence::Create();
  made.Pause().SetAutoKill(false).SetTarget(*this);
  float position = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DOTweenCommand& command = list[i];
    const Ref<TweenComponent> selected = SelectedTween(command);
    // Inserting this component would make CreateTween call itself without end. The skipped
    // command's duration is not counted either.
    if (selected.Get() == this) continue;
    if (command.commandType == DOTweenCommandType::CustomEvent) {
      // The event is looked up by index when it fires, since a pointer into the list would dangle
      // after the vector grows.
      made.InsertCallback(position, Bind([this, i] { list.at(i).tweenEvent(); }));
    } else if (command.commandType == DOTweenCommandType::TweenAnimation && selected) {
      made.Insert(position, selected->CreateTween());
    }
    // Durations of 0.5 and 0.2 start the commands at 0 and 0.5 and complete at 0.7, even if a
    // tween runs longer. Negative durations count as 0.
    position += std::max(command.duration, 0.0f);
  }
  return made.InsertCallback(position, Bind(&DOTweenSequence::OnCompleted));
}

Sequence DOTweenSequence::Rebuild() {
  DOKill();
  return sequence = CreateSequence();
}

void DOTweenSequence::OnCompleted() {
  completedHandler();
  // The handler has run by now, so its changes to the list are part of the next round.
  if (isLoop) DOPlay();
}

void DOTweenSequence::WhenStarted() {
  if (isAutoPlay) DORestart();
}

void DOTweenSequence::WhenDestroyed() {
  completedHandler = nullptr;
  DOKill();
}

}  // namespace ui
