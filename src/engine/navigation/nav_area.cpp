/*
 * Works out the world rectangle of an area from its node, and tells the surface above it when a
 * door is switched on or off.
 */
#include "engine/navigation/nav_area.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(NavArea)

bool NavArea::Footprint::Contains(Vector3 point, float margin) const {
  // Height is dropped, so a point at any level above or below the rectangle counts.
  const Vector3 offset = (point - center).WithY(0);
  return std::abs(Dot(offset, right)) <= halfSize.x + margin && std::abs(Dot(offset, forward)) <= halfSize.y + margin;
}

NavArea::Footprint NavArea::GetFootprint() const {
  const Node& node = GetNode();
  const auto box = GetComponent<BoxCollider>();
  if (!size && !box) throw std::runtime_error(node.Path() + ": a NavArea needs a size or a BoxCollider");
  // A size of its own wins over the box. Size (4, 2) at world scale (2, 1, 3) spans (8, 6), so the
  // half sizes are 4 and 3.
  const Vector2 span = (size ? *size : box->Size().XZ()) * node.WorldScale().XZ();
  return {.kind = kind,
          .center = node.TransformPoint(size ? Vector3::Zero : box->Center()),
          .right = node.Right(),
          .forward = node.Forward(),
          .halfSize = {std::abs(span.x) / 2, std::abs(span.y) / 2}};
}

void NavArea::NoteSwitch() const {
  const auto surface = GetComponentInParent<NavMeshSurface>();
  if (surface && kind == NavAreaKind::Door) surface->NoteDoorChange();
}

}  // namespace engine
