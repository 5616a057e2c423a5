/*
 * Makes ready-made tweens for nodes, rectangles and plain numbers. Simple properties pass a getter
 * and a setter to To, through Property or Axis. Rotations, jumps and wobbles supply their own
 * begin function instead: it reads the start value when the tween is first shown and returns the
 * function that writes each later step. Punches and shakes only prepare a list of offsets, which
 * Wobble then plays. Tweens that move an object take it as their target, which ties their life to
 * it.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"

namespace engine::Tweens {
namespace {

// The closures below may point at their target, because a tween is never shown once its target is gone.

template <class Owner, class T>
Tween Property(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), T end, float duration) {
  return To([&owner, get] { return (owner.*get)(); }, [&owner, set](T value) { (owner.*set)(value); }, end, duration)
      .SetTarget(owner);
}

template <class Owner, class T>
Tween Axis(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(T), float T::*axis, float end, float duration) {
  // The whole value is read again at each step, so changes that others make to the other axes
  // meanwhile are kept.
  const auto setAxis = [=, &owner](float value) {
    T whole = (owner.*get)();
    whole.*axis = value;
    (owner.*set)(whole);
  };
  return To([=, &owner] { return (owner.*get)().*axis; }, setAxis, end, duration).SetTarget(owner);
}

using NodeGetter = Vector3 (Node::*)() const;
using NodeSetter = void (Node::*)(Vector3);

/// Goes through offsets from the start value and back to it.
Tween Wobble(Node& node, NodeGetter get, NodeSetter set, std::vector<Vector3> offsets, float duration) {
  // Zero at both ends makes the movement leave from rest and return to it. It also ensures two
  // offsets, so there is at least one leg.
  offsets.insert(offsets.begin(), Vector3::Zero);
  offsets.push_back(Vector3::Zero);
  const auto begin = [=, &node](bool) {
    // The rest value is read once and each offset is added to it, so the steps do not add up to a
    // drift.
    return [=, &node, rest = (node.*get)()](float progress) {
      // Later swings are slower: the k-th takes k shares of the time.
      const auto legs = static_cast<float>(offsets.size() - 1);
      // Solves k(k + 1) = progress * legs * (legs + 1) for k. With 3 legs, progress 0.5 gives
      // (sqrt(25) - 1) / 2 = 2: the first two legs take 1 + 2 of the 6 shares.
      const float along = (std::sqrt(1 + 4 * Clamp01(progress) * legs * (legs + 1)) - 1) / 2;
      // At the end `along` equals the number of legs, one past the last leg, so the cap keeps leg
      // + 1 inside the list.
      const auto leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
      const float share = progress >= 1 ? 1 : Evaluate(Ease::OutQuad, along - static_cast<float>(leg));
      (node.*set)(rest + Lerp(offsets[leg], offsets[leg + 1], share));
    };
  };
  // The legs already have their own pace, and the default ease would bend it a second time.
  return Tween(duration, begin).SetEase(Ease::Linear).SetTarget(node);
}

int SwingCount(float duration, int vibrato) {
  // At least 2, because the callers make one offset fewer than this and need one to move at all. A
  // vibrato of 10 over 0.25 seconds gives 2.
  return std::max(static_cast<int>(static_cast<float>(vibrato) * duration), 2);
}

float Decay(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

std::vector<Vector3> PunchOffsets(Vector3 punch, int swings, float elasticity) {
  std::vector<Vector3> offsets;
  // Five swings with elasticity 0.5 scale the punch by 1, -0.4, 0.6 and -0.2. With elasticity 0
  // every second swing only returns to rest.
  for (int i = 0; i < swings - 1; ++i) offsets.push_back(punch * (Decay(i, swings) * (i % 2 ? -elasticity : 1)));
  return offsets;
}

}  // namespace

Tween Float(float from, float to, float duration, Action<float> show) {
  return To([from] { return from; }, std::move(show), to, duration);
}

Tween Int(std::int64_t from, std::int64_t to, float duration, Action<std::int64_t> show) {
  // The value travels as a double, because a float cannot hold every whole number above 16777216.
  const auto showRounded = [show](double value) { show(std::llround(value)); };
  return To([from] { return static_cast<double>(from); }, showRounded, static_cast<double>(to), duration);
}

Tween DelayedCall(float seconds, Action<> callback) {
  // An empty sequence serves as the timer. It has no target, so the callback comes unless the
  // returned handle is killed, paused or given one.
  return Sequence::Create().AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween LocalMove(Node& node, Vector3 end, float duration) {
  return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, end, duration);
}

Tween LocalMoveX(Node& node, float end, float duration) {
  return Axis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vector3::x, end, duration);
}

Tween AnchoredMove(RectTransform& rect, Vector2 end, float duration) {
  return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

Tween SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

Tween Scale(Node& node, Vector3 end, float duration) {
  return Property(node, &Node::LocalScale, &Node::SetLocalScale, end, duration);
}

Tween Scale(Node& node, float end, float duration) { return Scale(node, Vector3::One * end, duration); }

Tween LocalRotate(Node& node, Vector3 degrees, float duration) {
  const auto begin = [&node, degrees](bool isRelative) {
    const Vector3 from = node.LocalRotation().EulerAngles();
    // Pure turns about x or y have other angles that say the same; starting from those would tumble.
    const Vector3 twin{180 - from.x, from.y + 180, from.z + 180};
    const auto turnFrom = [degrees](Vector3 angles) {
      return Vector3{DeltaAngle(angles.x, degrees.x), DeltaAngle(angles.y, degrees.y), DeltaAngle(angles.z, degrees.z)};
    };
    const Vector3 start = !isRelative && turnFrom(twin).SqrLength() < turnFrom(from).SqrLength() ? twin : from;
    // A relative turn is used as given, so 360 degrees make a full circle, while an absolute one
    // goes the short way about each axis.
    const Vector3 turn = isRelative ? degrees : turnFrom(start);
    return [&node, start, turn](float progress) { node.SetLocalRotation(Quaternion::Euler(start + turn * progress)); };
  };
  return Tween(duration, begin).SetTarget(node);
}

Tween Jump(Node& node, Vector3 end, float height, int jumps, float duration) {
  const auto begin = [=, &node](bool isRelative) {
    const Vector3 from = node.Position();
    const Vector3 to = isRelative ? from + end : end;
    return [=, &node](float progress) {
      // Two jumps at progress 0.25 give 0.5 in the arc, and 4 * 0.5 * 0.5 makes the full height.
      // At progress 1 the arc wraps to 0, so the node lands exactly on its goal.
      const float inArc = Repeat(progress * static_cast<float>(std::max(jumps, 1)), 1);
      node.SetPosition(LerpUnclamped(from, to, progress) + Vector3::Up * (4 * height * inArc * (1 - inArc)));
    };
  };
  return Tween(duration, begin).SetEase(Ease::Linear).SetTarget(node);
}

Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato, float elasticity) {
  const auto offsets = PunchOffsets(punch, SwingCount(duration, vibrato), elasticity);
  return Wobble(node, &Node::LocalScale, &Node::SetLocalScale, offsets, duration);
}

Tween ShakePosition(Node& node, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  const int jolts = SwingCount(duration, vibrato);
  std::vector<Vector3> offsets;
  float heading = CosmeticRandom::Range(0.0f, 360.0f);
  for (int i = 0; i < jolts - 1; ++i) {
    // Turning the right vector about z keeps the jolts in the x-y plane.
    offsets.push_back(Quaternion::Euler(0, 0, heading) * Vector3::Right * (strength * (fadeOut ? Decay(i, jolts) : 1)));
    // Each jolt goes roughly opposite to the last, off by up to `randomness` degrees; with 0 they
    // all lie on one line.
    heading += 180 + CosmeticRandom::Range(-randomness, randomness);
  }
  return Wobble(node, &Node::LocalPosition, &Node::SetLocalPosition, offsets, duration);
}

}  // namespace engine::Tweens
