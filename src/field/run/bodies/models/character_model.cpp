/*
 * Drives a character's animation and rim light. OnInit sets the spring bones, builds the animation
 * controller and gives the model rim materials of its own; EachFrame then advances the controller
 * by the model's frame time. The controller plays at the game speed times the motion speed. Pause
 * and Resume use the controller without a check, so OnInit must have run before them.
 */
#include "field/run/bodies/models/character_model.h"

#include "engine/animation/animator.h"
#include "engine/core/per_boot.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "frame/motion/simple_animation_controller.h"

namespace field {
namespace {

PerBoot<bool> isOffSpringBone;

}  // namespace

std::string CharacterModel::GetHeroAssetPath(std::string_view assetName) {
  return std::string(HeroModelPrefabPath).append(assetName);
}

std::string CharacterModel::GetMonsterAssetPath(std::string_view assetName) {
  return std::string(MonstarePrefabPath).append(assetName);
}

bool CharacterModel::IsOffSpringBone() { return *isOffSpringBone; }

void CharacterModel::SetOffSpringBone(bool isOff) { *isOffSpringBone = isOff; }

CharacterModel::CharacterModel() = default;
CharacterModel::~CharacterModel() = default;

void CharacterModel::WhenCreated() { hitCollider = GetComponent<Collider>(); }

void CharacterModel::OnInit() {
  const auto animator = GetComponent<Animator>();
  if (animator) animator->SetSpringBones(!IsOffSpringBone());
  InitModelAnimator(animator);
  CopyRimMaterials();
}

void CharacterModel::InitModelAnimator(Ref<Animator> animator) {
  modelAnimator = std::make_unique<SimpleAnimationController>();
  modelAnimator->Init(animator, 1);
}

void CharacterModel::CopyRimMaterials() {
  for (const auto& renderer : GetComponentsInChildren<engine::ModelRenderer>()) {
    for (auto& material : renderer->Materials()) {
      if (!material || !material->HasProperty(RimSwitchKey) || !material->HasProperty(RimPowerKey)) continue;
      // `material` refers to the renderer's own slot, so this puts a private copy there. Without
      // it, a flash would show on every model that shares the material.
      material = std::make_shared<Material>(*material);
      rimMaterials.push_back(material);
    }
  }
}

void CharacterModel::EachFrame() {
  if (modelAnimator) modelAnimator->Update(GetDeltaTime());
}

void CharacterModel::Pause() {
  // A second pause would read the speed 0 set by the first and save that, and Resume would leave
  // the model frozen.
  if (isPaused) return;
  // Takes the game speed out again: at game speed 2 and controller speed 3 it saves 1.5, and
  // Resume sets 2 * 1.5 = 3.
  prevMotionSpeed = modelAnimator->GetSpeed() / gameSpeed;
  modelAnimator->SetSpeed(0);
  BaseModel::Pause();
}

void CharacterModel::Resume() {
  // Must come first, because ChangeMotionSpeed only stores the speed while `isPaused` is set.
  BaseModel::Resume();
  ChangeMotionSpeed(prevMotionSpeed);
}

void CharacterModel::ChangeMotionSpeed(float speed) {
  prevMotionSpeed = speed;
  if (!isPaused) modelAnimator->SetSpeed(gameSpeed * speed);
}

void CharacterModel::SwitchRim(bool isOn) {
  for (const auto& material : rimMaterials) material->SetFloat(RimSwitchKey, isOn ? 1 : 0);
}

void CharacterModel::ChangeRimPower(float power) {
  for (const auto& material : rimMaterials) material->SetFloat(RimPowerKey, power);
}

}  // namespace field
