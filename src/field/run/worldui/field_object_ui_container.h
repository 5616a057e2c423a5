#pragma once

#include <optional>
#include <vector>

#include "field/run/worldui/field_ui_places.h"
#include "frame/core/pool.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
}  // namespace engine

namespace field {

class FieldAllyUIHpGauge;
class FieldCharacterUIHpGauge;
class FieldCharacterUILevelUpText;
class FieldCharacterUIText;
class FieldEnemyUIHpGauge;
class FieldObjectUIFollowingText;
class FieldObjectUIWidget;
class FieldPlayerUIHpGauge;
struct FieldCharacterUITextInfo;
enum class FieldCharacterUIHpGaugeType;

using FieldCharacterUITextPool = ComponentPool<FieldCharacterUIText>;
using FieldCharacterUILevelUpTextPool = ComponentPool<FieldCharacterUILevelUpText>;
using FieldObjectUIFollowingTextPool = ComponentPool<FieldObjectUIFollowingText>;
using FieldCharacterUIHpGaugePool = ComponentPool<FieldCharacterUIHpGauge>;

/// Draws all that floats over the field (numbers, labels and gauges) through a camera that moves with the main one,
/// and pools it. As with any pool, it *releases* a widget to its caller and *retains* one that is given back.
class FieldObjectUIContainer final : public Component {
 public:
  static constexpr const char* ResourcePath = "Prefab/FieldObjectUI/FieldObjectUIContainer";

  Routine Init();
  /// After the main camera has moved.
  void OnUpdate(float delta);
  void Destroy();
  bool IsDestroied() const { return isDestroied; }

  // The widgets run on the time that `OnUpdate` is given.
  void ChangeGameSpeed(float /*speed*/) {}
  void Pause() {}
  void Resume() {}

  void ShowText(const FieldCharacterUITextInfo& info, Vector3 worldPos, float worldOffsetX, float worldOffsetZ);
  void ShowLevelUpText(Vector3 worldPos, float worldOffsetX, float worldOffsetZ);

  Ref<FieldPlayerUIHpGauge> ReleasePlayerHpGauge();
  Ref<FieldAllyUIHpGauge> ReleaseAllyHpGauge();
  Ref<FieldEnemyUIHpGauge> ReleaseEnemyHpGauge();
  /// Only the enemies' are kept for reuse.
  void RetainHpGauge(Ref<FieldCharacterUIHpGauge> gauge);
  Ref<FieldObjectUIFollowingText> ReleaseFollowingText();
  void RetainFollowingText(Ref<FieldObjectUIFollowingText> text);

  /// Zero when either camera is missing.
  Vector3 ConvertPositionMainCameraToUICamera(Vector3 worldPos) const;
  void ChangeResolusion(int width, int height);

  bool IsShown() const;
  void ShowAll();
  void HideAll();
  void Enable();
  void Disable();

 private:
  void WhenCreated() override;
  void WhenDestroyed() override { Destroy(); }

  template <class Widget>
  Ref<Widget> CreateWidget(Ref<Widget> origin, Ref<Node> layer);
  Ref<FieldCharacterUIText> CreateText();
  Ref<FieldCharacterUILevelUpText> CreateLevelUpText();
  Ref<FieldObjectUIFollowingText> CreateFollowingText();
  Ref<FieldCharacterUIHpGauge> CreateHpGauge(FieldCharacterUIHpGaugeType type);
  Ref<FieldCharacterUIHpGauge> ReleaseHpGauge(FieldCharacterUIHpGaugeType type);
  void RetainText(Ref<FieldCharacterUIText> text);
  void RetainLevelUpText(Ref<FieldCharacterUIText> text);
  /// Starts a text that rises over the hero's head above his health, so that it does not cover the number.
  void RiseOverHero(FieldCharacterUIText& text);
  /// What the hero covers on the canvas, while he shows.
  std::optional<Rect> HeroArea() const;
  /// Raises the enemies' gauges that would lie on each other, so that each in a crowd can be read.
  void KeepGaugesApart();
  /// Keeps the items' labels and the enemies' numbers off the hero, and the labels off each other.
  void KeepLabelsApart();
  /// Steps a new text clear of the hero, the gauges and the texts on show, so that each can be read.
  void StandApart(FieldCharacterUIText& text);
  /// What the texts on show and the gauges that show cover, in their order: the gauges first.
  std::vector<Rect> Taken(std::optional<Rect> hero) const;
  /// Brings `places` up to date with the widgets, where they may have changed since.
  void RefreshPlaces();
  void Place(FieldObjectUIWidget& widget, std::optional<Rect> box);
  /// What the texts' reach on the canvas is derived from, besides the texts themselves.
  struct View {
    std::uint32_t mainPose = 0, uiPose = 0, layerPose = 0;
    float mainAspect = 0, uiAspect = 0, mainSize = 0, uiSize = 0;
    bool operator==(const View&) const = default;
  };
  View CurrentView() const;

  Ref<Camera> uiCamera;
  Ref<Canvas> uiCanvas;
  Ref<CanvasScaler> uiCanvasScaler;
  Ref<FieldCharacterUIText> textOrigin;
  Ref<FieldCharacterUILevelUpText> levelUpTextOrigin;
  Ref<FieldObjectUIFollowingText> followingTextOrigin;
  Ref<FieldCharacterUIHpGauge> playerHpGaugeOrigin, allyHpGaugeOrigin, enemyHpGaugeOrigin;
  Ref<Node> textLayer, levelUpLayer, followingTextLayer, hpGaugeLayer;
  FIELDS(uiCamera, uiCanvas, uiCanvasScaler, textOrigin, levelUpTextOrigin, followingTextOrigin, playerHpGaugeOrigin,
         allyHpGaugeOrigin, enemyHpGaugeOrigin, textLayer, levelUpLayer, followingTextLayer, hpGaugeLayer)

  Ref<Camera> mainCamera;
  Ref<FieldCharacterUITextPool> textPool;
  Ref<FieldCharacterUILevelUpTextPool> levelUpTextPool;
  Ref<FieldObjectUIFollowingTextPool> followingTextPool;
  Ref<FieldCharacterUIHpGaugePool> enemyHpGaugePool;
  std::vector<Ref<FieldCharacterUIText>> showingTexts;
  std::vector<Ref<FieldCharacterUILevelUpText>> showingLevelUpTexts;
  std::vector<Ref<FieldObjectUIFollowingText>> showingFollowingTexts;
  std::vector<Ref<FieldCharacterUIHpGauge>> showingHpGauges;
  /// Scratch of `KeepGaugesApart`, kept to spare its allocations.
  struct StackedGauge {
    FieldCharacterUIHpGauge* gauge;
    Rect area;
    float rank;
  };
  std::vector<StackedGauge> stackedGauges;
  std::vector<Rect> gaugesBelow;
  bool isDestroied = false;

  FieldUIPlaces places;
  /// Whether every entry of `places` must be looked at again, or only the gauges that changed.
  bool placesStale = true;
  std::vector<Ref<FieldCharacterUIHpGauge>> changedGauges;
  View placesView;
  std::uint64_t nextTextOrder = 0;
};

}  // namespace field
