#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// What a part of a model is made of.
enum class Surface { Toon, Scenery, Glass, Glow, Shadow };

Material MaterialOf(Surface surface);

/// Meshes on a tree of joints, with the clips that move them (docs/models.md).
struct Model {
  static constexpr std::string_view AssetKind = "model";

  /// Joint 0 is the model itself, and a parent comes before its children.
  struct Joint {
    std::string name;
    int parent = 0;
    Pose rest;
    /// How loosely it trails the motion of its parent, from 0 (rigid) to 1 (the loosest): capes, tails, long hair.
    float spring = 0;
  };

  /// All that has one surface.
  struct Section {
    Surface surface;
    std::shared_ptr<const Mesh> fine;
    /// For when the model is small on the screen.
    std::shared_ptr<const Mesh> coarse;
    /// For when it is smaller still, as a character seen from the field's camera. It may be the coarse mesh itself.
    std::shared_ptr<const Mesh> far;
  };

  static std::shared_ptr<Model> Decode(std::string_view address, std::string_view bytes);
  /// The clips are given as written.
  std::string Encode(std::string_view clipsJson) const;

  std::optional<int> FindJoint(std::string_view name) const;
  bool HasSprings() const;

  std::vector<Joint> joints;
  std::vector<Section> sections;
  std::map<std::string, Clip> clips;
  /// Of a sphere about the origin that holds it at rest.
  float radius = 0;
  /// Whether it is drawn leaning back from a steep camera, so that its face shows.
  bool leans = false;
};

}  // namespace engine
