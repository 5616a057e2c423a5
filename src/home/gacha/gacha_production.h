#pragma once

#include <vector>

#include "data/master/rows/offers.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/toolkit/icons/ui_icon.h"
#include "ui/toolkit/ui_control_base.h"

namespace home {

/// Reveals a draw's prizes one by one, and ends on the buttons to draw again, share and go back. It grants nothing.
/// `GachaScreen` makes one for each draw.
class GachaProduction final : public UIControlBase {
 public:
  struct GachaProductionPrize {
    int gachaTableId = 0;
    /// An item has its rarity in the first, and 0 in the second.
    int beforeRarity = 0, afterRarity = 0;
    /// A hero who could rise no further, and brought gacha points instead.
    bool rarityMax = false;
    bool isNew = false;
    int beforeGachaPoint = 0, afterGachaPoint = 0;
  };

  enum class ProductionPattern { CharacterNew, CharacterRealityUp, CharacterRealityMax, ItemGet, EquipGet };
  enum class ProductionState { Start, Open, PointGet, RealityUp, EquipStatus, NewCharaStatus, End, EndAllDisplay };
  enum class EffectType { Copper, SilverGold, Rainbow };

  struct PowerUpParamImages {
    void SetActiveGroup(bool active) const;
    void SetValues(int before, int after) const;
    void ShowBeforeOnly() const;

    Ref<Text> beforeParam, afterParam;
    Ref<Node> arrowImage;
    FIELDS(beforeParam, afterParam, arrowImage)
  };

  struct ResultButtons {
    Ref<ButtonExtention> button;
    Ref<Node> costNum;
    Ref<Text> haveNum;
    FIELDS(button, costNum, haveNum)
  };

  static EffectType GetRarityEffectType(const MasterGachaTable& prizeMaster);
  static void OpenDetail(int gachaTableId);
  static void OnPostingSnsButtonClicked();

  void Init(int gachaId, MasterGachaConsumeType costType, std::vector<GachaProductionPrize> gachaPrizes,
            Action<> retryFunc, Action<> closeFunc);
  /// The developer menu's preview of one prize at that rarity, as a draw would show it. It ends on the back button,
  /// which runs `closeFunc`, and offers no further draw.
  void InitDebug(int gachaId, MasterGachaConsumeType costType, int gachaPrizeId, int getRarity, bool newFlag,
                 Action<> closeFunc);
  void Destroy() { ButtonEventClear(); }

  bool IsMultiGacha() const { return gachaProductionPrizes.size() > 1; }
  void ChangeState(ProductionState state);
  void NextState();
  /// Finishes the running step, with all that it would still have shown and played.
  void TapSkip();
  /// Goes straight to the grid.
  void MultiGachaSkip();
  void GachaStartFunction(int gachaId, MasterGachaConsumeType costType);

 private:
  using UIControlBase::Init;

  static constexpr Vector2 CharaIconSize{256, 324}, ResultCharaIconSize{140, 176};
  static constexpr Vector2 ItemIconSize{256, 256}, ResultItemIconSize{140, 140};
  static constexpr float MULTI_GACHA_ADD_INTERVAL = 3;

  /// Empties the parent first. None for an id without a row.
  static Ref<UIIcon> ReplaceIcon(Ref<Node> parent, int iconId, Vector2 size);

  void EachFrame() override { stateExeTime += Time::Delta(); }

  void InitSetUp(int gachaId);
  void AddResultCell(const GachaProductionPrize& prize);
  const ResultButtons& RetryButton() const;
  void LoopSetUp(std::size_t loopCount);
  void SetUpItem(int itemId);
  void SetUpHero(int heroId);
  void ShowHeroIcon(int rarity);
  void HideObject();
  void ShowProgress(std::size_t shown);

  void Advance();
  void EnterStart();
  void EnterOpen();
  void EnterStatus(Node& frame);
  void EnterRealityUp();
  void EnterPointGet();
  void EnterEnd();
  void EnterEndAllDisplay();
  /// Starts the state's sequence, at whose end `onEnd` runs and the next state follows.
  Sequence BeginSequence(Action<> onEnd = nullptr);
  float StatusWait() const;
  void Celebrate(const Node& label, Node& frame) const;
  Action<> RevealAfter(const PowerUpParamImages& param, Node& frame);

  Ref<Node> lottyItemIconTransform, exchangePointIconTransform, magicCircle, resultFrame;
  Ref<Text> resultNameText;
  Ref<Node> textImageGet, textImageRarityUp, textImageRarityMax, newIcon;
  Ref<Node> statusPointFrame, statusCharaParamFrame, statusFirstCharaParamFrame, statusEquipParamFrame;
  Ref<Image> statusParamBeforeRare, statusParamAfterRare, statusParamRareArrow, statusFirstCharaParamRare;
  PowerUpParamImages statusCharaParamHp, statusCharaParamPower, statusGachaPoint;
  Ref<Text> statusEquipParamHp, statusEquipParamPower, statusEquipSkillDescription;
  Ref<Text> statusFirstCharaParamHp, statusFirstCharaParamPower;
  Ref<Node> statusEquipSkillIcon, whiteFlashTransform, scrollContents;
  Ref<CanvasGroup> whiteFlashCvsGroup;
  ResultButtons jewelButton, ticketButton, pointButton;
  Ref<Button> bgButton, postingSnsButton, skipButton, backButton;
  Ref<Node> getEffectCopper, getEffectSilverGold, getEffectRainbow;
  std::shared_ptr<Template> fireworks, gachaResultIconPrefab;
  /// A piece's rarity, in the stars of a hero's.
  OptionalRef<Image> statusEquipParamRare;
  /// In a draw of several, which prize this is of how many: "<1>" and "<2>".
  OptionalRef<Text> progressText;
  FIELDS(lottyItemIconTransform, exchangePointIconTransform, magicCircle, resultFrame, resultNameText, textImageGet,
         textImageRarityUp, textImageRarityMax, newIcon, statusPointFrame, statusCharaParamFrame,
         statusFirstCharaParamFrame, statusEquipParamFrame, statusParamBeforeRare, statusParamAfterRare,
         statusParamRareArrow, statusFirstCharaParamRare, statusCharaParamHp, statusCharaParamPower, statusGachaPoint,
         statusEquipParamHp, statusEquipParamPower, statusEquipSkillDescription, statusFirstCharaParamHp,
         statusFirstCharaParamPower, statusEquipSkillIcon, whiteFlashTransform, scrollContents, whiteFlashCvsGroup,
         jewelButton, ticketButton, pointButton, bgButton, postingSnsButton, skipButton, backButton, getEffectCopper,
         getEffectSilverGold, getEffectRainbow, fireworks, gachaResultIconPrefab, statusEquipParamRare, progressText)

  ProductionPattern productionPattern = ProductionPattern::ItemGet;
  ProductionState productionState = ProductionState::Start;
  float stateExeTime = 0;
  Sequence stateMainSequence;
  Ref<UIIcon> createItemIconObject, createPointIconObject;
  Vector2 newIconOriginPos;

  MasterGachaConsumeType selectCostType = MasterGachaConsumeType::Jem;
  int selectGachaId = 0;
  std::vector<GachaProductionPrize> gachaProductionPrizes;
  std::size_t showLoopCount = 0;
  GachaProductionPrize selectProductionPrize;
  Action<> retryGachaFunc;
  bool isPreview = false;
};

}  // namespace home
