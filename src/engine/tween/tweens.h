#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tween.h"

/// The kinds of tween. Each reads its start value when it starts, and runs on inactive nodes too.
namespace engine::Tweens {

/// Any value that can be added and scaled, through a getter and a setter. Give it a target if they capture one.
template <class T, class Get, class Set>
Tween To(Get get, Set set, T end, float duration) {
  return Tween(duration, [=](bool isRelative) {
    const T from = get();
    const T to = isRelative ? from + end : end;
    return [=](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
  });
}

Tween Float(float from, float to, float duration, Action<float> show);
/// Rounds to the nearest whole number.
Tween Int(std::int64_t from, std::int64_t to, float duration, Action<std::int64_t> show);
Tween DelayedCall(float seconds, Action<> callback);

Tween LocalMove(Node& node, Vector3 end, float duration);
Tween LocalMoveX(Node& node, float end, float duration);
Tween AnchoredMove(RectTransform& rect, Vector2 end, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween Scale(Node& node, Vector3 end, float duration);
Tween Scale(Node& node, float end, float duration);
/// Takes the shortest way to those Euler angles; made relative, it turns by them, also past a whole turn.
Tween LocalRotate(Node& node, Vector3 degrees, float duration);

/// Moves to a world point in `jumps` arcs of that height.
Tween Jump(Node& node, Vector3 end, float height, int jumps, float duration);

/// Swings out by `punch` and settles back, `vibrato` times a second. `elasticity` (0 to 1) is how far it swings the
/// other way.
Tween PunchScale(Node& node, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jitters in the local xy plane, `vibrato` times a second. Each jolt goes against the last, give or take
/// `randomness` degrees.
Tween ShakePosition(Node& node, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

/// For whatever has `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color end, float duration) {
  return To([&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, end, duration)
      .SetTarget(target);
}

/// For whatever has `Alpha` and `SetAlpha`: images, texts, canvas groups.
template <class Target>
Tween Fade(Target& target, float end, float duration) {
  return To([&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, end, duration)
      .SetTarget(target);
}

}  // namespace engine::Tweens
