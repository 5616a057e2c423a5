/*
 * Writes a model to a flat run of bytes and reads it back. The bytes carry no field names, so
 * `Encode` and `Decode` must handle the same values in the same order, and a change to one needs
 * the same change in the other. The sections come last, without a count.
 */
#include "engine/render/model.h"

#include "engine/core/binary.h"
#include "engine/core/field_values.h"
#include "engine/render/shading.h"

namespace engine {
namespace {

std::shared_ptr<const Mesh> ReadMesh(BinaryReader& reader) {
  auto vertices = reader.List<MeshVertex>();
  // The vertices are read in a statement of their own because the order in which call arguments
  // are evaluated is not fixed.
  return std::make_shared<Mesh>(std::move(vertices), reader.List<std::uint32_t>());
}

}  // namespace

Material MaterialOf(Surface surface) {
  switch (surface) {
    case Surface::Toon: return {Shading::Toon, Blending::Opaque};
    case Surface::Scenery: return {Shading::Scenery, Blending::Opaque};
    case Surface::Glass: return {Shading::Toon, Blending::Transparent};
    case Surface::Glow: return {Shading::Unlit, Blending::Additive};
    case Surface::Shadow: return {Shading::Unlit, Blending::Ground};
  }
  // Reached only by a value outside the enum, which bytes can hold.
  return {};
}

std::string Model::Encode(std::string_view clipsJson) const {
  BinaryWriter writer;
  writer.Value(radius);
  writer.Value(leans);
  // The `clips` member is not consulted.
  writer.Text(clipsJson);
  writer.Value(static_cast<int>(joints.size()));
  for (const Joint& joint : joints) {
    writer.Text(joint.name);
    writer.Value(joint.parent);
    writer.Value(joint.rest);
    writer.Value(joint.spring);
  }
  for (const Section& section : sections) {
    writer.Value(section.surface);
    // Compares pointers, not contents. A shared mesh is written once, and the flag lets `Decode`
    // share it again.
    const bool isFarCoarse = section.far == section.coarse;
    writer.Value(isFarCoarse);
    for (const auto& mesh : {section.fine, section.coarse, isFarCoarse ? nullptr : section.far}) {
      // Only the far mesh may be left out, since `Decode` always reads a fine and a coarse one.
      if (!mesh) continue;
      writer.List(mesh->Vertices());
      writer.List(mesh->Indices());
    }
  }
  return writer.TakeBytes();
}

std::shared_ptr<Model> Model::Decode(std::string_view, std::string_view bytes) {
  BinaryReader reader(bytes);
  auto model = std::make_shared<Model>();
  model->radius = reader.Value<float>();
  model->leans = reader.Value<bool>();
  model->clips = FromJsonText<std::map<std::string, Clip>>(reader.Text());
  const int jointCount = reader.Value<int>();
  if (jointCount < 1 || jointCount > MaxJoints) throw std::runtime_error("a model has too many joints or none");
  for (int i = 0; i < jointCount; ++i) {
    // Braces evaluate their items from left to right, so these reads follow the order of writing.
    model->joints.push_back({std::string(reader.Text()), reader.Value<int>(), reader.Value<Pose>(),
                             std::clamp(reader.Value<float>(), 0.f, 1.f)});
  }
  while (!reader.IsAtEnd()) {
    Section& section = model->sections.emplace_back(Section{reader.Value<Surface>()});
    const bool isFarCoarse = reader.Value<bool>();
    section.fine = ReadMesh(reader);
    section.coarse = ReadMesh(reader);
    section.far = isFarCoarse ? section.coarse : ReadMesh(reader);
  }
  return model;
}

std::optional<int> Model::FindJoint(std::string_view name) const {
  // With duplicate names the first joint wins.
  const auto found = std::find_if(joints.begin(), joints.end(), [name](const Joint& j) { return j.name == name; });
  return found == joints.end() ? std::nullopt : std::optional(static_cast<int>(found - joints.begin()));
}

bool Model::HasSprings() const {
  return std::any_of(joints.begin(), joints.end(), [](const Joint& joint) { return joint.spring > 0; });
}

}  // namespace engine
