#include "field/run/field_tutorial_sign.h"

#include "data/rules/run/local_logic_field.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "field/run/field_manager.h"
#include "frame/localize/localize_text_id.h"

namespace field {

REGISTER_COMPONENT(FieldTutorialSign)

void FieldTutorialSign::EachFrame() {
  if (hasMovedOn || !hint) return;
  const auto run = World::FindComponent<FieldManager>();
  if (!run || !run->LocalLogicFieldInfoData()->IsCampEventCompleted()) return;
  hasMovedOn = true;
  hint->SetTextId(afterCampTextId);
}

}  // namespace field
