/*
 * Turns physics contacts into the enter and exit callbacks of a character. `enteredCollision`
 * counts the contacts for each collider, so several overlapping contacts with one collider are
 * reported as a single enter and a single exit. `DetectCollisionsAlreadyInRange` instead queries
 * physics for what overlaps now and calls the enter callback directly, without touching those
 * counts.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "field/combat/characters/field_character.h"

namespace field {
namespace {

std::vector<Ref<Collider>> FindOverlaps(const Ref<Collider>& collider) {
  const Node& node = collider->GetNode();
  // Only the x scale is read, so the node is taken to be scaled evenly on its axes.
  const float scale = node.WorldScale().x;
  if (const auto capsule = collider.As<CapsuleCollider>()) {
    // The capsule stands on the node's position. With height 2, radius 0.5 and scale 1, the sphere
    // centres lie 1.5 and 0.5 above it, and the shape spans 0 to 2.
    const float radius = scale * capsule->Radius();
    return Physics::OverlapCapsule(node.Position() + Vector3::Up * (scale * capsule->Height() - radius),
                                   node.Position() + Vector3::Up * radius, radius);
  }
  const Vector3 center = node.TransformPoint(collider->Center());
  if (const auto box = collider.As<BoxCollider>()) {
    // The query takes half extents, hence the division by 2.
    return Physics::OverlapBox(center, box->Size() * scale / 2, node.Rotation());
  }
  if (const auto sphere = collider.As<SphereCollider>())
    return Physics::OverlapSphere(center, scale * sphere->Radius());
  // Other collider shapes yield no overlaps.
  return {};
}

}  // namespace

void FieldCharacter::OnAgentCollision() { collision->SetEnabled(true); }

void FieldCharacter::OffAgentCollision() { collision->SetEnabled(false); }

// Gives the radius in world units. The collider must be a capsule, as the cast is not checked.
float FieldCharacter::GetAgentCollisionSize() const {
  return collision.As<CapsuleCollider>()->Radius() * GetNode().WorldScale().x;
}

void FieldCharacter::RegisterCallbacks(TriggerFunc enter, TriggerFunc exit) {
  onTriggerEnterCallback = std::move(enter);
  onTriggerExitCallback = std::move(exit);
}

// The enter callback must be registered first, because it is called here without a check.
void FieldCharacter::DetectCollisionsAlreadyInRange() {
  const auto overlaps = FindOverlaps(collision);
  for (auto other = overlaps.rbegin(); other != overlaps.rend(); ++other) {
    if (*other) onTriggerEnterCallback(*other);
  }
}

void FieldCharacter::OnTriggerEnter(Ref<Collider> other) {
  if (!other || !onTriggerEnterCallback) return;
  if (const auto contact = std::ranges::find(enteredCollision, other, &Contact::collider);
      contact != enteredCollision.end()) {
    ++contact->count;
    return;
  }
  enteredCollision.push_back({other, 1});
  onTriggerEnterCallback(other);
}

void FieldCharacter::OnTriggerExit(Ref<Collider> other) {
  if (!other || !onTriggerExitCallback) return;
  const auto contact = std::ranges::find(enteredCollision, other, &Contact::collider);
  // An exit without a recorded enter is ignored. After two enters, the first exit only lowers the
  // count to 1 and the second goes on to the callback.
  if (contact == enteredCollision.end() || --contact->count > 0) return;
  // Erased before the callback runs, so a nested trigger call sees the contact as ended and cannot
  // invalidate the iterator.
  enteredCollision.erase(contact);
  onTriggerExitCallback(other);
}

}  // namespace field
