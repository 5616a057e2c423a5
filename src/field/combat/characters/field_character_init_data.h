#pragma once

#include <memory>

#include "frame/vocabulary.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// What a roster makes one body from.
struct FieldCharacterInitData {
  int uniqueObjectId = 0;
  std::shared_ptr<IFieldCharacterData> charaData;
  Ref<Node> agentSceneObject;
  /// Only for `InitSync`: the model that the roster has loaded already.
  Ref<Node> bodySceneObject = nullptr;
  Ref<Node> leftWeaponSceneObject = nullptr;
  Ref<Node> rightWeaponSceneObject = nullptr;
  int navAgentPriproty = 0;
  float navAgentStoppingDistance = 0;
};

}  // namespace field
