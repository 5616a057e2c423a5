/*
 * Builds the flat mesh that marks an attack area on the ground. The two Setting methods turn a
 * rectangle or a sector into a row of rim points, and BuildFan joins these to the centre as
 * triangles coloured by side. Until WhenCreated has fetched the renderer, building, showing and
 * hiding do nothing.
 */
#include "field/combat/areas/field_attack_area_object.h"

#include "engine/render/renderer.h"

namespace field {
namespace {

constexpr Color OutsideEnemyColor{0.862f, 0.156f, 0.156f, 0.392f};
// Far less opaque than the outside colour, so the area fades towards its centre.
constexpr Color InsideEnemyColor{0.862f, 0.156f, 0.156f, 0.059f};
constexpr Color OutsideAllyColor{0.44f, 0.61f, 0.95f, 0.392f};
constexpr Color InsideAllyColor{0.44f, 0.61f, 0.95f, 0.059f};

constexpr float DegreesPerTriangle = 1.5f;
// Three triangles' worth: a narrower sector is still drawn this wide, so that it stays visible.
constexpr float MinDegrees = 4.5f;
constexpr float MaxDegrees = 360;
/// A whole number of degrees comes back from radians a hair short, which must not cost a triangle.
constexpr float DegreeTolerance = 1e-3f;

// The template's texture runs from the centre on its left to the rim on its right.
constexpr Vector2 CenterUv{0, 0.5f};
constexpr Vector2 RimUv{1, 0.5f};

}  // namespace

void FieldAttackAreaObject::WhenCreated() { innerRenderer = GetNode().GetOrAddComponent<MeshRenderer>(); }

void FieldAttackAreaObject::SettingRect(float halfZ, float halfX, bool isEnemyArea) {
  halfLength = halfZ;
  halfWidth = halfX;
  isEnemyAttackArea = isEnemyArea;
  // The first corner is repeated at the end to close the outline: five points make four triangles.
  // The sizes are half extents, so 2 and 1 span 4 along z and 2 along x.
  const Vector3 rim[] = {
      {-halfX, 0, halfZ}, {halfX, 0, halfZ}, {halfX, 0, -halfZ}, {-halfX, 0, -halfZ}, {-halfX, 0, halfZ}};
  BuildFan(rim);
}

void FieldAttackAreaObject::SettingCircle(float ang, float rad, bool isEnemyArea) {
  angle = ang;
  radius = rad;
  isEnemyAttackArea = isEnemyArea;

  const float opening = std::clamp(ang, MinDegrees, MaxDegrees);
  // An opening of 90 gives 60 triangles and so 61 rim points; without the tolerance, 89.9999 would
  // be cut to 59.
  const auto triangles = static_cast<std::size_t>((opening + DegreeTolerance) / DegreesPerTriangle);
  std::vector<Vector3> rim(triangles + 1);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    // Runs from minus half the opening, so the sector is centred on +z: 90 degrees start at -45.
    const float radians = (-opening / 2 + DegreesPerTriangle * static_cast<float>(i)) * DegreesToRadians;
    rim[i] = {std::sin(radians) * rad, 0, std::cos(radians) * rad};
  }
  BuildFan(rim);
}

// Reads `isEnemyAttackArea`, so callers set it first. The rim must not be empty, or the unsigned
// size minus one would wrap round.
void FieldAttackAreaObject::BuildFan(std::span<const Vector3> rim) {
  if (!innerRenderer) return;
  const PackedColor inside = isEnemyAttackArea ? InsideEnemyColor : InsideAllyColor;
  const PackedColor outside = isEnemyAttackArea ? OutsideEnemyColor : OutsideAllyColor;
  std::vector<MeshVertex> vertices;
  vertices.reserve(3 * (rim.size() - 1));
  for (std::size_t i = 1; i < rim.size(); ++i) {
    // Vertices are not shared: each triangle brings its own three, the centre first.
    vertices.push_back({.position = Vector3::Zero, .color = inside, .uv = CenterUv});
    vertices.push_back({.position = rim[i - 1], .color = outside, .uv = RimUv});
    vertices.push_back({.position = rim[i], .color = outside, .uv = RimUv});
  }
  innerRenderer->mesh = std::make_shared<Mesh>(std::move(vertices));
}

void FieldAttackAreaObject::Appear() {
  // Only the renderer is switched, so the mesh survives being hidden.
  if (innerRenderer) innerRenderer->SetEnabled(true);
}

void FieldAttackAreaObject::Disappear() {
  if (innerRenderer) innerRenderer->SetEnabled(false);
}

}  // namespace field
