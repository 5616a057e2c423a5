#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/render/model_renderer.h"

namespace engine {

struct AnimatorSystem {
  AnimatorSystem() {
    FrameLoop::Add(Phase::Animation, [this] {
      for (const auto& animator : animators) animator->Advance(Time::Delta() * animator->speed);
    });
  }

  std::vector<Ref<Animator>> animators;
};

namespace {

constexpr float FollowUpFadeSeconds = 0.15f;

PerBoot<AnimatorSystem> animatorSystem;

}  // namespace

REGISTER_COMPONENT(Animator)

void Animator::WhenEnabled() {
  animatorSystem->animators.emplace_back(this);
  const auto renderer = GetComponent<ModelRenderer>();
  model = renderer ? renderer->GetModel() : nullptr;
  if (HasState(startState)) Play(startState);
}

void Animator::WhenDisabled() {
  std::erase(animatorSystem->animators, this);
  model = nullptr;
  current = {};
  next.reset();
}

const Clip* Animator::FindClip(const std::string& name) const {
  if (!model) return nullptr;
  const auto found = model->clips.find(name);
  return found == model->clips.end() ? nullptr : &found->second;
}

bool Animator::HasState(std::string_view name) const { return FindClip(std::string(name)) != nullptr; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 1 : found->second;
}

void Animator::CrossFade(std::string_view name, float share) {
  const Clip* clip = FindClip(std::string(name));
  CrossFadeInFixedTime(name, clip ? clip->Length() * share : 0);
}

void Animator::CrossFadeInFixedTime(std::string_view name, float seconds) {
  const Clip* clip = FindClip(std::string(name));
  if (!clip) return Log::Warning(fmt::format("{} cannot play {}", GetNode().Path(), name));

  std::map<std::string, JointPose> shown;
  if (next) {
    for (const Model::Joint& joint : model->joints) shown[joint.name] = BlendedPose(joint);
  }
  interruptedPose = std::move(shown);
  next = AnimatorState{std::string(name), 0, clip->IsLoop(), clip->Length()};
  fadeSeconds = seconds;
  fadeElapsed = 0;
  if (seconds <= 0) current = *std::exchange(next, std::nullopt);
}

void Animator::Advance(float seconds) {
  AdvanceState(current, seconds);
  if (next) {
    AdvanceState(*next, seconds);
    fadeElapsed += seconds;
    if (fadeElapsed >= fadeSeconds) current = *std::exchange(next, std::nullopt);
  } else if (const Clip* clip = FindClip(current.name); clip && !clip->Next().empty() && current.normalizedTime >= 1) {
    CrossFadeInFixedTime(clip->Next(), FollowUpFadeSeconds);
  }
}

void Animator::AdvanceState(AnimatorState& state, float seconds) const {
  if (const Clip* clip = FindClip(state.name)) {
    state.normalizedTime += seconds * GetFloat(clip->SpeedParameter()) / clip->Length();
  }
}

Animator::JointPose Animator::PoseIn(const AnimatorState& state, const Model::Joint& joint) const {
  const Clip* clip = FindClip(state.name);
  const Pose pose = clip ? joint.rest.MovedBy(clip->Sample(joint.name, state.normalizedTime)) : joint.rest;
  return {pose.at, Quaternion::Euler(pose.turn), pose.scale};
}

Animator::JointPose Animator::BlendedPose(const Model::Joint& joint) const {
  if (!next) return PoseIn(current, joint);
  const auto interrupted = interruptedPose.find(joint.name);
  const JointPose from = interrupted == interruptedPose.end() ? PoseIn(current, joint) : interrupted->second;
  const JointPose to = PoseIn(*next, joint);
  // Most of the way early, so that a quick wind-up is not lost in the fade.
  const float remaining = 1 - fadeElapsed / fadeSeconds;
  const float share = 1 - remaining * remaining * remaining;
  return {Lerp(from.at, to.at, share), Slerp(from.rotation, to.rotation, share), Lerp(from.scale, to.scale, share)};
}

Matrix Animator::JointMatrix(const Model::Joint& joint) const {
  const JointPose pose = BlendedPose(joint);
  return Matrix::Compose(pose.at, pose.rotation, pose.scale);
}

}  // namespace engine
