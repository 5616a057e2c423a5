#include <fmt/format.h>

#include "backend/commands/state/communication_local_storage.h"
#include "backend/store/purchase_manager.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "home/home_test.h"
#include "home/shop/home_shop_panel.h"
#include "support/rows.h"

namespace home {
namespace {

class Shop : public test::HomeTest {
 protected:
  Shop() {
    EnterHome();
    GoTo(HomeScreenType::Shop);
  }

  void Order() { Play("tap ElementShopContents\nwait 0.7\ntap Buttons/Ok\nwait 1.4\ntap Buttons/Yes"); }
  void Dismiss() { Play("wait 1.5\ntap Buttons/Ok\nuntil-gone PopCommonWindow"); }
  static CommunicationLocalStorage& Mirror() { return CommunicationLocalStorage::Instance(); }
};

TEST_F(Shop, OnlyAPaidOrderBringsGems) {
  const int before = Mirror().PaidAmount();
  Order();
  Play("tap StoreSheet/Sheet/Cancel\nexpect PopCommonWindow *17500000");
  Dismiss();
  EXPECT_EQ(Mirror().PaidAmount(), before);

  Order();
  Play("tap StoreSheet/Sheet/Buy");
  Dismiss();
  EXPECT_EQ(Mirror().PaidAmount(), before + 120);
  Play("expect HeaderPanel " + std::to_string(before + 120));
}

TEST_F(Shop, AStoreThatRefusesAtOnceLeavesTheScreenUsable) {
  PurchaseManager::Instance()->Reset();
  Order();
  Dismiss();
  Play("tap FooterPanel/Home");
  Settle(HomeScreenType::Common);
}

TEST_F(Shop, RefusesFromTheHoldingLimitOn) {
  const int limit = MasterLoader::LoadGameParameter()->buyPaidWarningAmount;
  const struct {
    int held;
    std::string dialog;
  } cases[] = {
      {limit - 1, fmt::format("#{}", TextId::BuyLimitConfirmDescription)},
      {limit, "*" + std::to_string(limit) + " gems or more."},
      {limit + 1, "*" + std::to_string(limit) + " gems or more."},
  };
  for (const auto& c : cases) {
    Mirror().SetPaidAmount(c.held);
    Play("tap ElementShopContents\nexpect PopCommonWindow " + c.dialog);
    // Below the limit the notice leads on to the order's question.
    if (c.held < limit) {
      Play("wait 0.7\ntap Buttons/Ok\nwait 1.4\nexpect PopCommonWindow *Gems for*\ntap Buttons/No");
      Play("until-gone PopCommonWindow");
    } else {
      Dismiss();
    }
  }
}

TEST_F(Shop, AGemPriceNeedsAtLeastThatManyGemsAndAStorePriceNone) {
  const auto row = [](std::string_view json) { return test::MakeRow<MasterShop>(1, json); };
  const auto byGems = row(R"({"buyCostType": "Jem", "buyPrice": 100})");
  const auto byStore = row(R"({"buyCostType": "RealMoney", "buyPrice": 100})");
  const struct {
    const MasterShop* row;
    int held;
    bool enough;
  } cases[] = {
      {byGems.get(), 100, true}, {byGems.get(), 99, false}, {byGems.get(), 101, true}, {byStore.get(), 0, true}};
  for (const auto& c : cases) {
    Mirror().SetPaidAmount(c.held);
    EXPECT_EQ(HomeShopPanel::CheckEnoughCost(*c.row), c.enough) << c.held;
  }
}

}  // namespace
}  // namespace home
