#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip on nodes, of the world or of the interface. The clip's targets are the names of nodes below this one,
/// or "Self"; it moves them from where they stood when it first played, and fades those with a `CanvasGroup`.
class ClipPlayer final : public Component {
 public:
  /// Goes on from where it is, a pause included, or starts again after the end.
  void Play();
  /// Holds the pose where it is, until the next `Play`.
  void Pause() { isPaused = true; }
  /// Also rewinds.
  void Stop();
  void Rewind() { normalizedTime = 0; }
  bool IsPlaying() const { return isPlaying; }
  bool IsPaused() const { return isPaused; }

 private:
  struct Target {
    std::string name;
    Ref<Node> node;
    Pose rest;
  };

  void WhenEnabled() override;
  void AfterFrame() override;
  void FindTargets();
  void Apply() const;

  std::shared_ptr<const Clip> clip;
  bool playOnEnable = true;
  float speed = 1;
  FIELDS(clip, playOnEnable, speed)

  std::vector<Target> targets;
  float normalizedTime = 0;
  bool isPlaying = false;
  bool isPaused = false;
};

}  // namespace engine
