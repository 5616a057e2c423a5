#pragma once

#include "content_compiler/models/model_source.h"

namespace content {

/// Gives a model, which has its joints, the sections and the radius of a tree of parts.
void AddMeshes(const Part& root, engine::Model& model);

}  // namespace content
