#pragma once

#include "frame/vocabulary.h"

namespace frame {

class ResultViewCamera;

/// The floor's rectangle on the ground plane.
struct CameraLimit {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

/// On the main 3-D camera. At home it stands still; in a run it eases after a target point, within the floor's limits.
class MainCamera : public Component {
 public:
  /// None when the main camera has no such component.
  static Ref<MainCamera> Find();

  // These three move the camera at once.
  void InitHome();
  void InitBattle(Vector3 targetPos) { InitFollow(targetPos, /*isInBattle=*/false); }
  void InitInBattle(Vector3 targetPos) { InitFollow(targetPos, /*isInBattle=*/true); }

  void ChangeTargetBattleParam(bool isInBattle);
  void ChangeFocusRatioParam(bool isInConversation);

  void SetLimit(const CameraLimit& floorLimit, bool flag);
  /// The sides and the near edge.
  void ChangeLimit(bool flag);
  /// The far edge, which counts only together with the others.
  void ChangeLimitUp(bool flag);
  bool IsSettingLimit() const { return isSettingLimit; }
  bool IsSettingLimitUp() const { return isSettingLimitUp; }
  const CameraLimit& Limit() const { return limit; }
  float MinX() const { return limit.minX + battleLimitOffsetH; }
  float MaxX() const { return limit.maxX - battleLimitOffsetH; }
  float MinZ() const { return limit.minZ + battleLimitOffsetDown; }
  float MaxZ() const { return limit.maxZ - battleLimitOffsetUp; }

  void OnUpdate(float delta, Vector3 targetPos);
  /// The point that it is looking at, without the shake.
  Vector3 GetOriginCameraPosition() const { return prevPos - targetOffsetPosition; }
  Vector3 TargetBattleRotation() const { return targetBattleRotation; }
  Vector3 TargetOffsetPosition() const { return targetOffsetPosition; }

  /// Draws into a texture of that size, which the result-view camera shows.
  void ChangeRenderTexture(int w, int h, int antiAliasing);
  void RemoveRenderTexture();
  void ChangePostProcessMode(bool enabled);
  void ChangePostProcessLayer(bool enabled);

 private:
  void InitFollow(Vector3 targetPos, bool isInBattle);
  void JumpTo(Vector3 position);
  Vector3 WithinLimit(Vector3 position) const;

  Ref<ResultViewCamera> resultViewCamera;
  // Easing rates, per second.
  float normalFocusRatio = 2;
  float conversationFocusRatio = 3;
  float rotationRatio = 2;
  Vector3 homePosition{0, 20, -10};
  Vector3 homeRotation{60, 0, 0};
  // While the party walks about.
  Vector3 battleRotation{60, 0, 0};
  Vector3 offsetPosition;
  // While it fights.
  Vector3 inBattleRotation{72, 0, 0};
  Vector3 inBattleOffset{0, 23, -7};
  float battleLimitOffsetH = 5.5f;
  float battleLimitOffsetDown = 1.5f;
  float battleLimitOffsetUp = 10;
  FIELDS(resultViewCamera, normalFocusRatio, conversationFocusRatio, rotationRatio, homePosition, homeRotation,
         battleRotation, offsetPosition, inBattleRotation, inBattleOffset, battleLimitOffsetH, battleLimitOffsetDown,
         battleLimitOffsetUp)

  /// The eased position, without the shake.
  Vector3 prevPos;
  float focusRatio = 0;
  bool isSettingLimit = false;
  bool isSettingLimitUp = false;
  CameraLimit limit;
  Vector3 targetBattleRotation;
  Vector3 targetOffsetPosition;
};

}  // namespace frame
