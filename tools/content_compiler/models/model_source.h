#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content_compiler/models/shape.h"
#include "engine/core/json.h"
#include "engine/render/model.h"

namespace content {

/// How a part looks and what carries it. Its children take whatever they do not set themselves.
struct Finish {
  Finish Over(const Finish& inherited) const;

  std::optional<std::string> on;
  std::optional<engine::Surface> surface;
  std::optional<engine::Color> color;
  std::optional<float> glow;
  std::optional<float> gloss;
  std::optional<bool> outline;
  std::optional<bool> flat;
  std::optional<bool> closeUp;
  FIELDS(on, surface, color, glow, gloss, outline, flat, closeUp)
};

/// How far each copy of a part may stray.
struct Scatter {
  engine::Vector3 at;
  engine::Vector3 turn;
  float scale = 0;
  float keep = 1;
  FIELDS(at, turn, scale, keep)
};

/// One node of a model as written (docs/models.md).
struct Part {
  void ReadJson(const engine::JsonReader& json);

  Shape shape;
  Finish finish;

  std::string name;
  engine::Vector3 at;
  engine::Vector3 orbit;
  engine::Vector3 turn;
  engine::Vector3 scale = engine::Vector3::One;
  std::optional<engine::Color> foot;
  std::optional<engine::Color> checker;
  float vary = 0;
  float rough = 0;
  bool mirror = false;
  int ring = 1;
  std::array<int, 3> grid{1, 1, 1};
  engine::Vector3 step;
  std::vector<std::vector<float>> places;
  Scatter scatter;
  std::vector<Part> children;
  FIELDS(name, at, orbit, turn, scale, foot, checker, vary, rough, mirror, ring, grid, step, places, scatter, children)
};

struct JointSource {
  std::string parent;
  engine::Vector3 at;
  engine::Vector3 turn;
  engine::Vector3 scale = engine::Vector3::One;
  /// From 0, rigid, to 1: how loosely it trails its parent.
  float spring = 0;
  FIELDS(parent, at, turn, scale, spring)
};

/// The name of the twin on the other side: "ArmL" for "ArmR". Any other name is its own twin.
std::string MirroredName(std::string name);

/// Takes a model's JSON, with "use" already expanded, and gives its asset. Mistakes throw `JsonError`.
std::string CompileModel(engine::Json json);

}  // namespace content
