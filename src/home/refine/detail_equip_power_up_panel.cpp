/*
 * Fills the popup for one piece and refreshes it in place after a level-up. `SetDetail` binds the
 * button to a piece; a press runs the owner's action, launches the bursts and redraws. The later
 * two look the piece up again by its box id, so they work from the level the action left behind.
 * Stats are drawn in any case, the cost just while the piece can still gain a level.
 */
#include "home/refine/detail_equip_power_up_panel.h"

#include "data/master/ids/refine_ids.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "home/refine/owned_piece.h"
#include "home/refine/spark_burst.h"
#include "ui/toolkit/icons/ui_icon.h"
#include "ui/toolkit/text_util.h"

namespace home {

REGISTER_COMPONENT(DetailEquipPowerUpPanel)

namespace {

constexpr float FireworksGapSeconds = 0.1f, FireworksLifeSeconds = 2;

// `levelsUp` counts from the piece's present level: 0 is now, 1 the level on offer.
int HpAt(const OwnedPiece& piece, int levelsUp) {
  return MasterLoader::GetCollectiveEquipMaxHpByLevel(piece.MasterId(), piece.Level() + levelsUp);
}

int AttackAt(const OwnedPiece& piece, int levelsUp) {
  return MasterLoader::GetCollectiveEquipAllAttackByLevel(piece.MasterId(), piece.Level() + levelsUp);
}

}  // namespace

void DetailEquipPowerUpPanel::SetDetail(const std::string& targetEquipBoxId, Action<std::string> onPowerUpFunc) {
  ButtonEventClear();
  // An empty reference makes `SetStatusPanel` create the icon for the new piece. Redraws after a
  // press find it set and keep it.
  equipUiIcon = nullptr;
  SetStatusPanel(targetEquipBoxId);
  RegisterClickFunction(powerUpButton, [=, this] {
    onPowerUpFunc(targetEquipBoxId);
    GeneratePowerUpEffect(targetEquipBoxId);
    SetStatusPanel(targetEquipBoxId);
  });
}

void DetailEquipPowerUpPanel::SetStatusPanel(const std::string& targetEquipBoxId) {
  // The id must belong to an owned piece, as `value()` throws on an empty result.
  const OwnedPiece piece = OwnedPiece::Find(targetEquipBoxId).value();
  ShowStats(piece);
  if (!equipUiIcon) equipUiIcon = ShowIcon(equipIconRect, piece.row->masterIconId);
  equippedMark->SetActive(piece.IsWorn());
  ShowSkillOf(*piece.row, skillIcon, *skillDescription);

  // Rows are blanked first because `ShowCost` fills just those it needs. At the top level it isn't
  // called, and they stay hidden.
  for (const MaterialEquip& row : materialEquips) {
    row.needNum->SetText("");
    row.haveNum->SetText("");
    row.icon->Parent()->SetActive(false);
  }
  powerUpMaxWarnText->SetActive(!piece.CanLevel());
  powerUpButton->GetNode().SetActive(piece.CanLevel());
  if (piece.CanLevel()) ShowCost(piece);
}

void DetailEquipPowerUpPanel::ShowStats(const OwnedPiece& piece) {
  // At the top level the after column shows the localized max text in place of numbers.
  const auto next = [&piece](const TextUtil::Value& value) {
    return TextUtil::RichTextBlue(
        piece.CanLevel() ? value.text : MasterLoader::GetLocalizedText(TextId::MasterTextIdLvMaxParamText));
  };
  equipName->SetText(MasterLoader::GetLocalizedText(piece.row->equipNameTextId));
  beforeLevel->SetText(TextUtil::FractionText(piece.Level(), piece.MaxLevel()));
  beforeHp->SetText(std::to_string(HpAt(piece, 0)));
  beforePower->SetText(std::to_string(AttackAt(piece, 0)));
  afterLevel->SetText(next(TextUtil::FractionText(piece.Level() + 1, piece.MaxLevel())));
  afterHp->SetText(next(HpAt(piece, 1)));
  afterPower->SetText(next(AttackAt(piece, 1)));
}

void DetailEquipPowerUpPanel::ShowCost(const OwnedPiece& piece) {
  PowerUpCost cost(piece);
  // Zero needs go before the cut to the row count, so they take up no row: needs of 3, 0 and 2
  // fill the first two rows. The cut keeps `index` inside `materialEquips`.
  std::erase_if(cost.materials, [](const auto& material) { return material.need == 0; });
  cost.materials.resize(std::min(cost.materials.size(), materialEquips.size()));

  for (std::size_t index = 0; const auto& [itemId, need, held] : cost.materials) {
    const MaterialEquip& row = materialEquips[index++];
    row.icon->Parent()->SetActive(true);
    ShowIcon(row.icon, MasterLoader::RequireItem(itemId)->masterIconId);
    row.needNum->SetText(std::to_string(need));
    row.haveNum->SetText(held < need ? TextUtil::RichTextRed(held) : std::to_string(held));
  }
  powerUpCost->SetText(cost.HasGold() ? TextUtil::AmountText(cost.gold) : TextUtil::RichTextAmountRed(cost.gold));
  PowerUpButtonInteractable(cost.IsAffordable());
}

void DetailEquipPowerUpPanel::GeneratePowerUpEffect(const std::string& targetEquipBoxId) {
  const OwnedPiece piece = OwnedPiece::Find(targetEquipBoxId).value();
  const Sequence sequence = Sequence::Create();
  // Intervals add up: with three bursts they start at 0.1, 0.2 and 0.3 seconds, and removal
  // follows at 2.3.
  const auto burstAt = [&](Ref<Text> value) {
    sequence.AppendInterval(FireworksGapSeconds).AppendCallback(Bind([this, value] {
      powerUpFireWorksObjects.push_back(powerUpFireWorks->Launch(value->GetNode().Parent(), value->GetNode()));
    }));
  };
  burstAt(afterLevel);
  if (HpAt(piece, 0) != HpAt(piece, 1)) burstAt(afterHp);
  if (AttackAt(piece, 0) != AttackAt(piece, 1)) burstAt(afterPower);
  sequence.AppendInterval(FireworksLifeSeconds).OnComplete(Bind(&DetailEquipPowerUpPanel::RemoveFireworks));
}

void DetailEquipPowerUpPanel::RemoveFireworks() {
  // The list is emptied before the nodes are destroyed, so a later call can't destroy the same
  // ones twice.
  for (const auto& fireworks : std::exchange(powerUpFireWorksObjects, {})) fireworks->Destroy();
}

void DetailEquipPowerUpPanel::PowerUpButtonInteractable(bool active) { powerUpButton->SetInteractable(active); }

}  // namespace home
