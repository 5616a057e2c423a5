#pragma once

#include <memory>
#include <vector>

#include "field/run/bodies/models/base_model.h"

namespace engine {
class Animator;
struct Material;
}  // namespace engine
namespace frame {
class SimpleAnimationController;
}

namespace field {

enum class CharacterModelAttackMotion { Attack01 = 1, Attack02, Attack03, Attack04, Attack05, Attack06 };

/// An animated model with a rim light of its own to flash. A subclass knows the motions.
class CharacterModel : public BaseModel {
 public:
  static constexpr std::string_view HeroModelPrefabPath = "Prefab/Hero/";
  static constexpr std::string_view MonstarePrefabPath = "Prefab/Monster/";
  static constexpr std::string_view RimSwitchKey = "_RimLight";
  static constexpr std::string_view RimPowerKey = "_RimLight_Power";
  static constexpr float DefaultBlendTime = 0.25f;

  static std::string GetHeroAssetPath(std::string_view assetName);
  static std::string GetMonsterAssetPath(std::string_view assetName);

  /// Set by the graphics quality: when true, models made from then on keep their capes and tails stiff.
  static bool IsOffSpringBone();
  static void SetOffSpringBone(bool isOff);

  CharacterModel();
  ~CharacterModel() override;

  // Each callback runs once, when its motion has played to the end without another being started.
  /// `attackIndex` is a `CharacterModelAttackMotion`; any other number does nothing.
  virtual void Attack(int /*attackIndex*/, float /*blendTime*/, Action<> /*completeFunc*/) {}
  virtual void Run(float /*blendTime*/, Action<> /*completeFunc*/) {}
  virtual void Idle(float /*blendTime*/, Action<> /*completeFunc*/) {}
  virtual void Die(float /*blendTime*/, Action<> /*completeFunc*/) {}
  virtual void Appeal(float /*blendTime*/, Action<> /*completeFunc*/) {}
  virtual bool IsRunning() const { return false; }
  virtual bool IsIdling() const { return false; }
  virtual bool IsAttacking(int /*attackIndex*/) const { return false; }
  virtual bool IsDying() const { return false; }
  virtual bool IsAppealing() const { return false; }
  virtual bool IsAttackFinished(int /*attackIndex*/) const { return false; }
  virtual bool IsDieFinished() const { return false; }
  virtual bool IsAppealFinished() const { return false; }
  virtual void SetMoveSpeedRatio(float /*speed*/) {}
  virtual void SetAttackSpeedRatio(float /*speed*/) {}

  void Pause() override;
  void Resume() override;
  void ChangeMotionSpeed(float speed);

  void SwitchRim(bool isOn);
  void ChangeRimPower(float power);

  Ref<Node> WeaponAttachPointL() const { return GetActionPoint(AssetModelActionPointType::EffectPoint1); }
  Ref<Node> WeaponAttachPointR() const { return GetActionPoint(AssetModelActionPointType::EffectPoint2); }
  Ref<Node> Top() const { return GetActionPoint(AssetModelActionPointType::Top); }
  Ref<Node> Center() const { return GetActionPoint(AssetModelActionPointType::Center); }

 protected:
  virtual void InitModelAnimator(Ref<Animator> animator);

  std::unique_ptr<SimpleAnimationController> modelAnimator;

 private:
  void WhenCreated() override;
  void EachFrame() override;
  void OnInit() override;
  void CopyRimMaterials();

  /// What to go back to after a pause.
  float prevMotionSpeed = 1;
  std::vector<std::shared_ptr<Material>> rimMaterials;
};

}  // namespace field
