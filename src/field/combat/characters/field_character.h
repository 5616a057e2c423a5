#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "field/combat/characters/field_character_init_data.h"
#include "field/combat/combat_types.h"

namespace engine {
class Collider;
class NavMeshAgent;
}  // namespace engine
namespace frame {
class EffectObject;
}
namespace data {
enum class AssetModelActionPointType;
}

namespace field {

class CharacterModel;

using TriggerFunc = Action<Ref<Collider>>;

/// The body of a character on a floor, on its navigation agent's node: it walks, turns, warps, flashes and plays
/// motions as its controller tells it, and decides nothing itself.
class FieldCharacter : public Component {
 public:
  static constexpr std::string_view PlayerAgentPath = "Prefab/NavAgent/Player";
  static constexpr std::string_view AllyAgentPath = "Prefab/NavAgent/Ally";
  static constexpr std::string_view EnemyAgentPath = "Prefab/NavAgent/Enemy";
  static constexpr float DamageDuration = 0.3f;
  static constexpr float BlendTime = 0.25f;

  /// The template to instantiate and add a body to.
  static std::string GetNavAgentAssetPath(FieldCharacterType type);

  void PreInit(std::shared_ptr<IFieldCharacterData> data) { characterData = std::move(data); }
  /// Loads the model.
  Routine InitAsync(FieldCharacterInitData initData);
  /// Takes the model from `initData`.
  void InitSync(const FieldCharacterInitData& initData);
  void InitWarpEffects(Ref<Node> parent);
  /// Places it where its data says, for a floor.
  void SetUp();
  void OnUpdate(float delta);
  /// Writes its place back into its data.
  void Save();
  void Pause();
  void Resume();
  void ChangeGameSpeed(float speed);
  /// Between floors.
  virtual void Reset();
  virtual void Destroy();

  int UniqueObjectId() const { return uniqueObjectId; }
  const std::shared_ptr<IFieldCharacterData>& CharacterData() const { return characterData; }
  virtual FieldCharacterType GetCharacterType() const = 0;
  virtual std::vector<int> GetMasterActionSequenceIdList() const = 0;
  bool IsDead() const;
  bool IsDestroied() const { return isDestroied; }
  /// The frame time at its own game speed; 0 while paused.
  float GetDeltaTime() const;
  Vector3 Position() const { return GetNode().Position(); }
  Vector3 SpawnPosition() const;
  Quaternion SpawnRotation() const;

  // The model.
  virtual Ref<CharacterModel> GetCharacterModel() const = 0;
  virtual void ShowModel() = 0;
  virtual void HideModel() = 0;
  bool GetVisible() const { return GetNode().IsActiveSelf(); }
  void SetVisible(bool visible) { GetNode().SetActive(visible); }
  Ref<Node> GetActionPoint(AssetModelActionPointType type) const;
  Ref<Node> GetTopTransform() const;
  Ref<Node> GetCenterTransform() const;
  Ref<Node> GetTopPointObject() const { return GetTopTransform(); }
  Ref<Node> GetCenterPointObject() const { return GetCenterTransform(); }
  /// At the point that the effect's row names.
  void AttachEffect(EffectObject& effect) const;
  /// Takes a battle effect from the pools, attaches it and plays it. None when it has not been preloaded.
  Ref<EffectObject> PlayAttachedEffect(int masterEffectId) const;
  /// Stops such an effect, if there is one, and gives it back.
  static void ReturnEffect(Ref<EffectObject>& effect);
  virtual void ShowBarrier() {}
  virtual void HideBarrier() {}

  // Motions. The first three do not restart a motion that is playing, and always blend over `BlendTime`.
  void Run(float blendTime = BlendTime);
  void Idle(float blendTime = BlendTime);
  void Appeal(float blendTime = BlendTime);
  void Attack(int attackIndex, float blendTime, Action<> onMotionCompleted);
  void Die(float blendTime, Action<> onMotionCompleted);
  void Resurrect(float blendTime, Action<> onMotionCompleted);
  void SetMovementSpeedRatio(float ratio);
  void ChangeAttackSpeedRatio(float ratio);

  /// The hit flash.
  void Damage();
  void DenyDamageTween() { isDenyDamageTween = true; }
  virtual bool CanDamageTween() const { return !isDenyDamageTween; }

  // The agent.
  void EnableAgent();
  void DisableAgent();
  void SetAgentPriority(int priority);
  float GetStoppingDistance() const;
  void ChangeStoppingDistance(float distance);
  int GetWalkableNavArea() const;
  void SetWalkableNavArea(int mask);
  void AddWalkableNavArea(int areaBit) { SetWalkableNavArea(GetWalkableNavArea() | areaBit); }
  Vector3 GetAgentDestination() const;
  void SetAgentDestination(Vector3 point);
  void ClearAgentDestination();
  bool HasAgentPath() const;
  bool IsArrivedAgentOfEndPathPoint() const;
  void ChangeMovementSpeed(float speed);
  /// Slides along whatever is in the way.
  void MoveOffset(Vector3 offset);
  /// One frame of running, at that share of its speed.
  void MoveInput(Vector3 direction, float power);

  // Turning over time. A new turn replaces the running one and its callback.
  void LookAt(const Quaternion& rotation, float duration, Action<> onRotationFinished = nullptr);
  /// In the plane. A point straight above or below does nothing.
  void LookAt(Vector3 point, float duration, Action<> onRotationFinished = nullptr);
  /// Height included.
  void LookAt(const Node& node, float duration, Action<> onRotationFinished = nullptr);
  void ResetRotation(float duration, Action<> onRotationFinished = nullptr);

  /// Shrinks, vanishes, and grows again at the target (field_character_warp.cpp).
  void Warp(Vector3 target);
  bool IsWarping() const { return warpState != WarpState::None; }
  virtual std::optional<float> TryGetBeginningWarpDuration() const { return std::nullopt; }
  virtual std::optional<float> TryGetEndingWarpDuration() const { return std::nullopt; }
  virtual std::optional<int> TryGetBeginningWarpEffectId() const { return std::nullopt; }
  virtual std::optional<int> TryGetEndingWarpEffectId() const { return std::nullopt; }

  // Colliders: the model's is hit by attacks, the agent's touches the floor's triggers.
  virtual void OnHitCollision() = 0;
  virtual void OffHitCollision() = 0;
  virtual float GetHitCollisionSize() const = 0;
  void OnAgentCollision();
  void OffAgentCollision();
  float GetAgentCollisionSize() const;
  /// A collider that enters several times is reported once, and again when it has left as often.
  void RegisterCallbacks(TriggerFunc enter, TriggerFunc exit);
  void DetectCollisionsAlreadyInRange();
  void ResetCollisionCounter() { enteredCollision.clear(); }

 protected:
  virtual Routine InitAsyncInternal(FieldCharacterInitData initData) = 0;
  virtual void InitSyncInternal(const FieldCharacterInitData& initData) = 0;
  virtual void SetUpInternal() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnTriggerIdle() {}
  virtual void OnTriggerRun() {}
  virtual void OnTriggerAppeal();
  virtual void OnTriggerDie() {}

 private:
  enum class WarpState { None, Vanishing, Arriving, Reappearing };

  struct Contact {
    Ref<Collider> collider;
    int count;
  };

  void PostInit(const FieldCharacterInitData& initData);
  /// Whether it can be hit, touch triggers and walk.
  void SetPresent(bool present);
  Node& ModelNode() const;
  /// The model's scale before any flash or warp changed it.
  Vector3 RestScale();
  void UpdateRotation();
  void FinishRotation();
  void UpdateDamageFlash(float delta);
  void UpdateWarp(float delta);
  void PlayWarpEffect(const Ref<EffectObject>& effect) const;
  void OnTriggerEnter(Ref<Collider> other);
  void OnTriggerExit(Ref<Collider> other);

  int uniqueObjectId = 0;
  std::shared_ptr<IFieldCharacterData> characterData;
  bool isAlreadySetUp = false;
  bool isDestroied = false;
  bool isPaused = false;
  float gameSpeed = 1;

  Ref<NavMeshAgent> agent;
  bool agentStopped = false;
  /// The speed at which the run motion plays at its own pace.
  float defaultMovingSpeed = 1;

  Ref<Collider> collision;
  std::vector<Contact> enteredCollision;
  TriggerFunc onTriggerEnterCallback;
  TriggerFunc onTriggerExitCallback;

  bool isRotating = false;
  float rotationElapsedTime = 0;
  float rotationDuration = 1;
  Quaternion startRotation;
  Quaternion targetRotation;
  Action<> onRotationFinishedCallback;

  std::optional<Vector3> restScale;

  /// What is left of the hit flash, while there is one.
  std::optional<float> damagingTime;
  bool isDenyDamageTween = false;
  Tween damageTween;

  WarpState warpState = WarpState::None;
  Vector3 warpPos;
  float beginningWarpRemaining = 0;
  float endingWarpRemaining = 0;
  Ref<EffectObject> startWarpEffect;
  Ref<EffectObject> endWarpEffect;
};

}  // namespace field
