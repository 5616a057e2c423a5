/*
 * Ties one character to its widgets in the shared container: it takes an HP gauge, passes HP
 * changes on to it and gives it back, and asks for floating texts at the character's centre or
 * head. The subclasses differ in the kind of gauge they take and the node it follows, the root for
 * the hero and the ally and the head for an enemy. `Init` must come before any gauge or text,
 * since these use the container and the points directly.
 */
#include "field/run/worldui/field_character_ui_controller.h"

#include "engine/core/random.h"
#include "field/run/worldui/field_character_ui_hp_gauge.h"
#include "field/run/worldui/field_object_ui_container.h"

namespace field {
namespace {

// How far texts stray, so that those of quick hits do not cover each other.
constexpr float TextSpreadX = 0.75f;
constexpr float DamageSpreadZ = 0.5f;
constexpr float ScrollSpreadBack = 1;
constexpr float LevelUpOffsetZ = 0.6f;

}  // namespace

void FieldCharacterUIController::Init(Ref<FieldObjectUIContainer> uiContainer, Ref<Node> center, Ref<Node> head,
                                      Ref<Node> root) {
  InitCommon(uiContainer);
  centerPoint = center;
  headPoint = head;
  rootPoint = root;
}

void FieldCharacterUIController::TakeGauge(Ref<FieldCharacterUIHpGauge> gauge, Ref<Node> followed, int current,
                                           int max) {
  // The end of the old one's fade would otherwise take the new one away.
  Destroy();
  // The caller took this gauge from the container before the old one went back, so the two are
  // never the same.
  hpGauge = gauge;
  hpGauge->Init(followed, current, max);
  hpGauge->Show();
}

void FieldCharacterUIController::ChangeHp(int current, int max) {
  if (hpGauge) hpGauge->ChangeHp(current, max);
}

void FieldCharacterUIController::ShowTextDamage(const FieldCharacterUITextInfo& info) {
  const float x = CosmeticRandom::Range(-TextSpreadX, TextSpreadX);
  container->ShowText(info, centerPoint->Position(), x, CosmeticRandom::Range(-DamageSpreadZ, DamageSpreadZ));
}

void FieldCharacterUIController::ShowTextScroll(const FieldCharacterUITextInfo& info) {
  const float x = CosmeticRandom::Range(-TextSpreadX, TextSpreadX);
  // Strays only backwards, as the text then drifts 1 unit forward: one that starts 0.4 behind the
  // head ends 0.6 ahead of it.
  container->ShowText(info, headPoint->Position(), x, CosmeticRandom::Range(-ScrollSpreadBack, 0.0f));
}

void FieldCharacterUIController::ShowTextLevelUp() {
  container->ShowLevelUpText(headPoint->Position(), 0, LevelUpOffsetZ);
}

void FieldCharacterUIController::Die() {
  // The gauge is still held while it fades, so `TakeGauge` can replace it before the end.
  if (hpGauge) hpGauge->Fadeout(Bind(&FieldCharacterUIController::Destroy));
}

void FieldCharacterUIController::Destroy() {
  if (!hpGauge || !container || container->IsDestroied()) return;
  hpGauge->Hide();
  // The member is emptied before the container gets the gauge, so a second call finds nothing to
  // return.
  container->RetainHpGauge(std::exchange(hpGauge, nullptr));
}

void FieldPlayerUIController::CreateHpGauge(int current, int max) {
  TakeGauge(container->ReleasePlayerHpGauge(), rootPoint, current, max);
}

void FieldPlayerUIController::ShowLevelUpText() { container->ShowLevelUpText(headPoint->Position(), 0, 0); }

void FieldAllyUIController::CreateHpGauge(int current, int max) {
  TakeGauge(container->ReleaseAllyHpGauge(), rootPoint, current, max);
}

void FieldEnemyUIController::CreateHpGauge(int current, int max) {
  TakeGauge(container->ReleaseEnemyHpGauge(), headPoint, current, max);
}

}  // namespace field
