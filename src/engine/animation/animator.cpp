/*
 * Turns clip time into joint poses, with fades between clips and springs on top. One
 * AnimatorSystem per boot advances the enabled animators in the animation phase: first the states
 * and the fade, then the springs, which need the new pose. BlendedPose is the shared source of a
 * joint's pose, for drawing, for the springs and for freezing a fade that gets interrupted.
 * JointMatrix adds the stored bend, so reading a pose changes nothing.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"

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

// A sprung joint's tip hangs this far below it, in the joint's own space, and is pulled back to where the pose puts it.
constexpr Vector3 SpringTipOffset{0, -0.3f, 0};
// Per second squared: the pull on the stiffest spring and on the loosest.
constexpr float StiffestSpringRate = 500, LoosestSpringRate = 40;
// Below 1, so that a cape sways once or twice before it settles.
constexpr float SpringDampingRatio = 0.45f;
constexpr float MaxSpringBendDegrees = 30;
constexpr float SpringStepSeconds = 1.f / 120;
// A hitch is not a jolt.
constexpr float MaxSpringSecondsPerFrame = 0.1f;
// A tip left this far behind means that the body was put elsewhere, not moved.
constexpr float SpringSnapDistance = 1;

PerBoot<AnimatorSystem> animatorSystem;

}  // namespace

REGISTER_COMPONENT(Animator)

void Animator::WhenEnabled() {
  animatorSystem->animators.emplace_back(this);
  // The model is taken here and kept until the animator is disabled; a model given to the renderer
  // in between is not picked up.
  const auto renderer = GetComponent<ModelRenderer>();
  model = renderer ? renderer->GetModel() : nullptr;
  if (HasState(startState)) Play(startState);
}

void Animator::WhenDisabled() {
  std::erase(animatorSystem->animators, this);
  model = nullptr;
  current = {};
  next.reset();
  springs.clear();
}

void Animator::SetSpringBones(bool on) {
  springBones = on;
  if (!on) springs.clear();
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
  // An unknown name gets zero seconds here and its warning from the call.
  CrossFadeInFixedTime(name, clip ? clip->Length() * share : 0);
}

void Animator::CrossFadeInFixedTime(std::string_view name, float seconds) {
  const Clip* clip = FindClip(std::string(name));
  if (!clip) return Log::Warning(fmt::format("{} cannot play {}", GetNode().Path(), name));

  // Gathered in a map of its own, because BlendedPose still reads the old interruptedPose, next
  // and fade times. It must be complete before any of them is replaced.
  std::map<std::string, JointPose> shown;
  if (next) {
    for (const Model::Joint& joint : model->joints) shown[joint.name] = BlendedPose(joint);
  }
  // Empty if no fade was running; the new fade then starts from the current state, which goes on
  // moving while it is left.
  interruptedPose = std::move(shown);
  next = AnimatorState{std::string(name), 0, clip->IsLoop(), clip->Length()};
  fadeSeconds = seconds;
  fadeElapsed = 0;
  // An instant change leaves no fade behind, so BlendedPose never divides by a zero fadeSeconds.
  if (seconds <= 0) current = *std::exchange(next, std::nullopt);
}

void Animator::Advance(float seconds) {
  AdvanceMotion(seconds);
  AdvanceSprings(seconds);
}

void Animator::AdvanceMotion(float seconds) {
  AdvanceState(current, seconds);
  if (next) {
    AdvanceState(*next, seconds);
    fadeElapsed += seconds;
    if (fadeElapsed >= fadeSeconds) current = *std::exchange(next, std::nullopt);
  } else if (const Clip* clip = FindClip(current.name); clip && !clip->Next().empty() && current.normalizedTime >= 1) {
    // A looping clip that names a next one gets here too, after one round, since its time also
    // counts past 1.
    CrossFadeInFixedTime(clip->Next(), FollowUpFadeSeconds);
  }
}

void Animator::AdvanceState(AnimatorState& state, float seconds) const {
  if (const Clip* clip = FindClip(state.name)) {
    // Half a second of a two-second clip with its parameter at 1.5 adds 0.5 * 1.5 / 2 = 0.375.
    // Clip decoding refuses a length of 0, so the division holds.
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
  // A joint of an interrupted fade starts from its frozen pose, so that the second fade begins
  // without a jump.
  const JointPose from = interrupted == interruptedPose.end() ? PoseIn(current, joint) : interrupted->second;
  const JointPose to = PoseIn(*next, joint);
  // Most of the way early, so that a quick wind-up is not lost in the fade.
  const float remaining = 1 - fadeElapsed / fadeSeconds;
  // Halfway through the fade, remaining is 0.5 and the share is already 1 - 0.125 = 0.875.
  const float share = 1 - remaining * remaining * remaining;
  return {Lerp(from.at, to.at, share), Slerp(from.rotation, to.rotation, share), Lerp(from.scale, to.scale, share)};
}

void Animator::AdvanceSprings(float seconds) {
  if (!springBones || !model || !model->HasSprings()) return springs.clear();
  // New springs are unplaced, so their first step puts the tips at rest instead of swinging them
  // in from the origin.
  if (springs.size() != model->joints.size()) springs.assign(model->joints.size(), {});
  // With no time passing, the springs keep their bends rather than losing them.
  if (seconds <= 0) return;

  // Each joint in the world, as it will be drawn: a spring follows its parent's bend as well as the clip.
  std::vector<Matrix> toWorld(model->joints.size());
  // Parents must come before their children in the joint list, as a child reads its parent's
  // finished matrix. The first joint hangs from the node itself.
  for (std::size_t i = 0; i < model->joints.size(); ++i) {
    const Model::Joint& joint = model->joints[i];
    const JointPose pose = BlendedPose(joint);
    const Matrix& parent = i == 0 ? GetNode().LocalToWorld() : toWorld.at(joint.parent);
    if (joint.spring > 0) {
      const Matrix unbent = parent * Matrix::Compose(pose.at, pose.rotation, pose.scale);
      StepSpring(joint, springs[i], unbent, std::min(seconds, MaxSpringSecondsPerFrame));
    }
    // The bend is applied after the clip's rotation, in the joint's own space, just as JointMatrix
    // does; the two must agree or children would trail a pose that is not drawn.
    toWorld[i] = parent * Matrix::Compose(pose.at, pose.rotation * springs[i].bend, pose.scale);
  }
}

void Animator::StepSpring(const Model::Joint& joint, Spring& spring, const Matrix& unbentToWorld, float seconds) const {
  const Vector3 anchor = unbentToWorld.Translation();
  const Vector3 rest = unbentToWorld.TransformPoint(SpringTipOffset);
  // Replacing the whole spring also clears its velocity and bend, so a body put elsewhere does not
  // arrive with its cape flying.
  if (!spring.isPlaced || Distance(spring.tip, rest) > SpringSnapDistance) {
    spring = {.tip = rest, .isPlaced = true};
    return;
  }

  // A spring of 0.5 gets a stiffness of 270 and a damping of 0.9 * sqrt(270), about 14.8.
  const float stiffness = Lerp(StiffestSpringRate, LoosestSpringRate, joint.spring);
  const float damping = 2 * SpringDampingRatio * std::sqrt(stiffness);
  // Short fixed steps keep the stiffest spring stable at low frame rates; a frame of 1/60 second
  // takes about two. Velocity is updated before the tip, which also helps stability.
  for (float left = seconds; left > 0; left -= SpringStepSeconds) {
    const float step = std::min(left, SpringStepSeconds);
    spring.velocity += ((rest - spring.tip) * stiffness - spring.velocity * damping) * step;
    spring.tip += spring.velocity * step;
  }

  const Vector3 toTip = unbentToWorld.Inverse().TransformVector(spring.tip - anchor);
  // A tip on top of its joint gives no direction to bend towards, so the last bend stays.
  if (toTip.SqrLength() <= 1e-8f) return;
  const Quaternion bend = Quaternion::FromTo(SpringTipOffset, toTip);
  const float degrees = Angle(Quaternion::Identity, bend);
  // A bend of 60 degrees is cut by a share of 30 / 60, which keeps its axis and halves its angle.
  spring.bend =
      degrees > MaxSpringBendDegrees ? Slerp(Quaternion::Identity, bend, MaxSpringBendDegrees / degrees) : bend;
}

const Quaternion& Animator::BendOf(const Model::Joint& joint) const {
  // A joint of some other model, should the renderer have been given one since, has no bend.
  const Model::Joint* const first = model ? model->joints.data() : nullptr;
  // std::less orders pointers even into different arrays, where a plain comparison would be
  // unspecified.
  const std::less<const Model::Joint*> before;
  // With no springs the range is empty, so this also covers springs that are off.
  if (!first || before(&joint, first) || !before(&joint, first + springs.size())) return Quaternion::Identity;
  return springs[static_cast<std::size_t>(&joint - first)].bend;
}

Matrix Animator::JointMatrix(const Model::Joint& joint) const {
  const JointPose pose = BlendedPose(joint);
  return Matrix::Compose(pose.at, springs.empty() ? pose.rotation : pose.rotation * BendOf(joint), pose.scale);
}

}  // namespace engine
