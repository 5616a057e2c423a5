/*
 * Plays purchases in the gem shop and checks the balance, the dialogs and the price labels. The
 * fixture enters the home and opens the shop before each test, so the tests begin with the tiles
 * on screen. Order walks through the dialogs up to the store's own sheet, a test then answers that
 * sheet, and Dismiss closes the notice that follows. The tests set and read the gems held through
 * the local mirror of the balance.
 */
#include <fmt/format.h>

#include "backend/commands/state/communication_local_storage.h"
#include "backend/store/purchase_manager.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"
#include "home/home_test.h"
#include "home/shop/element_shop_contents.h"
#include "home/shop/home_shop_panel.h"
#include "support/rows.h"
#include "ui/toolkit/text_util.h"

namespace home {
namespace {

class Shop : public test::HomeTest {
 protected:
  Shop() {
    EnterHome();
    GoTo(HomeScreenType::Shop);
  }

  // Leaves the choice between Cancel and Buy to the caller.
  void Order() { Play("tap ElementShopContents\nwait 0.7\ntap Buttons/Ok\nwait 1.4\ntap Buttons/Yes"); }
  // Waits until the window is gone, so that the next tap reaches the screen beneath it.
  void Dismiss() { Play("wait 1.5\ntap Buttons/Ok\nuntil-gone PopCommonWindow"); }
  static CommunicationLocalStorage& Mirror() { return CommunicationLocalStorage::Instance(); }
  static std::string PriceOf(const ElementShopContents& tile) {
    return tile.GetNode().FindDescendant("Price")->GetComponent<Text>()->GetText();
  }
};

TEST_F(Shop, OnlyAPaidOrderBringsGems) {
  // Amounts are compared with this start value, so the test does not depend on what a new player
  // holds.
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
  // The footer answers a tap only if no window is left over it.
  Play("tap FooterPanel/Home");
  Settle(HomeScreenType::Common);
}

TEST_F(Shop, RefusesFromTheHoldingLimitOn) {
  // Taken from the master data, so the cases move along with the limit: one below it, the limit
  // itself and one above.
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
    // A pattern with a leading * matches the end of the text here, and one with # names a text id.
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
  // For a price of 100 gems, 99 held are too few, while 100 and 101 suffice. A store price of 100
  // passes with 0 held.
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

TEST_F(Shop, APriceIsGroupedByThousandsUnlessItCannotBePaid) {
  std::vector<std::string> shown;
  for (const auto& tile : World::FindComponents<ElementShopContents>()) shown.push_back(PriceOf(*tile));
  EXPECT_THAT(shown, testing::ElementsAre("120", "600", "1,200", "2,400"));

  const struct {
    const char* cost;
    int price, held;
    std::string shown;
  } cases[] = {
      {"RealMoney", 999, 0, "999"},
      {"RealMoney", 1000, 0, "1,000"},
      {"RealMoney", 1001, 0, "1,001"},
      {"RealMoney", 999999, 0, "999,999"},
      {"RealMoney", 1000000, 0, "1,000,000"},
      {"Jem", 1000, 1000, "1,000"},
      {"Jem", 1000, 999, TextUtil::RichTextRed(1000)},
  };
  // Counted up before use, so the rows get the ids 9901 to 9907 and no tile reads the row of
  // another case.
  int id = 9900;
  for (const auto& c : cases) {
    // Doubled braces come out of fmt as single ones; only the cost type and the price are filled
    // in.
    test::AddRow<MasterShop>(++id, fmt::format(R"({{"atlasPath": "UIFontTexture", "fontAtlasPath": "UIFontTexture",
        "buyCostType": "{}", "buyPrice": {}}})",
                                               c.cost, c.price));
    // Set before the tile is built, as a gem price is shown red when too few are held: 1000 with
    // 999 held.
    Mirror().SetPaidAmount(c.held);
    const auto tile = UIManager::Instance()->CreateUIWidget<ElementShopContents>();
    tile->Init(id, nullptr);
    EXPECT_EQ(PriceOf(*tile), c.shown) << c.cost << " " << c.price << " with " << c.held;
    UIManager::Instance()->DestroyUIWidget(tile);
  }
}

}  // namespace
}  // namespace home
