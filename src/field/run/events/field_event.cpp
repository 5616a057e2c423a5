/*
 * Collects the level's event markers by tag and kind, and prepares each marker's delay when it is
 * created.
 */
#include "field/run/events/field_event.h"

#include "engine/scene/world.h"

namespace field {

std::vector<Ref<FieldEvent>> FieldEvent::FindAll(FieldEventType findType) {
  std::vector<Ref<FieldEvent>> found;
  const auto markers = World::FindAllWithTag(Tag);
  for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker) {
    for (const auto& event : (*marker)->GetComponents<FieldEvent>()) {
      if (findType == FieldEventType::None || event->GetEventType() == findType) found.push_back(event);
    }
  }
  return found;
}

void FieldEvent::WhenCreated() {
  // `remainDelay` starts at 0, which counts as over, so the configured delay must be copied in
  // first.
  ResetDelayTime();
  OnAwake();
}

}  // namespace field
