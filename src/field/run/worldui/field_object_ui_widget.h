#pragma once

#include <cstdint>
#include <functional>

#include "frame/vocabulary.h"

namespace field {

/// Something on the in-world canvas that stands over a point of the field.
class FieldObjectUIWidget : public Component {
 public:
  /// From a point of the field to the canvas's camera.
  using ConvertPositionFunc = std::function<Vector3(Vector3)>;

  void RegisterConvertPositionFunction(ConvertPositionFunc func) { convertPositionFunc = std::move(func); }
  /// Told when what it covers may have changed between the container's steps.
  void RegisterChangeFunction(std::function<void()> func) { onChanged = std::move(func); }
  virtual void OnUpdate(float delta) = 0;
  virtual void SetTransparency(float alpha) = 0;

  /// Its entry among the places that the container keeps, and its order there, or none.
  std::uint32_t place = ~std::uint32_t{0};
  std::uint64_t placeOrder = 0;
  /// Whether the container raised it over another in the last frame.
  bool wasRaised = false;

 protected:
  void Changed() const {
    if (onChanged) onChanged();
  }

  ConvertPositionFunc convertPositionFunc;

 private:
  std::function<void()> onChanged;
};

/// A widget that keeps up with a node, and can fade out.
class FieldObjectUIFollower : public FieldObjectUIWidget {
 public:
  void OnUpdate(float delta) override;
  void Fadeout(Action<> onFinished);

 protected:
  explicit FieldObjectUIFollower(float fadeoutDuration) : fadeoutDuration(fadeoutDuration) {}

  /// Stands over that node at once, opaque and with no fade running.
  void Follow(Ref<Node> followObject);
  virtual void PlaceOver(Vector3 worldPos) = 0;

 private:
  void KeepUp();

  float fadeoutDuration;
  Ref<Node> followSceneObject;
  float fadeoutRemainTime = 0;
  Action<> onFadeoutFinishedFunc;
};

}  // namespace field
