#pragma once

#include <optional>
#include <string>

#include "field/run/worldui/field_object_ui_widget.h"

namespace engine {
class Text;
}

namespace field {

struct FieldCharacterUITextInfo;

/// A number or word over a character. Damage shrinks away on the spot; all else drifts up the field and fades. Pooled
/// by the in-world container.
class FieldCharacterUIText : public FieldObjectUIWidget {
 public:
  static constexpr float ShowDuration = 1.5f;
  static constexpr float ScrollDuration = 0.6f;
  static constexpr float ScrollFadeDuration = 0.2f;
  static constexpr float ScrollGoalOffsetZ = 1;

  static constexpr Color NormalDamageColor{1, 1, 1};
  static constexpr Color HealColor{0.41f, 0.84f, 0.61f};
  static constexpr Color FireSlipColor{1, 0.29f, 0.29f};
  static constexpr Color FreezeSlipColor{0.44f, 0.61f, 0.95f};
  static constexpr Color ThunderSlipColor{0.93f, 0.8f, 0.29f};
  static constexpr Color PoisonSlipColor{0.7f, 0.1f, 0.7f};
  static constexpr Color MissColor{1, 0.29f, 0.29f};
  static constexpr Color InvalidColor{1, 1, 1};

  void Play(const FieldCharacterUITextInfo& info, Vector3 worldPos, float offsetX, float offsetZ);
  /// A small text that stays where it is put.
  void PlaySimpleText(std::string_view text, Vector3 worldPos);
  void OnUpdate(float delta) override;
  /// Puts it off screen.
  void Stop();
  void Move(Vector3 worldPos);
  void SetTransparency(float alpha) override;
  /// Whether it tells of a hit on an enemy.
  bool IsForEnemy() const { return isForEnemy; }
  /// What it shows, in its layer's units from the middle.
  Rect Area() const;
  /// All that it covers from now to its end: a scrolling text's way up as well.
  Rect Reach() const;
  /// Moves sideways out of that part of its layer, given in its layer's units from the middle: to the side that it
  /// stands on, or to the other where that side has no room.
  void KeepClearOf(const Rect& area);
  /// Where it may be stepped to stand clear of others: within the screen, or no further out than the field put it;
  /// none when it is not on a canvas.
  std::optional<Rect> Room() const;
  /// Moves across its layer, and keeps the step while it plays.
  void StepBy(Vector2 move);
  /// Called each time that it has played to its end.
  void SetCallback(Action<Ref<FieldCharacterUIText>> func) { onAnimationFinishedCallback = std::move(func); }

 protected:
  void Start(bool scrolls, Vector3 from);

 private:
  void Write(const FieldCharacterUITextInfo& info, bool scrolls);
  void Scroll();
  void Shrink();

  Ref<Text> textMesh;
  FIELDS(textMesh)

  bool isScroll = false;
  bool isForEnemy = false;
  /// What is left of it.
  float playDuration = 0;
  Vector3 fromPosition, toPosition;
  /// Across the layer from where the field puts it.
  Vector2 step;
  Action<Ref<FieldCharacterUIText>> onAnimationFinishedCallback;
  std::string noDamageText, avoidText;
};

/// Scrolls the words of its own template.
class FieldCharacterUILevelUpText final : public FieldCharacterUIText {
 public:
  void Play(Vector3 worldPos, float offsetX, float offsetZ) {
    Start(/*scrolls=*/true, worldPos + Vector3{offsetX, 0, offsetZ});
  }
};

}  // namespace field
