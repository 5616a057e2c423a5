#include "field/run/worldui/field_object_ui_following_text.h"

#include "engine/ui/text.h"

namespace field {

REGISTER_COMPONENT(FieldObjectUIFollowingText)

void FieldObjectUIFollowingText::Init(Ref<Node> followObject, std::string_view text) {
  textMesh->SetText(text);
  Follow(followObject);
}

void FieldObjectUIFollowingText::SetTransparency(float alpha) { textMesh->SetAlpha(alpha); }

}  // namespace field
