#pragma once

#include <string_view>

#include "field/run/worldui/field_object_ui_widget.h"

namespace engine {
class Text;
}

namespace field {

/// The name over a dropped item. Pooled by the in-world container.
class FieldObjectUIFollowingText final : public FieldObjectUIFollower {
 public:
  static constexpr float FadeoutDuration = 0.3f;

  FieldObjectUIFollowingText() : FieldObjectUIFollower(FadeoutDuration) {}

  void Init(Ref<Node> followObject, std::string_view text);
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void SetTransparency(float alpha) override;

 private:
  void PlaceOver(Vector3 worldPos) override { GetNode().SetPosition(convertPositionFunc(worldPos)); }

  Ref<Text> textMesh;
  FIELDS(textMesh)
};

}  // namespace field
