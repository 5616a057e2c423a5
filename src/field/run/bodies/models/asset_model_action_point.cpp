/*
 * Maps a point type to the node that the model's template gives for it. Callers must be ready for
 * null, which comes both from a type without a case and from a node left unset.
 */
#include "field/run/bodies/models/asset_model_action_point.h"

#include "engine/scene/component_type.h"

namespace field {

REGISTER_COMPONENT(AssetModelActionPoint)

Ref<Node> AssetModelActionPoint::GetActionPoint(AssetModelActionPointType type) const {
  switch (type) {
    case AssetModelActionPointType::MotionRoot: return motionRoot;
    case AssetModelActionPointType::Center: return center;
    case AssetModelActionPointType::Top: return top;
    case AssetModelActionPointType::EffectPoint1: return effectPoint1;
    case AssetModelActionPointType::EffectPoint2: return effectPoint2;
    case AssetModelActionPointType::EffectPoint3: return effectPoint3;
    case AssetModelActionPointType::EffectPoint4: return effectPoint4;
    case AssetModelActionPointType::EffectPoint5: return effectPoint5;
    // A type newly added to the enum also ends here until it has a case.
    default: return nullptr;
  }
}

}  // namespace field
