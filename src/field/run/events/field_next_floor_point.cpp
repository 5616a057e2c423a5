/*
 * Fills in the text above a gate, with one localized wording for an open gate and another for a
 * locked one.
 */
#include "field/run/events/field_next_floor_point.h"

#include "data/master/ids/portal_text_ids.h"
#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"

namespace field {

REGISTER_COMPONENT(FieldNextFloorPoint)

void FieldNextFloorPoint::SetCanSkipFloorText(int num) { ShowFloorNumber(TextId::AllowSkipText, num); }

void FieldNextFloorPoint::SetCannotSkipFloorText(int num) { ShowFloorNumber(TextId::DenySkipText, num); }

void FieldNextFloorPoint::ShowFloorNumber(int textId, int num) {
  // The floor number goes in as the text's one argument.
  skipFloorNumText->SetText(MasterLoader::GetLocalizedText(textId, {std::to_string(num)}));
}

}  // namespace field
