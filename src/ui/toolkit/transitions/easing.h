#pragma once

namespace ui {

// clang-format off
enum class EasingType {
  Constant,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut,
  QuintIn, QuintOut, QuintInOut,
  SineIn, SineOut, SineInOut,
  ExpIn, ExpOut, ExpInOut,
  CircIn, CircOut, CircInOut,
  ElasticIn, ElasticOut, ElasticInOut,
  BackIn, BackOut, BackInOut,
  BounceIn, BounceOut, BounceInOut,
  Linear,
};
// clang-format on

/// The curves of whatever is moved by hand each frame rather than by a tween.
namespace Easing {

inline constexpr float DefaultOvershoot = 1.7f;

/// `start` before the time 0, `end` after `duration`, and 0 for an unknown type. The overshoot is the Back curves'.
float GetEasingValue(EasingType type, float deltaTime, float duration, float start, float end,
                     float overshoot = DefaultOvershoot);

// Each curve by its name: `Easing::QuadOut(time, totalTime, min, max)`.
template <EasingType Type>
inline constexpr auto Curve = [](float time, float totalTime, float min, float max, float s = DefaultOvershoot) {
  return GetEasingValue(Type, time, totalTime, min, max, s);
};
inline constexpr auto Linear = Curve<EasingType::Linear>;

#define EASING_FAMILY(Name)                                       \
  inline constexpr auto Name##In = Curve<EasingType::Name##In>;   \
  inline constexpr auto Name##Out = Curve<EasingType::Name##Out>; \
  inline constexpr auto Name##InOut = Curve<EasingType::Name##InOut>;
// clang-format off
EASING_FAMILY(Quad) EASING_FAMILY(Cubic) EASING_FAMILY(Quart) EASING_FAMILY(Quint) EASING_FAMILY(Sine)
EASING_FAMILY(Exp) EASING_FAMILY(Circ) EASING_FAMILY(Elastic) EASING_FAMILY(Back) EASING_FAMILY(Bounce)
// clang-format on
#undef EASING_FAMILY

}  // namespace Easing
}  // namespace ui
