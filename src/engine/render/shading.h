#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

inline constexpr int MaxJoints = 32;

/// Draws a mesh whose vertices are each taken to the world by the matrix of their joint.
void DrawMesh(const DrawPass& pass, const Mesh& mesh, const Material& material, std::span<const Matrix> joints);

}  // namespace engine
