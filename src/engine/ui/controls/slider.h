#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// A value along a track from left to right. Without hit targets below it, it is a bar that only shows the value.
class Slider : public Selectable, public DragHandler {
 public:
  Event<float> onValueChanged;

  float Value() const { return value; }
  /// Clamps, rounds when it takes whole numbers, and notifies of a change.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool WaitsForThreshold() const override { return false; }

 protected:
  void WhenCreated() override { ShowValue(); }

 private:
  void ShowValue();

  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  /// Each moves within its parent. A fill that is a filled image gets the amount instead.
  OptionalRef<RectTransform> fill, handle;
  FIELDS_WITH(Selectable, minValue, maxValue, value, wholeNumbers, fill, handle)
};

}  // namespace engine
