#pragma once

#include <array>
#include <string>

#include "home/details/detail_panel_base.h"

namespace home {

class SparkBurst;
struct OwnedPiece;

/// The popup that raises one piece a level at a time. It shows what changes and what that costs.
class DetailEquipPowerUpPanel : public DetailPanelBase {
 public:
  /// Right after `OpenWindow`. The action must have changed the piece by the time it returns.
  void SetDetail(const std::string& targetEquipBoxId, Action<std::string> onPowerUpFunc);
  void SetStatusPanel(const std::string& targetEquipBoxId);
  void GeneratePowerUpEffect(const std::string& targetEquipBoxId);
  void PowerUpButtonInteractable(bool active);

 private:
  struct MaterialEquip {
    /// Its parent is the whole row.
    Ref<Node> icon;
    Ref<Text> needNum, haveNum;
    FIELDS(icon, needNum, haveNum)
  };

  void ShowStats(const OwnedPiece& piece);
  void ShowCost(const OwnedPiece& piece);
  void RemoveFireworks();

  Ref<Node> equipIconRect, skillIcon, equippedMark, powerUpMaxWarnText;
  Ref<Text> equipName, beforeLevel, afterLevel, beforeHp, afterHp, beforePower, afterPower, skillDescription,
      powerUpCost;
  std::array<MaterialEquip, 4> materialEquips;
  Ref<Button> powerUpButton;
  Ref<SparkBurst> powerUpFireWorks;
  FIELDS_WITH(DetailPanelBase, equipIconRect, skillIcon, equippedMark, powerUpMaxWarnText, equipName, beforeLevel,
              afterLevel, beforeHp, afterHp, beforePower, afterPower, skillDescription, powerUpCost, materialEquips,
              powerUpButton, powerUpFireWorks)

  std::vector<Ref<Node>> powerUpFireWorksObjects;
  Ref<UIIcon> equipUiIcon;
};

}  // namespace home
