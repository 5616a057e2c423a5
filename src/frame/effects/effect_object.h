#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/vocabulary.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace engine

namespace data {
struct MasterEffect;
}

namespace frame {

/// The set of pools that an effect belongs to, which are emptied together.
enum class EffectManagedLevel { Common, Battle, Home };

/// One instance of a visual effect. Whoever takes it from `EffectPools` attaches, plays and updates it, and stops it
/// before giving it back.
class EffectObject : public Component {
 public:
  static std::string AssetNamtToAssetAddressPath(std::string_view assetName);

  /// A stopped effect; none unless its template is preloaded.
  static Ref<EffectObject> Create(int masterEffectId, Ref<Node> parent, EffectManagedLevel managedLevel);

  const std::shared_ptr<const data::MasterEffect>& MasterEffect() const { return masterEffect; }
  int MasterEffectId() const { return masterEffectId; }
  const std::string& AssetAddress() const { return assetAddress; }
  EffectManagedLevel ManagedLevel() const { return managedLevel; }
  bool IsCancelable() const;
  bool IsPlaying() const { return isPlaying; }

  /// Also follows the target, if its row says so.
  void Attach(Node& target);
  void Attach(Vector3 targetPosition, Vector3 targetDirection);

  /// The callback runs once, when a timed effect ends by itself.
  void Play(Action<Ref<EffectObject>> onPlayFinishedFunc = nullptr);
  /// Answers whether it has ended just now.
  bool OnUpdate(float delta);
  /// Parks it out of sight.
  void Stop();
  void Pause();
  void Resume();
  /// Applies to the particles emitted from now on.
  void ChangeGameSpeed(float speed);
  void Destroy() { GetNode().Destroy(); }

 private:
  static constexpr Vector3 HidePosition{1000, 1000, 0};

  void Init(std::string assetPath, int inMasterEffectId, EffectManagedLevel level);

  std::shared_ptr<const data::MasterEffect> masterEffect;
  std::string assetAddress;
  EffectManagedLevel managedLevel = EffectManagedLevel::Common;
  int masterEffectId = 0;
  std::vector<Ref<ParticleSystem>> particles;
  /// What moves in it besides its particles, such as stars circling a head; they stop, pause and play with them.
  std::vector<Ref<ClipPlayer>> clips;
  Action<Ref<EffectObject>> onPlayFinishedCallback;
  /// The seconds that are left.
  float duration = 0;
  bool isPlaying = false;
  bool isLoop = false;
  bool isPause = false;
  Vector3 defaultWorldScale = Vector3::One;
};

}  // namespace frame
