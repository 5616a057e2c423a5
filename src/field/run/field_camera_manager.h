#pragma once

#include <memory>
#include <optional>

#include "frame/vocabulary.h"

namespace frame {
class MainCamera;
}
namespace data {
class LocalLogicFieldCamera;
}

namespace field {

class FieldManager;

/// Tells the main camera what to follow during a run, in which pose, and within which limits.
class FieldCameraManager final : public Component {
 public:
  static Ref<FieldCameraManager> Create(Routine& initializer, FieldManager& fieldManager,
                                        std::shared_ptr<LocalLogicFieldCamera> data);

  Routine Init(std::shared_ptr<LocalLogicFieldCamera> data);
  void SetUp(const FieldManager& fieldManager, bool isInBattle);
  void OnUpdate(float delta, Vector3 playerPos);
  /// Leaves the battle pose and the floor's limits.
  void EndBattle();
  void StartConversation(Vector3 target);
  void EndConversation();
  /// Between floors; a conversation keeps the camera.
  void Reset() {}
  void Destroy();

 private:
  std::shared_ptr<LocalLogicFieldCamera> cameraData;
  Ref<MainCamera> targetCamera;
  std::optional<Vector3> conversationTargetPosition;
};

}  // namespace field
