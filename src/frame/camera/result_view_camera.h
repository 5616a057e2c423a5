#pragma once

#include <memory>

#include "engine/render/material.h"
#include "frame/vocabulary.h"

namespace engine {
class MeshRenderer;
}

namespace frame {

/// At high quality the main camera draws into a texture; this camera shows it, on a quad that fills the screen.
class ResultViewCamera : public Component {
 public:
  static constexpr std::string_view GrabTexResultView = "_GrabTexResultView";

  static void SetGlobalResultTexture(std::shared_ptr<Texture> texture);

  /// Builds the quad anew.
  void Setup();
  void On(bool on) { GetNode().SetActive(on); }
  void RemoveMesh();

 private:
  OptionalRef<MeshRenderer> targetRenderer;
  Material targetMaterialOrigin;
  FIELDS(targetRenderer, targetMaterialOrigin)
};

}  // namespace frame
