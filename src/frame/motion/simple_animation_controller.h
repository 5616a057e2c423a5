#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/vocabulary.h"

namespace engine {
class Animator;
}

namespace frame {

/// Drives an animator by state name: it holds a request until the animator is ready, and reports once when the played
/// state has reached its end. Its owner updates it. The animator has one layer, which all layer indices ask about.
class SimpleAnimationController {
 public:
  static constexpr float DefaultBlendTime = 0.25f;

  virtual ~SimpleAnimationController() = default;

  void Init(Ref<Animator> animator, int layerCount);
  void Update(float deltaTime);

  /// Always fades over `DefaultBlendTime`. The callback replaces one that was waiting, and never runs for a loop.
  void PlayAnimation(std::string_view stateName, int layerIndex, float blendTime, Action<> completeFunc);
  void ChangeState(std::string_view stateName, float blendTime);

  /// Whether it is the state last asked for, and is showing or being faded to.
  bool IsPlayingAnimation(std::string_view stateName, int layerIndex) const;
  bool IsAnimationFinished(std::string_view stateName, int layerIndex) const;
  bool IsCurrentStateFinished(std::string_view stateName, int layerIndex) const;
  bool IsCurrentState(std::string_view stateName, int layerIndex) const;
  bool IsNextState(std::string_view stateName, int layerIndex) const;
  bool IsCurrentStateOrNextState(std::string_view stateName, int layerIndex) const;
  bool IsLoopState(int layerIndex) const;
  float GetCurrentNormalizedTime(int layerIndex) const;

  float GetSpeed() const;
  void SetSpeed(float speed);
  void SetFloatParameter(std::string_view paramterName, float value);

 protected:
  virtual void OnUpdate(float /*deltaTime*/) {}

 private:
  struct Info {
    std::string currentStateName;
    /// A request that waits for the animator.
    std::string nextStateName;
    Action<> motionCompletedCallback;
  };

  bool IsAnimatorReady() const;
  void PlayAnimationInternal(std::string_view stateName, Info& layer);

  Ref<Animator> animationController;
  std::vector<Info> stateInfos;
  std::string currentStateOrder;
};

/// Cross-fades the animator beside it to a named state.
class SimpleAnimationTrigger : public Component {
 public:
  void ChangeBlendTime(float time) { blendTime = time; }
  void PlayAnimation(std::string_view motionName);

 private:
  /// A share of the new state's length.
  float blendTime = 0.25f;
  FIELDS(blendTime)
};

}  // namespace frame
