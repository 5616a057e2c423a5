#pragma once

#include "engine/render/renderer.h"
#include "frame/vocabulary.h"

namespace home {

/// The places and parts of the home's 3-D scene. Whatever the scene leaves out is skipped.
class HomeStageSettings : public Component {
 public:
  /// The stage set, or else the flat background.
  void ChangeBackGround(bool useStage);
  /// Moves the hero's circle aside for an ally, or back to the middle.
  void ApplyLayout(bool existAlly);
  void AssignHero(Node& target);
  void AssignAlly(Node& target);

 private:
  OptionalRef<Node> heroCircle, rootOnSingle, rootOnMulti, locatorHero, locatorAlly, stageRoot;
  OptionalRef<Renderer> bgPlane;
  FIELDS(heroCircle, rootOnSingle, rootOnMulti, locatorHero, locatorAlly, stageRoot, bgPlane)
};

}  // namespace home
