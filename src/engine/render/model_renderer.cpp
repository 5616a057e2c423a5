/*
 * Draws models section by section, places nodes on their joints, and joins still models into one.
 * `EnqueueSeen` poses the joints for a pass and adds a part for each section to be drawn; `Draw`,
 * `Describe` and `AreaOf` then read the matrices it left in `worldJoints`, so it has to run first.
 * A part's number is the index of both its section and its material.
 */
#include "engine/render/model_renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/shading.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

/// Below this many pixels to the unit, nobody can tell the coarse meshes from the fine ones, and below the second the
/// far ones from the coarse: the field's camera shows a fight at 40 to 60.
constexpr float FinePixelsPerUnit = 90, FarPixelsPerUnit = 64;
/// How far beyond its resting bounds a clip may take a model.
constexpr float ReachOfMotion = 1.5f;

/// Slants what stands at `foot` so that a steeper camera sees it as from `LeanPitch`. Heights stay as they are.
Matrix LeanFrom(const DrawPass& pass, Vector3 foot) {
  constexpr float LeanPitch = 42 * DegreesToRadians;
  // Horizontal, pointing from the viewer into the scene.
  const Vector3 away = Cross(pass.right, Vector3::Up).Normalized();
  const Vector3 sight = pass.camera.orthographic ? pass.forward : foot - pass.eye;
  const float pitch = std::atan2(-sight.y, Dot(sight, away));
  // The second test looks at the camera itself: one that looks out at a shallow angle leans
  // nothing, even a model close beneath it.
  if (pitch <= LeanPitch || pass.forward.y > -std::sin(LeanPitch)) return {};

  // Both factors solve for the height on the screen. At a pitch of 60 degrees `slant` is (0.743 -
  // 0.5) / 0.866 = 0.28, so a point one unit up moves 0.28 away. It then shows 0.28 * 0.866 + 0.5
  // = 0.743 high, the cosine of 42 degrees.
  const float squeeze = std::sin(LeanPitch) / std::sin(pitch) - 1;
  const float slant = (std::cos(LeanPitch) - std::cos(pitch)) / std::sin(pitch);
  const Vector3 gain = away * squeeze + Vector3::Up * slant;
  Matrix lean;
  // The fourth shift cancels the others at `foot`, which therefore stays in place.
  const float shifts[] = {gain.x, gain.y, gain.z, -Dot(gain, foot)};
  for (int column = 0; column < 4; ++column) {
    // Only the x and z rows change, which keeps the heights.
    lean.m[column * 4] += away.x * shifts[column];
    lean.m[column * 4 + 2] += away.z * shifts[column];
  }
  return lean;
}

/// A mesh being joined from others.
struct MeshJoiner {
  void Add(const Mesh& mesh, const Matrix& toBatch, const std::vector<Matrix>& joints, Color tint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : mesh.Vertices()) {
      // The pose is baked into the vertex, which then belongs to joint 0, the only one a batch
      // has.
      const Matrix& joint = joints.at(std::exchange(vertex.joint, 0));
      vertex.position = toBatch.TransformPoint(joint.TransformPoint(vertex.position));
      vertex.normal = toBatch.TransformVector(joint.TransformVector(vertex.normal));
      if (tint != Color::White) vertex.color = vertex.color.Unpacked() * tint;
      vertices.push_back(vertex);
    }
    // Indices move past the vertices already joined: after 100 of them, index 2 becomes 102.
    for (const std::uint32_t index : mesh.Indices()) indices.push_back(first + index);
  }

  std::shared_ptr<const Mesh> Take() { return std::make_shared<Mesh>(std::move(vertices), std::move(indices)); }

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace

REGISTER_COMPONENT(ModelRenderer)
REGISTER_COMPONENT(JointFollower)
REGISTER_COMPONENT(StaticBatch)

void ModelRenderer::SetModel(std::shared_ptr<const Model> value) {
  model = std::move(value);
  materials.clear();
  if (!model) return;
  for (const Model::Section& section : model->sections) {
    // Each renderer gets materials of its own, so recolouring one leaves other users of the model
    // alone.
    materials.push_back(std::make_shared<Material>(MaterialOf(section.surface)));
    materials.back()->color = tint;
  }
}

const std::vector<Matrix>& ModelRenderer::JointMatrices() const {
  // The buffer is refilled on every call, which overwrites what an earlier returned reference
  // shows.
  joints.clear();
  if (!model) return joints;
  const auto animator = GetComponent<Animator>();
  for (const Model::Joint& joint : model->joints) {
    const Matrix local = animator ? animator->JointMatrix(joint) : joint.rest.ToMatrix();
    // Works in one pass because parents come first. The root's own `parent` is not read.
    joints.push_back(joints.empty() ? local : joints.at(joint.parent) * local);
  }
  return joints;
}

void ModelRenderer::EnqueueSeen(DrawPass& pass) {
  const Matrix& toWorld = GetNode().LocalToWorld();
  if (!model || !pass.MaySee(toWorld.Translation(), model->radius * ReachOfMotion * toWorld.LargestScale())) return;
  worldJoints.clear();
  // The lean acts in world space, so it is applied after `toWorld`.
  const Matrix shown = model->leans ? LeanFrom(pass, toWorld.Translation()) * toWorld : toWorld;
  for (const Matrix& joint : JointMatrices()) worldJoints.push_back(shown * joint);

  for (std::size_t i = 0; i < model->sections.size(); ++i) {
    const auto& material = materials.at(i);
    // A section whose material is null is not drawn.
    if (!material || (!castsShadow && model->sections[i].surface == Surface::Shadow)) continue;
    pass.Add(*this, OrderFor(pass, material->blending, material->shading), static_cast<int>(i));
  }
}

const Mesh& ModelRenderer::MeshFor(const DrawPass& pass, int part) const {
  const Model::Section& section = model->sections[part];
  const Matrix& toWorld = GetNode().LocalToWorld();
  // Scale counts too: a model at double scale, where a unit covers 40 pixels, rates 80 and gets
  // the coarse mesh.
  const float pixelsPerUnit = pass.PixelsPerUnit(toWorld.Translation()) * toWorld.LargestScale();
  if (pixelsPerUnit > FinePixelsPerUnit) return *section.fine;
  return pixelsPerUnit > FarPixelsPerUnit ? *section.coarse : *section.far;
}

void ModelRenderer::Draw(const DrawPass& pass, int part) {
  DrawMesh(pass, MeshFor(pass, part), *materials[part], worldJoints);
}

bool ModelRenderer::Describe(const DrawPass&, int part, DrawRecord& record) const {
  const Model::Section& section = model->sections[part];
  // All three meshes go in, as the choice between them hangs on the pass, which is not consulted
  // here.
  record.Add(section.fine->Serial());
  record.Add(section.coarse->Serial());
  record.Add(section.far->Serial());
  materials[part]->Describe(record);
  record.Add(GetNode().LocalToWorld());
  for (const Matrix& joint : worldJoints) record.Add(joint);
  return true;
}

// Each joint carries its vertices as they stand, so the boxes that they move with hold the mesh in any pose.
std::optional<Rect> ModelRenderer::AreaOf(const DrawPass& pass, int part) const {
  const auto& boxes = MeshFor(pass, part).JointBoxes();
  std::optional<Rect> covered;
  for (std::size_t joint = 0; joint < boxes.size() && joint < worldJoints.size(); ++joint) {
    if (boxes[joint].isEmpty) continue;
    const Rect area = AreaOfBox(pass, worldJoints[joint], boxes[joint].low, boxes[joint].high);
    covered = covered ? covered->Union(area) : area;
  }
  // Vertices on a joint that the model lacks have no known place, so the whole target is claimed.
  if (boxes.size() > worldJoints.size()) return pass.WholeTarget();
  return covered.value_or(Rect{});
}

void JointFollower::Follow() {
  // The parent node must carry a `ModelRenderer` with a model set.
  const auto renderer = GetNode().Parent()->GetComponent<ModelRenderer>();
  const auto index = renderer->GetModel()->FindJoint(joint);
  if (!index) {
    SetEnabled(false);
    throw std::runtime_error("the model has no joint " + joint);
  }
  // Joint matrices are relative to the renderer's node, which is this node's parent, so they serve
  // as local values. The lean is not in them.
  const Matrix& placed = renderer->JointMatrices()[*index];
  GetNode().SetLocalPosition(placed.TransformPoint(offset));
  GetNode().SetLocalRotation(Quaternion::LookRotation(placed.Column(2), placed.Column(1)));
}

void StaticBatch::WhenStarted() {
  const Matrix fromWorld = GetNode().LocalToWorld().Inverse();
  const auto joined = std::make_shared<Model>(Model{.joints = {{}}});
  struct Joiners {
    MeshJoiner fine, coarse, far;
    /// While every model joined shares its coarse mesh as its far one, so does the batch.
    bool isFarCoarse = true;
  };
  std::map<Surface, Joiners> surfaces;

  for (const auto& renderer : GetComponentsInChildren<ModelRenderer>()) {
    const auto& model = renderer->GetModel();
    // A model with an animator keeps its own renderer, since joining would freeze its pose.
    if (!model || !renderer->IsEnabled() || renderer->GetComponent<Animator>()) continue;
    const Matrix toBatch = fromWorld * renderer->GetNode().LocalToWorld();
    const auto& joints = renderer->JointMatrices();
    for (std::size_t i = 0; i < model->sections.size(); ++i) {
      const Model::Section& section = model->sections[i];
      const Color tint = renderer->Materials().at(i)->color;
      Joiners& joiners = surfaces[section.surface];
      joiners.fine.Add(*section.fine, toBatch, joints, tint);
      // The first model with a far mesh of its own ends the sharing. `far` starts as a copy of the
      // coarse meshes joined so far, which stand in for the earlier models. This has to precede
      // the coarse `Add` below, or the present model would be in `far` twice.
      if (joiners.isFarCoarse && section.far != section.coarse) {
        joiners.isFarCoarse = false;
        joiners.far = joiners.coarse;
      }
      joiners.coarse.Add(*section.coarse, toBatch, joints, tint);
      if (!joiners.isFarCoarse) joiners.far.Add(*section.far, toBatch, joints, tint);
    }
    // The sphere is about the batch's origin: a model 3 away with radius 1 and scale 2 needs 5.
    joined->radius = std::max(joined->radius, toBatch.Translation().Length() + model->radius * toBatch.LargestScale());
    // Otherwise the model would be drawn both alone and in the batch.
    renderer->SetEnabled(false);
  }

  for (auto& [surface, parts] : surfaces) {
    auto coarse = parts.coarse.Take();
    auto far = parts.isFarCoarse ? coarse : parts.far.Take();
    joined->sections.push_back({surface, parts.fine.Take(), std::move(coarse), std::move(far)});
  }
  // Added after the loop, so the batch is not collected as one of its own parts.
  GetNode().AddComponent<ModelRenderer>()->SetModel(joined);
}

}  // namespace engine
