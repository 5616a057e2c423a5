/*
 * Clones the inactive template and sends the children of the copy outwards in a ring while they
 * fade, both within the same time.
 */
#include "home/refine/spark_burst.h"

#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace home {

REGISTER_COMPONENT(SparkBurst)

Ref<Node> SparkBurst::Launch(Ref<Node> parent, const Node& place) {
  const Ref<Node> copy = Clone(GetNode(), parent);
  copy->SetActive(true);
  copy->SetPosition(place.Position());
  for (int index = 0; const Ref<Node> spark : copy->Children()) {
    // Spreads the children evenly over a full turn. With four children and a radius of 90, index 0
    // ends at (0, 90) and index 1 at (90, 0).
    const float angle = 2 * Pi * static_cast<float>(index++) / static_cast<float>(copy->ChildCount());
    const Vector2 end = Vector2{std::sin(angle), std::cos(angle)} * radius;
    Tweens::AnchoredMove(*spark->GetRect(), end, FlightSeconds).SetEase(Ease::OutCubic);
    Tweens::Fade(*spark->GetComponent<Image>(), 0, FlightSeconds).SetEase(Ease::InQuad);
  }
  return copy;
}

}  // namespace home
