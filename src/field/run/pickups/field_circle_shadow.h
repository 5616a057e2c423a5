#pragma once

#include "frame/vocabulary.h"

namespace field {

/// The round shadow that stays on the floor below something in the air. It is a child of that thing, and goes with it.
class FieldCircleShadow final : public Component {
 public:
  static constexpr const char* CircleShadowResourcePath = "Prefab/Common/CircleShadow";
  static constexpr float CircleShadowHeight = 0.12f;

  /// Puts it right below its owner, and sets its size when the owner is on the floor.
  void InitSync(Node& owner, float defaultShadowScale);
  void OnUpdate(float localScale);

 private:
  Ref<Node> shadowObject;
  FIELDS(shadowObject)
};

}  // namespace field
