#pragma once

#include <string>
#include <vector>

#include "frame/core/pool.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace field {

class FieldCircleShadow;

struct FieldBulletInitData {
  std::string bulletAssetName;
  /// The model; none when its template could not be loaded.
  Ref<Node> bulletObject;
  /// For a projectile only.
  Ref<Node> circleShadowObject;
};

/// What is seen of a bullet: its model, particles and trail. It is pooled, and a controller moves it.
class FieldBullet : public Component {
 public:
  static constexpr std::string_view BulletPrefabPath = "Prefab/Bullet/";
  static constexpr Vector3 HidePosition{1000, 0, 0};

  static std::string GetBulletResourcePath(const std::string& assetName) {
    return std::string(BulletPrefabPath) + assetName;
  }

  void InitSync(const FieldBulletInitData& initData);
  const std::string& AssetName() const { return assetName; }
  bool IsPlaying() const { return isPlaying; }
  /// The trail's width follows x.
  void ChangeScale(Vector3 ratio);

  void Play();
  /// Lets the trail run out first. Without one it reports inside the call.
  void Stop(Action<> onStop);
  /// At once, and out of sight.
  void StopIMM();
  void ChangeGameSpeed(float speed);
  void Pause();
  void Resume();
  void Destroy() { GetNode().Destroy(); }

 protected:
  virtual void InitInternal(const FieldBulletInitData&) {}
  void InitCircleShadow(const FieldBulletInitData& initData);

 private:
  void EachFrame() override;
  void PostInit(Node& model);
  void Show();
  void Hide();

  std::string assetName;
  Vector3 defaultWorldScale = Vector3::One;
  std::vector<Ref<ParticleSystem>> particles;
  Ref<FieldCircleShadow> shadow;

  Ref<TrailRenderer> trailRenderer;
  /// The template's values.
  float trailTime = 0;
  float defaultTrailWidth = 0;
  /// While above 0 the bullet has been stopped and waits for its trail.
  float trailFadeTime = 0;

  bool isPlaying = false;
  bool isPause = false;
  Action<> onStopFunc;
};

/// A bullet that is lobbed, and so has a shadow.
class FieldProjectile final : public FieldBullet {
 private:
  void InitInternal(const FieldBulletInitData& initData) override { InitCircleShadow(initData); }
};

/// The free views of one bullet asset.
class FieldBulletPool final : public ComponentPool<FieldBullet> {};

}  // namespace field
