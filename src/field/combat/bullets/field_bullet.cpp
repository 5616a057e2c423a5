/*
 * Shows one bullet and takes it through a cycle of play, stop and hide, so that the same view can
 * be played again. InitSync attaches the model and remembers its scale and trail values, which
 * Show and ChangeScale later work from. A stop with a live trail only starts a countdown;
 * EachFrame runs it down and then calls StopIMM, which hides the view and reports to the caller.
 */
#include "field/combat/bullets/field_bullet.h"

#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "field/run/pickups/field_circle_shadow.h"

namespace field {
namespace {

constexpr float SmallestShadowScale = 0.5f;
constexpr float SmallestShadowHeight = 6;

}  // namespace

void FieldBullet::InitSync(const FieldBulletInitData& initData) {
  assetName = initData.bulletAssetName;
  InitInternal(initData);
  if (initData.bulletObject) PostInit(*initData.bulletObject);
}

void FieldBullet::InitCircleShadow(const FieldBulletInitData& initData) {
  if (!initData.circleShadowObject) return;
  shadow = initData.circleShadowObject->GetComponent<FieldCircleShadow>();
  shadow->InitSync(GetNode(), 1);
}

void FieldBullet::PostInit(Node& model) {
  model.SetParent(GetNode(), Keep::Local);
  model.SetLocalPosition(Vector3::Zero);
  model.SetLocalRotation(Quaternion::Identity);
  defaultWorldScale = model.WorldScale();
  particles = model.GetComponentsInChildren<ParticleSystem>();
  trailRenderer = model.GetComponentInChildren<TrailRenderer>();
  if (!trailRenderer) return;
  trailTime = trailRenderer->time;
  defaultTrailWidth = trailRenderer->width;
}

void FieldBullet::ChangeScale(Vector3 ratio) {
  // Worked out from the stored scale and not the current one, so repeated calls do not build up: a
  // ratio of 2 set twice still gives double size.
  GetNode().SetLocalScale(defaultWorldScale * ratio);
  if (trailRenderer) trailRenderer->width = defaultTrailWidth * ratio.x;
}

void FieldBullet::Play() {
  onStopFunc = nullptr;
  Show();
  trailFadeTime = 0;
  isPause = false;
  isPlaying = true;
}

void FieldBullet::Show() {
  if (trailRenderer) {
    trailRenderer->time = trailTime;
    // Drops the points left from the view's last use.
    trailRenderer->Clear();
    trailRenderer->SetEnabled(true);
  }
  for (const auto& system : particles) system->Restart();
}

void FieldBullet::Stop(Action<> onStop) {
  onStopFunc = std::move(onStop);
  if (!trailRenderer || trailRenderer->time <= 0) return StopIMM();
  // The bullet still counts as playing while this runs down.
  trailFadeTime = trailRenderer->time;
}

void FieldBullet::StopIMM() {
  Hide();
  // Cleared before the callback runs, since a callback that plays the view again would otherwise
  // have its flags undone.
  isPause = isPlaying = false;
  onStopFunc.Take()();
}

void FieldBullet::Hide() {
  for (const auto& system : particles) system->Stop();
  if (trailRenderer) {
    trailRenderer->SetEnabled(false);
    trailRenderer->Clear();
  }
  GetNode().SetPosition(HidePosition);
}

void FieldBullet::ChangeGameSpeed(float speed) {
  for (const auto& system : particles) system->SetSimulationSpeed(speed);
}

void FieldBullet::Pause() {
  if (!isPlaying || isPause) return;
  isPause = true;
  for (const auto& system : particles) {
    system->Pause();
    system->Stop();
  }
}

void FieldBullet::Resume() {
  if (!isPlaying || !isPause) return;
  for (const auto& system : particles) system->Play();
  if (trailRenderer) trailRenderer->time = trailTime;
  isPause = false;
}

void FieldBullet::EachFrame() {
  if (!isPlaying) return;
  // At height 0 the shadow has its full size, at 3 it has 0.75 of it and at 6 it has 0.5.
  if (shadow) shadow->OnUpdate(Lerp(1.0f, SmallestShadowScale, GetNode().Position().y / SmallestShadowHeight));
  if (!trailRenderer) return;
  if (isPause) {
    // The countdown stands still during a pause.
    trailRenderer->time = trailFadeTime;
  } else if (trailFadeTime > 0) {
    trailFadeTime -= Time::Delta();
    if (trailFadeTime <= 0) StopIMM();
  }
}

}  // namespace field
