#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

/// A clip being played.
struct AnimatorState {
  std::string name;
  /// In lengths of the clip. It keeps counting past 1.
  float normalizedTime = 0;
  bool loop = false;
  /// In seconds.
  float length = 0;
};

/// Plays the clips of the model on its node, one at a time, as states of their names. Each time it is enabled it starts
/// in "Idle". It runs whether or not the model is shown.
class Animator final : public Component {
 public:
  /// True while it is active and has a model.
  bool IsInitialized() const { return model != nullptr; }
  bool HasState(std::string_view name) const;

  /// During a cross-fade, the state being left.
  const AnimatorState& CurrentState() const { return current; }
  /// The state being faded to.
  const std::optional<AnimatorState>& NextState() const { return next; }
  bool IsInTransition() const { return next.has_value(); }

  // Each starts the state from its beginning, even the current one. An unknown name is ignored with a warning.
  void Play(std::string_view name) { CrossFadeInFixedTime(name, 0); }
  void CrossFadeInFixedTime(std::string_view name, float seconds);
  /// Over a share of the new state's length.
  void CrossFade(std::string_view name, float share);

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// A parameter that was never set is 1.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }

  /// Whether the model's sprung joints trail its motion (on at first). Off, they hold their pose as the clips set it.
  bool SpringBones() const { return springBones; }
  void SetSpringBones(bool on);

  /// The joint's present pose in its parent's space, a spring's bend included.
  Matrix JointMatrix(const Model::Joint& joint) const;

 private:
  friend struct AnimatorSystem;

  struct JointPose {
    Vector3 at;
    Quaternion rotation;
    Vector3 scale;
  };

  /// The tip of a sprung joint: a point that hangs below it and lags behind where the joint would carry it.
  struct Spring {
    Vector3 tip;
    Vector3 velocity;
    /// In the joint's own space.
    Quaternion bend = Quaternion::Identity;
    bool isPlaced = false;
  };

  void WhenEnabled() override;
  void WhenDisabled() override;
  void Advance(float seconds);
  void AdvanceMotion(float seconds);
  void AdvanceSprings(float seconds);
  void StepSpring(const Model::Joint& joint, Spring& spring, const Matrix& unbentToWorld, float seconds) const;
  const Quaternion& BendOf(const Model::Joint& joint) const;
  void AdvanceState(AnimatorState& state, float seconds) const;
  const Clip* FindClip(const std::string& name) const;
  JointPose PoseIn(const AnimatorState& state, const Model::Joint& joint) const;
  JointPose BlendedPose(const Model::Joint& joint) const;

  std::string startState = "Idle";
  float speed = 1;
  FIELDS(startState, speed)

  std::shared_ptr<const Model> model;
  std::map<std::string, float, std::less<>> parameters;
  AnimatorState current;
  std::optional<AnimatorState> next;
  float fadeSeconds = 0;
  float fadeElapsed = 0;
  /// What a fade that broke into another starts from, by joint name.
  std::map<std::string, JointPose> interruptedPose;
  bool springBones = true;
  /// By joint; empty while the springs are off or the model has none.
  std::vector<Spring> springs;
};

}  // namespace engine
