/*
 * Checks powering up, fusing and selling equipment, partly by taps and partly by direct calls to
 * the screens and their static checks. The fixture puts two equal pieces into the box before home
 * opens, then goes to the refine list; the tests compare the box, gold, items and party before and
 * after. Limits such as the top rarity come from the master data, and rows added by a test supply
 * the cases around them.
 */
#include <fmt/format.h>

#include "data/master/ids/text_ids.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/game_parameter.h"
#include "home/home_test.h"
#include "home/refine/home_fusion_panel.h"
#include "home/refine/home_refine_equipment_list_panel.h"
#include "home/refine/owned_piece.h"
#include "home/refine/refine_screens.h"
#include "support/rows.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {
namespace {

constexpr int Cap = 21101;

class Refining : public test::HomeTest {
 protected:
  /// Ends on the refine list, with two caps of level 3.
  Refining() {
    // The box ids tell the two pieces apart, as their master id and level are the same.
    for (auto* id : {&first, &second}) *id = Box().AddCollectiveEquip(Cap, 3)->EquipBoxId();
    EnterHome();
    GoTo(HomeScreenType::RefineEquipmentList);
    RunSeconds(2);
  }

  static LocalCollectiveEquipBox& Box() { return *Saves().CollectiveEquipBox(); }

  std::string first, second;
};

// A stack used up by the power-up stays listed at 0, for the screen to show it greyed.
TEST_F(Refining, APowerUpTakesItsExactCostAndIsRefusedWithoutIt) {
  // Looked up once and read again after each attempt, so its Level() has to follow the saved
  // piece.
  const OwnedPiece piece = OwnedPiece::Find(first).value();
  const PowerUpCost cost(piece);
  auto& screen = Home().GetScreen<RefineEquipmentListScreen>();
  Saves().ItemBox()->FillItem(50, /*isAdd=*/false);
  // Each material is set to exactly what is needed, so that gold alone decides the first attempt
  // and a successful one leaves every stack of the cost at 0.
  for (const auto& each : cost.materials) Saves().ItemBox()->Find(each.itemId)->SetCount(each.need);
  // One gold short is the nearest amount that must be refused.
  Saves().Player()->SetGold(cost.gold - 1);
  screen.PowerUpEquip(first);
  EXPECT_EQ(piece.Level(), 3);

  Saves().Player()->SetGold(cost.gold);
  Play("tap Content/UIIcon\nwait 1\ntap Frame/PowerUp\nwait 0.4");
  // The tap takes whichever icon it finds first, so the sum is checked: 3 + 3 before, 3 + 4 or 4 +
  // 3 after.
  EXPECT_EQ(piece.Level() + OwnedPiece::Find(second)->Level(), 7);
  EXPECT_EQ(Saves().Player()->Gold(), 0);
  for (const auto& each : cost.materials) {
    const auto stack = Saves().ItemBox()->Find(each.itemId);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->Count(), 0);
  }
}

TEST_F(Refining, AFusionOfAWornBaseKeepsItsLevelAndSlot) {
  Saves().Party()->EquipCollectiveEquip(1, first);
  Play("tap FusionTab\nwait 0.6\ntap Content/UIIcon");
  Settle(HomeScreenType::Fusion);
  RunSeconds(2);
  // A base without any material is refused, and the refusal must leave both pieces for the fusion
  // below.
  EXPECT_FALSE(Home().GetScreen<FusionScreen>().ExecuteFusion(second, {}));

  Play(
      "tap Content/UIIcon\nwait 0.6\ntap Fuse\nwait 1\ntap Skip\nuntil FusionProduction/Back\ntap "
      "FusionProduction/Back");
  Settle(HomeScreenType::RefineEquipmentList);
  // Base and material are both used up and one new piece takes their place.
  ASSERT_EQ(Box().CollectiveEquipList().size(), 1u);
  const auto result = Box().CollectiveEquipList().front();
  EXPECT_EQ(result->MasterCollectiveEquipId(), Cap + 1);
  EXPECT_EQ(result->Level(), 3);
  // The result is looked up by its own box id, so the party must have been pointed from the old
  // base to the new piece.
  EXPECT_EQ(Saves().Party()->FindEquipSlotIndex(result->EquipBoxId()), 1);
}

TEST_F(Refining, AFusionInAFullBoxGivesItsResult) {
  // Two caps are in the box already, so the last two rounds of this loop find it full.
  for (int i = 0; i < LocalCollectiveEquipBox::MaxCount; ++i) Box().AddCollectiveEquip(Cap + 1, 1);
  ASSERT_TRUE(Home().GetScreen<FusionScreen>().ExecuteFusion(first, {second}));
  // The full box loses base and material and gains the result: MaxCount - 2 + 1.
  EXPECT_EQ(std::ssize(Box().CollectiveEquipList()), LocalCollectiveEquipBox::MaxCount - 1);
  const auto result = Box().CollectiveEquipList().back();
  EXPECT_EQ(result->MasterCollectiveEquipId(), Cap + 1);
  EXPECT_EQ(result->Level(), 3);
}

TEST_F(Refining, APieceFusesOnlyBelowTheTopRarityAndPowersUpOnlyBelowItsTopLevel) {
  const int top = MasterLoader::LoadGameParameter()->equipMaxRarity;
  constexpr int BelowTop = 99001, AtTop = 99002;
  for (const auto& [id, rarity] : {std::pair{BelowTop, top - 1}, {AtTop, top}}) {
    // Both rows name a next piece, so the refusal at the top rarity cannot come from a missing
    // successor.
    test::AddRow<MasterCollectiveEquip>(
        id, fmt::format(R"({{"rarity": {}, "nextRarityCollectiveEquipId": {}}})", rarity, Cap + 1));
  }
  const struct {
    // The number of materials relative to what the rarity asks for: -1 is one too few, 1 is one
    // too many, and both must be refused.
    int id, extraMaterials;
    bool canFuse;
  } fusions[] = {{BelowTop, 0, true}, {BelowTop, -1, false}, {BelowTop, 1, false}, {AtTop, 0, false}};
  for (const auto& c : fusions) {
    const std::string base = Box().AddCollectiveEquip(c.id, 1)->EquipBoxId();
    HomeFusionPanel::Materials materials;
    const int needed = MasterLoader::GetFusionMaterialNumByRarity(MasterLoader::RequireCollectiveEquip(c.id)->rarity);
    for (int i = 0; i < needed + c.extraMaterials; ++i)
      materials.at(i) = Box().AddCollectiveEquip(c.id, 1)->EquipBoxId();
    EXPECT_EQ(HomeFusionPanel::CheckFusion(base, materials), c.canFuse) << c.id << " with " << c.extraMaterials;
  }

  const auto cap = MasterLoader::RequireCollectiveEquip(Cap);
  const int topLevel = MasterLoader::GetEquipmentMaxLevelByRarity(cap->rarity);
  // The last level that still allows a power-up and the first that does not.
  for (const auto& [level, canLevel] : {std::pair{topLevel - 1, true}, {topLevel, false}}) {
    const auto piece = Box().AddCollectiveEquip(Cap, level);
    EXPECT_EQ(HomeRefineEquipmentListPanel::CheckEnablePowerUpSelect(*piece, *cap), canLevel) << level;
  }
}

TEST_F(Refining, ASaleWarnsOfAPieceFromTheWarningRarityOn) {
  const int warning = MasterLoader::LoadGameParameter()->equipSaleWarningRarity;
  // The notice is built with the warning rarity filled in, so the search below matches the whole
  // localized sentence.
  const std::string notice = MasterLoader::GetLocalizedText(TextId::EquipSellRareWarnText, {std::to_string(warning)});
  auto& screen = Home().GetScreen<RefineEquipmentListScreen>();
  // One rarity below the limit, the limit itself and one above: with a limit of 4, rarity 3 gives
  // no warning while 4 and 5 do.
  for (const auto& [rarity, warns] : {std::pair{warning - 1, false}, {warning, true}, {warning + 1, true}}) {
    // Adding the rarity gives each case its own master row.
    const int id = 99100 + rarity;
    test::AddRow<MasterCollectiveEquip>(id, fmt::format(R"({{"rarity": {}}})", rarity));
    screen.SaleEquip({Box().AddCollectiveEquip(id, 1)->EquipBoxId()});
    const auto dialog = UIPopWindow::PopCommonInstance();
    const std::string text(dialog->GetNode().Find("Window/Frame/Message/Description")->GetComponent<Text>()->GetText());
    EXPECT_EQ(text.find(notice) != std::string::npos, warns) << rarity << ": " << text;
    // Answering No and waiting for the window to go ensures that the next round reads its own
    // dialog.
    Play("wait 0.7\ntap Buttons/No\nuntil-gone PopCommonWindow");
  }
}

TEST_F(Refining, ASalePaysForTheChosenPieceOnly) {
  // Starting from 0 makes the final balance equal to the payment, so a payment for both caps would
  // show.
  Saves().Player()->SetGold(0);
  Play("tap SaleTab\nwait 0.6\ntap Content/UIIcon\nwait 0.6\ntap Sell\nwait 1\ntap Buttons/Yes\nwait 1");
  EXPECT_EQ(Box().CollectiveEquipList().size(), 1u);
  EXPECT_EQ(Saves().Player()->Gold(), MasterLoader::RequireCollectiveEquip(Cap)->salePrice);
}

}  // namespace
}  // namespace home
