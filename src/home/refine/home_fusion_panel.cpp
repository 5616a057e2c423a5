/*
 * Lets the player pick the materials for one fusion. `Reset` shows the base beside its result and
 * empties the slots; a tap in the list then goes through `SelectFusionEquip`, which puts a piece
 * in or takes it out. One slot index ties together the box id, the pooled icon and the selection
 * marker. `CheckFusion` decides whether the fusion button can be pressed, and `ReleasePoolIcon`
 * gives the icons back.
 */
#include "home/refine/home_fusion_panel.h"

#include "data/master/rows/game_parameter.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/refine/owned_piece.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/text_util.h"

namespace home {

REGISTER_COMPONENT(HomeFusionPanel)

namespace {

Ref<UIIcon> ShowPiece(Ref<Node> area, const MasterCollectiveEquip& row, int level) {
  const Ref<UIIcon> icon = IconResource::CreateIconTryPool(area, row.masterIconId);
  if (!icon) return nullptr;
  icon->Show(/*withText=*/true, /*withButton=*/false);
  // The level is measured against the row's own rarity, so base and result can differ here: the
  // same level may be the top for one and a plain number for the other.
  level < MasterLoader::GetEquipmentMaxLevelByRarity(row.rarity) ? icon->SetLevel(level) : icon->SetLevelMax();
  return icon;
}

std::string RarityText(const MasterCollectiveEquip& row) {
  return TextUtil::FractionText(row.rarity, MasterLoader::LoadGameParameter()->equipMaxRarity);
}

std::size_t MaterialsNeeded(const OwnedPiece& piece) {
  return static_cast<std::size_t>(MasterLoader::GetFusionMaterialNumByRarity(piece.row->rarity));
}

}  // namespace

void HomeFusionPanel::Init(FusionAction fusionButtonClickFunc, Action<> backButtonClickFunc) {
  collectEquipPanel->InitFusion([this](const std::string& boxId) { SelectFusionEquip(boxId); },
                                std::move(backButtonClickFunc));
  onFusionButtonClickFunc = std::move(fusionButtonClickFunc);
  RegisterClickFunction(fusionExeButton, [this] { OnFusionButtonClickFunc(); });
  Init();
}

void HomeFusionPanel::Reset(const std::string& inFusionBaseEquipmentBoxId) {
  // The id must belong to an owned piece, as `value()` throws otherwise.
  const OwnedPiece base = OwnedPiece::Find(inFusionBaseEquipmentBoxId).value();
  fusionBaseLocalCollectiveEquip = base.record;
  collectEquipPanel->ResetFusion(inFusionBaseEquipmentBoxId, base.MasterId());
  filling.Begin(*this, *collectEquipPanel);

  beforeEquipPoolIcon = ShowPiece(beforeEquipTransform, *base.row, base.Level());
  beforeEquipText->SetText(RarityText(*base.row));
  equippedMaker->SetActive(base.IsWorn());
  const auto result = MasterLoader::RequireCollectiveEquip(base.row->nextRarityCollectiveEquipId);
  afterEquipPoolIcon = ShowPiece(afterEquipTransform, *result, base.Level());
  afterEquipText->SetText(RarityText(*result));

  // Slots beyond the need are hidden: a need of 3 shows slots 0 to 2 and hides 3 and 4.
  for (std::size_t i = 0; i < MAX_MATERIAL_NUM; ++i)
    materialIconList[i]->Parent()->SetActive(i < MaterialsNeeded(base));
  // This clears just the ids. The pooled icons go back through `ReleasePoolIcon`, which has to run
  // before another `Reset` overwrites the references to them.
  materialEquipmentBoxIds = {};
  FusionButtonInteractable(false);
}

void HomeFusionPanel::SelectFusionEquip(const std::string& boxId) {
  // A second tap on a chosen piece takes it out again.
  if (TryRemoveSelectEquip(boxId)) return;
  const OwnedPiece piece = OwnedPiece::Find(boxId).value();
  // The first empty slot, so a gap left in the middle is filled before later ones. With none empty
  // this is 5, which fails the range check below.
  const auto slot =
      static_cast<std::size_t>(std::ranges::find(materialEquipmentBoxIds, "") - materialEquipmentBoxIds.begin());
  // The kind is compared first. Past that test the piece shares the base's row, so its own rarity
  // gives the base's need.
  if (CheckEnableFusionMaterialSelect(fusionBaseLocalCollectiveEquip->MasterCollectiveEquipId(), *piece.record) &&
      slot < std::min(MaterialsNeeded(piece), MAX_MATERIAL_NUM)) {
    materialIconPoolList[slot] = ShowPiece(materialIconList[slot], *piece.row, piece.Level());
    materialEquipmentBoxIds[slot] = boxId;
    collectEquipPanel->SetSelectedMaker(materialSelectedMaker[slot], boxId);
  }
  FusionButtonInteractable(CheckFusion(fusionBaseLocalCollectiveEquip->EquipBoxId(), materialEquipmentBoxIds));
}

bool HomeFusionPanel::TryRemoveSelectEquip(const std::string& boxId) {
  // The id must not be empty, since that would match an empty slot.
  const auto slot = std::ranges::find(materialEquipmentBoxIds, boxId);
  if (slot == materialEquipmentBoxIds.end()) return false;
  ReleaseIcon(materialIconPoolList[static_cast<std::size_t>(slot - materialEquipmentBoxIds.begin())]);
  collectEquipPanel->RemoveSelectedMaker(boxId);
  // Cleared in place, not erased, so the other slots keep the index their icons and markers use.
  slot->clear();
  // Needs no check: the slots filled never exceed the need, so one fewer is too few.
  FusionButtonInteractable(false);
  return true;
}

bool HomeFusionPanel::CheckFusion(const std::string& baseEquipBoxId, const Materials& materialEquipBoxIds) {
  const auto base = OwnedPiece::Find(baseEquipBoxId);
  if (!base || base->row->rarity >= MasterLoader::LoadGameParameter()->equipMaxRarity) return false;
  if (base->row->nextRarityCollectiveEquipId == 0) return false;

  std::size_t count = 0;
  for (const auto& boxId : materialEquipBoxIds) {
    // Empty slots are skipped, and the count must match exactly: two pieces for a need of three
    // fail.
    if (boxId.empty()) continue;
    const auto material = OwnedPiece::Find(boxId);
    if (!material || material->MasterId() != base->MasterId()) return false;
    ++count;
  }
  return count == MaterialsNeeded(*base);
}

bool HomeFusionPanel::CheckEnableFusionMaterialSelect(int baseMasterCollectiveEquipId,
                                                      const LocalCollectiveEquip& equip) {
  return equip.MasterCollectiveEquipId() == baseMasterCollectiveEquipId;
}

void HomeFusionPanel::FusionButtonInteractable(bool active) { fusionExeButton->SetInteractable(active); }

void HomeFusionPanel::OnFusionButtonClickFunc() {
  onFusionButtonClickFunc(fusionBaseLocalCollectiveEquip->EquipBoxId(), materialEquipmentBoxIds);
}

void HomeFusionPanel::ReleasePoolIcon() {
  // Asked before `Stop`, while the filling can still report that it is running. An interrupted
  // filling has its indication ended here.
  if (filling.IsRunning()) IconFilling::EndIndication();
  filling.Stop();
  ReleaseIcon(beforeEquipPoolIcon);
  ReleaseIcon(afterEquipPoolIcon);
  for (auto& icon : materialIconPoolList) ReleaseIcon(icon);
  collectEquipPanel->ReleaseListIcon();
}

void HomeFusionPanel::ReleaseIcon(Ref<UIIcon>& icon) {
  // The handler goes before the icon returns to the pool, where it can be taken for another use.
  // The emptied reference makes a repeated release harmless to that next user.
  if (icon) RemoveButtonFunction(icon->GetButton());
  IconResource::ReleaseUIIcon(std::exchange(icon, nullptr));
}

void HomeFusionPanel::Destroy() {
  DestroyList(std::exchange(collectEquipPanel, nullptr));
  ButtonEventClear();
}

}  // namespace home
