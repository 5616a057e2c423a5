#pragma once

namespace field {

/// The time in which a part of an action is at work: it opens after a delay and stays open for a duration.
class ActionWindow {
 public:
  ActionWindow() = default;
  ActionWindow(float delay, float duration) : delayRemaining(delay), durationRemaining(duration) {}

  bool IsOpen() const { return delayRemaining <= 0 && durationRemaining > 0; }

  /// The frame in which the delay runs out takes from the duration what was left of the delay, so a short window can
  /// pass unopened in a long frame.
  void OnUpdate(float delta) {
    if (delayRemaining > 0) delayRemaining -= delta;
    if (!IsOpen()) return;
    durationRemaining = durationRemaining - delta - delayRemaining;
    delayRemaining = 0;
  }

 private:
  float delayRemaining = 0;
  float durationRemaining = 0;
};

}  // namespace field
