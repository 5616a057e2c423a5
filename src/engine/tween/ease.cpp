/*
 * Turns a share of time into eased progress. Evaluate answers linear easing and both ends itself.
 * For the rest it picks one "in" curve per family and flips it for the "out" and "in-out" forms.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float OutBounce(float t) {
  // As 7.5625 is 2.75 squared, the arcs meet at 1: at t = 1 / 2.75 the second gives 0.25 + 0.75.
  const auto arc = [t](float peakAt, float peak) { return 7.5625f * (t - peakAt) * (t - peakAt) + peak; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f / 2.75f, 0.9375f) : arc(2.625f / 2.75f, 0.984375f);
}

/// The "in" curve of each family, in the order of `Ease`. The other two are mirrored from it.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / ElasticPeriod); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float share) {
  // The exponential curve gives about 0.001 at 0, so the ends never reach the curves.
  if (ease == Ease::Linear || share <= 0 || share >= 1) return Clamp01(share);
  // OutCubic is 8, so index is 7: family 2 is cubic and remainder 1 is "out".
  const int index = static_cast<int>(ease) - 1;
  const auto in = InCurves[index / 3];
  switch (index % 3) {
    case 0: return in(share);
    case 1: return 1 - in(1 - share);
    default: return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
  }
}

}  // namespace engine
