/*
 * Moves nodes by a clip, as offsets from rest poses that it remembers. Play looks up the targets
 * once, and AfterFrame then advances the time and applies the sampled pose. Stop rewinds the time
 * but leaves the nodes where they are.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer)

void ClipPlayer::WhenEnabled() {
  if (!playOnEnable) return;
  Rewind();
  Play();
}

void ClipPlayer::Play() {
  if (!clip) return;
  // Rest poses are captured only once; taking them again after playing would add the clip's
  // offsets on top of themselves.
  if (targets.empty()) FindTargets();
  // A paused clip still counts as playing, so it resumes without a rewind.
  if (!isPlaying) Rewind();
  isPlaying = true;
  isPaused = false;
}

void ClipPlayer::Stop() {
  isPlaying = false;
  isPaused = false;
  Rewind();
}

void ClipPlayer::FindTargets() {
  for (const std::string& name : clip->Targets()) {
    const Ref<Node> node = name == "Self" ? GetNode() : GetNode().FindDescendant(name);
    if (!node) throw std::runtime_error("the clip moves a node that is not there: " + name);
    Pose rest{node->LocalPosition(), node->LocalRotation().EulerAngles(), node->LocalScale()};
    if (const auto rect = node->GetRect()) rest.at = {rect->AnchoredPosition().x, rect->AnchoredPosition().y, 0};
    targets.push_back({name, node, rest});
  }
}

void ClipPlayer::AfterFrame() {
  if (!isPlaying || isPaused) return;
  normalizedTime += Time::Delta() * speed / clip->Length();
  // The last pose is still applied below, and Sample clamps the overshoot to the clip's end.
  if (normalizedTime >= 1 && !clip->IsLoop()) isPlaying = false;
  Apply();
}

void ClipPlayer::Apply() const {
  for (const auto& [name, node, rest] : targets) {
    if (!node) continue;
    const Pose pose = rest.MovedBy(clip->Sample(name, normalizedTime));
    const auto rect = node->GetRect();
    rect ? rect->SetAnchoredPosition(pose.at.XY()) : node->SetLocalPosition(pose.at);
    node->SetLocalRotation(Quaternion::Euler(pose.turn));
    node->SetLocalScale(pose.scale);
    if (const auto group = node->GetComponent<CanvasGroup>()) group->SetAlpha(pose.alpha);
  }
}

}  // namespace engine
