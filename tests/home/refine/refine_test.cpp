#include "home/home_test.h"
#include "home/refine/owned_piece.h"
#include "home/refine/refine_screens.h"

namespace home {
namespace {

constexpr int Cap = 21101;

class Refining : public test::HomeTest {
 protected:
  /// Ends on the refine list, with two caps of level 3.
  Refining() {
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
  const OwnedPiece piece = OwnedPiece::Find(first).value();
  const PowerUpCost cost(piece);
  auto& screen = Home().GetScreen<RefineEquipmentListScreen>();
  Saves().ItemBox()->FillItem(50, /*isAdd=*/false);
  for (const auto& each : cost.materials) Saves().ItemBox()->Find(each.itemId)->SetCount(each.need);
  Saves().Player()->SetGold(cost.gold - 1);
  screen.PowerUpEquip(first);
  EXPECT_EQ(piece.Level(), 3);

  Saves().Player()->SetGold(cost.gold);
  Play("tap Content/UIIcon\nwait 1\ntap Frame/PowerUp\nwait 0.4");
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
  EXPECT_FALSE(Home().GetScreen<FusionScreen>().ExecuteFusion(second, {}));

  Play(
      "tap Content/UIIcon\nwait 0.6\ntap Fuse\nwait 1\ntap Skip\nuntil FusionProduction/Back\ntap "
      "FusionProduction/Back");
  Settle(HomeScreenType::RefineEquipmentList);
  ASSERT_EQ(Box().CollectiveEquipList().size(), 1u);
  const auto result = Box().CollectiveEquipList().front();
  EXPECT_EQ(result->MasterCollectiveEquipId(), Cap + 1);
  EXPECT_EQ(result->Level(), 3);
  EXPECT_EQ(Saves().Party()->FindEquipSlotIndex(result->EquipBoxId()), 1);
}

TEST_F(Refining, AFusionInAFullBoxGivesItsResult) {
  for (int i = 0; i < LocalCollectiveEquipBox::MaxCount; ++i) Box().AddCollectiveEquip(Cap + 1, 1);
  ASSERT_TRUE(Home().GetScreen<FusionScreen>().ExecuteFusion(first, {second}));
  EXPECT_EQ(std::ssize(Box().CollectiveEquipList()), LocalCollectiveEquipBox::MaxCount - 1);
  const auto result = Box().CollectiveEquipList().back();
  EXPECT_EQ(result->MasterCollectiveEquipId(), Cap + 1);
  EXPECT_EQ(result->Level(), 3);
}

TEST_F(Refining, ASalePaysForTheChosenPieceOnly) {
  Saves().Player()->SetGold(0);
  Play("tap SaleTab\nwait 0.6\ntap Content/UIIcon\nwait 0.6\ntap Sell\nwait 1\ntap Buttons/Yes\nwait 1");
  EXPECT_EQ(Box().CollectiveEquipList().size(), 1u);
  EXPECT_EQ(Saves().Player()->Gold(), MasterLoader::RequireCollectiveEquip(Cap)->salePrice);
}

}  // namespace
}  // namespace home
