#include "backend/commands/state/communication_local_storage.h"
#include "home/gacha/gacha_grants.h"
#include "home/gacha/gacha_production.h"
#include "home/home_test.h"

namespace test {
namespace {

using namespace home;

using Gacha = HomeTest;

TEST_F(Gacha, GrantsKnownPrizesOnly) {
  EnterHome();
  const auto pieces = [] { return Saves().CollectiveEquipBox()->CollectiveEquipList().size(); };
  const auto before = pieces();
  GrantGachaItemByMasterTableId(999999);
  EXPECT_EQ(pieces(), before);
  GrantGachaItemByMasterTableId(2211);
  EXPECT_EQ(pieces(), before + 1);
  EXPECT_EQ(Saves().Achievement()->GetCountEquipmentHistory(21102), 1);
}

TEST_F(Gacha, ADrawIsPaidAndRecordedBeforeItsReveal) {
  EnterHome();
  GoTo(HomeScreenType::Gacha);
  Play("tap Gems\nwait 0.6\ntap Yes\nuntil GachaProduction");
  EXPECT_EQ(CommunicationLocalStorage::Instance().PaidAmount(), 200);
  EXPECT_EQ(Saves().ServerManages()->ReceiveGachaList().size(), 1u);
  Play("tap-until GachaProduction/Back\ntap GachaProduction/Back\nuntil FooterPanel/Home");
}

TEST_F(Gacha, EachKindOfPrizeHasItsStatusAndSkipEndsOnTheGrid) {
  EnterHome();
  const auto widgets = UIManager::Instance();
  widgets->CreateUIWidget<GachaProduction>(widgets->FrontContainer())
      ->Init(2, MasterGachaConsumeType::Jem,
             {{201, 7, 7, true, false, 5, 25}, {202, 3, 4}, {203, 1, 1, false, true}, {999999}, {2515, 5}, {2211, 2}},
             nullptr, nullptr);
  Play(
      "until PointStatus/Total/After 20\nexpect PointStatus/Total/After 25\n"
      "until RiseStatus/Attack/After 20\nuntil HeroStatus 20\nuntil EquipStatus 20\nwait 1\n"
      "tap Skip\nuntil Grid\nwait 1\nhold Grid/GachaResultIcon/Prize/UIIcon 1\nuntil DetailHeroPanel");
}

}  // namespace
}  // namespace test
