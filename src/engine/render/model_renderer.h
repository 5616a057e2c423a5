#pragma once

#include <memory>
#include <vector>

#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a model, posed by the `Animator` on its node if there is one. Joints are not nodes: see `JointFollower`.
class ModelRenderer final : public Renderer {
 public:
  const std::shared_ptr<const Model>& GetModel() const { return model; }
  void SetModel(std::shared_ptr<const Model> value);

  /// One for each section of the model. An entry may be changed or replaced.
  std::vector<std::shared_ptr<Material>>& Materials() { return materials; }

  /// Whether the model's own blob shadow shows.
  bool castsShadow = true;

  /// Where each joint stands in the node's space.
  const std::vector<Matrix>& JointMatrices() const;

  void Draw(const DrawPass& pass, int part) override;
  bool Describe(const DrawPass& pass, int part, DrawRecord& record) const override;
  std::optional<Rect> AreaOf(const DrawPass& pass, int part) const override;
  void OnAfterDeserialize() { SetModel(model); }

 private:
  void EnqueueSeen(DrawPass& pass) override;
  /// The fine mesh of that section near the camera, the coarse one farther away, the far one farther still.
  const Mesh& MeshFor(const DrawPass& pass, int part) const;

  std::shared_ptr<const Model> model;
  /// Multiplies the model's colours.
  Color tint;
  FIELDS_WITH(Renderer, model, tint, castsShadow)

  std::vector<std::shared_ptr<Material>> materials;
  mutable std::vector<Matrix> joints;
  std::vector<Matrix> worldJoints;
};

/// Keeps its node on a joint of its parent's model: the place for a held thing or an effect.
class JointFollower final : public Component {
 private:
  void WhenEnabled() override { Follow(); }
  void AfterFrame() override { Follow(); }
  void Follow();

  std::string joint;
  /// In the joint's space.
  Vector3 offset;
  FIELDS(joint, offset)
};

/// Joins the models at and below its node into one, which is drawn with one call for each surface. It takes those that
/// are shown and have no `Animator` when it starts; they must not move or hide on their own after that.
class StaticBatch final : public Component {
 private:
  void WhenStarted() override;
};

}  // namespace engine
