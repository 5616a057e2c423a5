/*
 * Computes eased values by hand from a time, a duration and two end values. GetEasingValue settles
 * the edges, Progress derives the out and in-out forms by mirroring, and InCurve supplies the one
 * basic curve of each family.
 */
#include "ui/toolkit/transitions/easing.h"

#include "engine/math/scalar.h"
#include "engine/tween/ease.h"

namespace ui::Easing {
namespace {

using engine::Ease;

constexpr int CurvesPerFamily = 3;
constexpr float ElasticPeriod = 0.3f;
// The two halves of an in-out curve have half the time each, and are made livelier to match.
constexpr float InOutElasticPeriod = 0.45f;
constexpr float InOutOvershootFactor = 1.525f;

/// The "in" curve of a family, from 0 to 1.
float InCurve(EasingType family, float t, bool isHalf, float overshoot) {
  switch (family) {
    case EasingType::QuadIn: return Evaluate(Ease::InQuad, t);
    case EasingType::CubicIn: return Evaluate(Ease::InCubic, t);
    case EasingType::QuartIn: return Evaluate(Ease::InQuart, t);
    case EasingType::QuintIn: return Evaluate(Ease::InQuint, t);
    case EasingType::SineIn: return Evaluate(Ease::InSine, t);
    case EasingType::ExpIn: return Evaluate(Ease::InExpo, t);
    case EasingType::CircIn: return Evaluate(Ease::InCirc, t);
    case EasingType::BounceIn: return Evaluate(Ease::InBounce, t);
    case EasingType::ElasticIn:
      // The formula gives about 0.001 in size at 0 rather than 0, so the start is set by hand.
      if (t <= 0) return 0;
      return std::exp2(10 * (t - 1)) *
             std::cos((t - 1) * 2 * engine::Pi / (isHalf ? InOutElasticPeriod : ElasticPeriod));
    default: {
      // The Back family. With an overshoot of 1.7, t = 0.5 gives 0.25 * (2.7 * 0.5 - 1.7) =
      // -0.0875, a dip below the start.
      const float s = isHalf ? overshoot * InOutOvershootFactor : overshoot;
      return t * t * ((s + 1) * t - s);
    }
  }
}

float Progress(EasingType type, float t, float overshoot) {
  if (type == EasingType::Linear) return t;
  // Relies on the enum's order: Constant at 0, then In, Out and InOut for each family. CubicOut is
  // 5, so its variant is 1 and its family 4, CubicIn. A new family must keep this pattern.
  const int variant = (static_cast<int>(type) - 1) % CurvesPerFamily;
  const auto family = static_cast<EasingType>(static_cast<int>(type) - variant);
  const auto in = [=](float share) { return InCurve(family, share, variant == 2, overshoot); };
  if (variant == 0) return in(t);
  if (variant == 1) return 1 - in(1 - t);
  // For Quad, 0.25 gives in(0.5) / 2 = 0.125, and 0.75 gives the mirrored 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float GetEasingValue(EasingType type, float deltaTime, float duration, float start, float end, float overshoot) {
  if (deltaTime < 0) return start;
  if (deltaTime > duration) return end;
  if (type < EasingType::Constant || type > EasingType::Linear) return 0;
  // Also catches a duration of 0 at time 0, which would otherwise divide by zero below.
  if (type == EasingType::Constant || deltaTime == duration) return end;
  return deltaTime == 0 ? start : start + (end - start) * Progress(type, deltaTime / duration, overshoot);
}

}  // namespace ui::Easing
