#include "backend/commands/state/communication_local_storage.h"
#include "backend/store/purchase_manager.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "home/home_test.h"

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

TEST_F(Shop, RefusesAtTheHoldingLimit) {
  const int limit = MasterLoader::LoadGameParameter()->buyPaidWarningAmount;
  Mirror().SetPaidAmount(limit);
  Play("tap ElementShopContents\nexpect PopCommonWindow *" + std::to_string(limit) + " gems or more.");
  Dismiss();
}

}  // namespace
}  // namespace home
