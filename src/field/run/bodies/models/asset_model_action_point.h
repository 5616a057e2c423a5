#pragma once

#include "data/master/rows/effects.h"
#include "frame/vocabulary.h"

namespace field {

/// Names the places on a model where effects, bullets and texts appear. Every model's template carries one.
class AssetModelActionPoint final : public Component {
 public:
  /// None for `Root`, and for a point that the template leaves out.
  Ref<Node> GetActionPoint(AssetModelActionPointType type) const;

 private:
  OptionalRef<Node> motionRoot;
  OptionalRef<Node> top;
  OptionalRef<Node> center;
  OptionalRef<Node> effectPoint1;
  OptionalRef<Node> effectPoint2;
  OptionalRef<Node> effectPoint3;
  OptionalRef<Node> effectPoint4;
  OptionalRef<Node> effectPoint5;
  FIELDS(motionRoot, top, center, effectPoint1, effectPoint2, effectPoint3, effectPoint4, effectPoint5)
};

}  // namespace field
