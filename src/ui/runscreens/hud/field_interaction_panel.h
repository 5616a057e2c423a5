#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "frame/widgets/ui_widget.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace ui {

class FieldBossGauge;
class FieldBossSubjugationPanel;
class FieldExpGauge;
class FieldMusicIntroduction;
class FieldNextFloorAdvertize;

/// The HUD of a run: floor, score, menu button, the floating stick, and the gauges and banners, of which it decides
/// which may show together. It takes pointers itself, outside the shared tap rules.
class FieldInteractionPanel final : public UIWidget,
                                    public PointerDownHandler,
                                    public PointerUpHandler,
                                    public DragHandler {
 public:
  /// Whether the ring trails a finger that goes beyond it, as it does by default, or holds the knob back.
  static bool IsMovingStickAxis();
  static void SetMovingStickAxis(bool value);

  void CreateAction() override;
  using UIWidget::Init;
  void Init(Ref<Canvas> canvas, Action<> initializedCallback = nullptr);

  /// The drag handler is told a direction and a power from 0 to 1, in every frame in which the stick is tilted.
  void RegisterCallbacks(Action<Vector2, float> dragPanelFunc, Action<> releasePanelFunc,
                         Action<> clickChangeButtonFunc, Action<> clickMenuButtonFunc,
                         Action<int, int> onExpGaugeMaxFunc, Action<int> onPlayingExpAnimationFunc);
  void RegisterBossSubjugationCallbacks(Action<> onWaitStart, Action<Action<bool>> onBeginEnding, Action<> onComplete);
  void UnregisterCallbacks();

  /// For each floor. `isComeback` marks the first floor of a resumed run whose way on is already open: its hint plays
  /// at once.
  void SetUp(int floorNum, int inCurrentExp, bool isComeback);
  void Pause();
  void Resume();
  /// Between floors. A finger that holds the stick steers no more until it is lifted and pressed again.
  void Reset();
  /// Before it is destroyed; it holds nothing that needs giving back.
  void Clear() {}

  /// The lowest screen height, in pixels from the bottom, of the bar along the top: the floor, the score, the menu
  /// button and the gauges below them, shown or not. What the world shows stays below it.
  std::optional<float> TopBarBottom() const;

  void SetScore(int score);
  void AddExp(int exp);
  void SetupBossGauge(std::string_view bossName, int currentHp, int maxHp);
  /// `currentHp` is that before the change, and `val` is negative for damage.
  void ChangeHBossHpRatio(std::string_view bossName, int currentHp, int maxHp, int val);
  void SetupBossSubjugation(std::string_view bossName);
  void PlayBossSubjugation();
  /// Has the hint play as soon as no gauge shows.
  void EnableNextFloorAdvertize() { showNextFloorAdvertizeTrigger = true; }
  void PlayNextFloorAdvertize();
  void StopNextFloorAdvertize();
  void IntroduceMusic(int masterSoundId);

  /// Lets go of the stick without telling anyone.
  void ResetState();
  void Release() { onReleasePanel(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  /// The stick's radius, in layout units.
  static constexpr float ControlStickFollowDistance = 75;
  static constexpr Vector2 DefaultPositionOfControlStick{-1000, -1000};

  void EachFrame() override;
  void OnMenuButtonClicked();
  void PlaceStick(Vector2 position);
  void ShowStick(bool isShown);

  Ref<Node> touchPanel;
  Ref<Button> menuButton;
  Ref<Text> floorText, scoreText;
  /// The ring and the knob, both anchored at the lower left corner.
  Ref<RectTransform> controlStickBase, controlStick;
  Ref<FieldExpGauge> expGauge;
  Ref<FieldBossGauge> bossGauge;
  Ref<FieldMusicIntroduction> musicIntroduction;
  float scoreUpDuration = 0.5f;
  Ref<FieldBossSubjugationPanel> bossSubjugation;
  Ref<FieldNextFloorAdvertize> nextFloorAdvertize;
  FIELDS(touchPanel, menuButton, floorText, scoreText, controlStickBase, controlStick, expGauge, bossGauge,
         musicIntroduction, scoreUpDuration, bossSubjugation, nextFloorAdvertize)

  Ref<Canvas> canvasIF;
  std::optional<int> stickPointerId;
  Vector2 dragDirection;
  float dragPower = 0;
  bool showNextFloorAdvertizeTrigger = false;
  bool isPausingGauge = false;

  Action<Vector2, float> onDragPanel;
  Action<> onReleasePanel, onClickChangeButton, onClickMenuButton;

  Tween scoreAnimationSequence;
  int scoreOnBeginAnimation = 0;
};

}  // namespace ui
