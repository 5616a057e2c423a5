#pragma once

#include <string>
#include <string_view>

#include "field/run/bodies/models/asset_model_action_point.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace field {

/// The visible object of a character or a weapon. Whoever loads its template adds the component and calls `Init`.
class BaseModel : public Component {
 public:
  /// Puts the element's name in place of every "[e]".
  static std::string ReplaceAssetElementName(std::string baseName, std::string_view elementName);

  /// Only the first call does anything.
  virtual void Init();
  virtual void SetUp() {}
  virtual void Pause() { isPaused = true; }
  virtual void Resume() { isPaused = false; }
  virtual void Reset() { Resume(); }
  void ChangeGameSpeed(float speed);

  bool IsInitialized() const { return isInitialized; }
  Ref<Node> SceneObjectRef() const { return GetNode(); }
  Ref<Renderer> ModelRenderer() const { return modelRenderer; }
  Ref<AssetModelActionPoint> ActionPoint() const { return actionPoint; }
  /// The model's own node when it has no such point.
  Ref<Node> GetActionPoint(AssetModelActionPointType type) const;
  virtual bool IsMatchCollision(const Ref<Collider>& collider) const { return hitCollider && hitCollider == collider; }
  /// The frame time at its own game speed; 0 while paused.
  float GetDeltaTime() const { return isPaused ? 0 : Time::Delta() * gameSpeed; }
  void DisableRealtimeShadow() { ShowShadow(false); }
  void EnableRealtimeShadow() { ShowShadow(true); }

 protected:
  virtual void OnInit() = 0;

  bool isPaused = false;
  float gameSpeed = 1;
  Ref<Collider> hitCollider;

 private:
  void ShowShadow(bool shown);

  bool isInitialized = false;
  Ref<Renderer> modelRenderer;
  Ref<AssetModelActionPoint> actionPoint;
};

}  // namespace field
