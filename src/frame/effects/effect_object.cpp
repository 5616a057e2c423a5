/*
 * Wraps an instantiated effect template and drives its particle systems and clips together, as its
 * master row directs. Create leaves the effect stopped and parked; Attach then places it, Play
 * loads the time left and starts it, and OnUpdate counts that time down. Attach and Play read the
 * row that Init loads, so Init has to come first.
 */
#include "frame/effects/effect_object.h"

#include "data/master/master_loader.h"
#include "data/master/rows/effects.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"
#include "frame/resources/resource_preloader.h"
#include "frame/sound/sound_manager.h"

namespace frame {

REGISTER_COMPONENT(EffectObject)

std::string EffectObject::AssetNamtToAssetAddressPath(std::string_view assetName) {
  return data::MasterEffect::AssetNameToAssetAddress(assetName);
}

Ref<EffectObject> EffectObject::Create(int masterEffectId, Ref<Node> parent, EffectManagedLevel managedLevel) {
  const auto address = data::MasterLoader::TryGetEffectAssetPath(masterEffectId);
  const Ref<Node> node = address ? ResourcePreloader::Instance()->Instantiate(*address, parent) : nullptr;
  if (!node) return nullptr;
  node->SetLocalPosition(Vector3::Zero);
  node->SetLocalRotation(Quaternion::Identity);
  const auto effect = node->AddComponent<EffectObject>();
  effect->Init(*address, masterEffectId, managedLevel);
  // This must follow Init, which collects the particles and clips that Stop goes through.
  effect->Stop();
  return effect;
}

void EffectObject::Init(std::string assetPath, int inMasterEffectId, EffectManagedLevel level) {
  assetAddress = std::move(assetPath);
  masterEffectId = inMasterEffectId;
  managedLevel = level;
  masterEffect = data::MasterLoader::RequireEffect(masterEffectId);
  // Taken once, before any Attach changes the scale, so that the row's ratios do not pile up when
  // the effect is reused.
  defaultWorldScale = GetNode().WorldScale();
  particles = GetComponentsInChildren<ParticleSystem>();
  clips = GetComponentsInChildren<ClipPlayer>();
}

bool EffectObject::IsCancelable() const { return masterEffect->isCancelable; }

void EffectObject::Attach(Node& target) {
  // The parent changes first, because the local rotation and scale set by the other overload are
  // relative to it.
  if (masterEffect->isFollowing) GetNode().SetParent(target, Keep::World);
  Attach(target.Position(), target.Forward());
}

void EffectObject::Attach(Vector3 targetPosition, Vector3 targetDirection) {
  const data::MasterEffect& row = *masterEffect;
  if (row.hasRandomOffset) {
    const auto draw = [&row] { return CosmeticRandom::Range(row.offsetMin, row.offsetMax); };
    // Three separate draws, one per axis, added along the world axes. The row's fixed offset below
    // is turned by the facing instead.
    targetPosition += Vector3{draw(), draw(), draw()};
  }
  const Quaternion facing = Quaternion::LookRotation(targetDirection);
  const Vector3 turn{row.offsetRotationX, row.offsetRotationY, row.offsetRotationZ};
  Node& node = GetNode();
  node.SetRotation(facing);
  node.SetPosition(targetPosition + facing * Vector3{row.offsetPositionX, row.offsetPositionY, row.offsetPositionZ});
  // Reads back the local rotation that results from the facing set above, so it cannot move ahead
  // of that step. The row's angles are added axis by axis.
  node.SetLocalRotation(Quaternion::Euler(node.LocalRotation().EulerAngles() + turn));
  node.SetLocalScale(defaultWorldScale * Vector3{row.offsetScaleRatioX, row.offsetScaleRatioY, row.offsetScaleRatioZ});
}

void EffectObject::Play(Action<Ref<EffectObject>> onPlayFinishedFunc) {
  onPlayFinishedCallback = std::move(onPlayFinishedFunc);
  duration = masterEffect->duration;
  isLoop = masterEffect->isLoop;
  for (const auto& system : particles) system->Restart();
  for (const auto& clip : clips) {
    clip->Stop();
    clip->Play();
  }
  // A sound id of 0 or less means a silent effect.
  if (masterEffect->masterSoundId > 0) SoundManager::Instance()->Play(masterEffect->masterSoundId);
  isPlaying = true;
  isPause = false;
}

bool EffectObject::OnUpdate(float delta) {
  // A looping effect, or one without a duration, does not end here; its owner has to stop it. A
  // duration of 0.5 with steps of 0.2 leaves 0.3, then 0.1, and ends on the third call.
  if (isLoop || duration <= 0) return false;
  duration -= delta;
  if (duration > 0) return false;
  Stop();
  // The effect is already stopped and parked when the callback runs, so the callback may play it
  // again or give it back.
  onPlayFinishedCallback.Take()(this);
  return true;
}

void EffectObject::Stop() {
  for (const auto& system : particles) system->Stop();
  for (const auto& clip : clips) clip->Stop();
  isPlaying = isPause = false;
  GetNode().SetPosition(HidePosition);
}

void EffectObject::Pause() {
  isPause = true;
  for (const auto& system : particles) {
    system->Pause();
    system->Stop();
  }
  for (const auto& clip : clips) clip->Pause();
}

void EffectObject::Resume() {
  // Pausing a stopped effect also sets isPause, so both flags are tested, lest Resume start an
  // effect that was not playing.
  if (!isPlaying || !isPause) return;
  for (const auto& system : particles) system->Play();
  for (const auto& clip : clips) clip->Play();
  isPause = false;
}

void EffectObject::ChangeGameSpeed(float speed) {
  for (const auto& system : particles) system->SetStartSpeed(speed);
}

}  // namespace frame
