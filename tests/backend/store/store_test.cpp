/*
 * Buys in a simulated store and checks that a paid pack is credited once, through lost replies,
 * kills, rejected receipts and restores. Buy writes success and failure into the same list of
 * reports, which TakeReports hands over, while Gems asks the server for the real balance. The
 * Store fixture first plays the title to its start, because that is what starts the purchase
 * manager. The last tests pass the manager by and drive two store adapters through Front, which
 * answers their events in the manager's place.
 */
#include "backend/store/apple_purchase.h"
#include "backend/store/dummy_purchase.h"
#include "backend/store/purchase_manager.h"
#include "backend/title/title_test.h"
#include "engine/core/pending.h"

namespace backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Validate = "ValidateGooglePlayPurchase";
constexpr int SmallPackGems = 120;

struct Store : TitleTest {
  Store() { PlayToStart(); }

  void Buy(const std::string& productId = "gems_small") {
    // The two callbacks share one list: a sale adds the product's id, a refusal adds its body,
    // which holds the code. The call returns before the player has answered the sheet.
    PurchaseManager::Instance()->Purchase(
        productId, [this](const Product& product) { reports.push_back(product.storeSpecificId); },
        [this](const PurchaseResult& failure) { reports.push_back(failure.body); });
  }

  /// What the caller has been told, once the store has come to rest.
  std::vector<std::string> TakeReports() {
    RunUntil([this] { return !reports.empty(); });
    // Goes on a little after the first report, so that a second one for the same purchase would
    // show up in the list.
    RunSeconds(0.2f);
    return std::exchange(reports, {});
  }

  // Asks the server and not the mirror, so the number is what was really credited.
  int Gems() { return Call(GetUserInventoryRequest()).VirtualCurrency.at("JM"); }

  /// Answers how many receipts the start has sent.
  long KillAndStartAgain() {
    Relaunch(/*kill=*/true);
    // Drops the calls made before the kill, so the count holds the receipts that the new start
    // sends.
    relay.TakeCalls();
    Play("until TitleMainPanel/Start");
    return std::ranges::count(relay.TakeCalls(), Validate);
  }

  std::vector<std::string> reports;
};

TEST(StorePrice, ShowsWholeYenAndTwoDigitsOfCents) {
  // The amounts are whole hundredths. One cent needs its zeros, 0.01, and 12000 in yen is shown as
  // ¥120 with the sign in front and no decimals.
  const struct {
    const char* currency;
    int hundredths;
    const char* shown;
  } cases[] = {
      {"USD", 105, "1.05 USD"}, {"USD", 109, "1.09 USD"}, {"USD", 110, "1.10 USD"},   {"USD", 111, "1.11 USD"},
      {"USD", 100, "1.00 USD"}, {"USD", 1, "0.01 USD"},   {"EUR", 1999, "19.99 EUR"}, {"JPY", 12000, "¥120"},
  };
  for (const auto& c : cases) {
    const platform::Product product{.isoCurrencyCode = c.currency, .priceInHundredths = c.hundredths};
    EXPECT_EQ(product.LocalizedPriceString(), c.shown);
  }
}

TEST_F(Store, SellsWhatIsConfirmedAndNamesEachRefusal) {
  Buy("no_such_product");
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("11600000")));
  Buy("welcome");
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("17300000")));
  Buy();
  Play("expect StoreSheet ¥120\nexpect StoreSheet *No money is charged.\nshot sheet.png\ntap Sheet/Cancel");
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("17500000")));
  EXPECT_EQ(Gems(), 0);

  // The second round shows that the first purchase was closed: a product that is still pending
  // would be refused. The balance goes from 120 to 240.
  for (int bought = 1; bought <= 2; ++bought) {
    Buy();
    EXPECT_TRUE(PurchaseManager::Instance()->IsProcessing());
    Play("tap Sheet/Buy");
    EXPECT_THAT(TakeReports(), ElementsAre("gems_small"));
    EXPECT_FALSE(PurchaseManager::Instance()->IsProcessing());
    EXPECT_EQ(Gems(), bought * SmallPackGems);
  }
}

TEST_F(Store, CreditsOnceWhenTheGameIsKilledBeforeItConfirms) {
  // The server credits it, but its reply is lost.
  relay.Fail(Validate, PlayFabErrorCode::ServiceUnavailable);
  Buy();
  Play("tap Sheet/Buy\nexpect Right Retry");
  // The error window is still open, so the caller has been told neither success nor failure.
  EXPECT_THAT(reports, IsEmpty());
  // The start sends the unconfirmed receipt again. The server has already credited it, and the
  // balance stays at 120.
  EXPECT_EQ(KillAndStartAgain(), 1);
  EXPECT_EQ(Gems(), SmallPackGems);

  // The server never hears of it.
  PlayFabClientAPI::Settings().address = "http://127.0.0.1:1";
  Buy();
  Play("tap Sheet/Buy\nexpect Right Retry");
  EXPECT_EQ(KillAndStartAgain(), 1);
  // The start before this one got the receipt through and confirmed it, so nothing is left to
  // send.
  EXPECT_EQ(KillAndStartAgain(), 0);
  EXPECT_EQ(Gems(), 2 * SmallPackGems);
}

TEST_F(Store, ReportsOnlyTheFinalOutcomeOfARetriedValidation) {
  relay.Fail(Validate, PlayFabErrorCode::ServiceUnavailable);
  Buy();
  // The tap on Right is the retry. The failure before it must not reach the caller, who hears of
  // one sale.
  Play("tap Sheet/Buy\ntap Right");
  EXPECT_THAT(TakeReports(), ElementsAre("gems_small"));
  EXPECT_EQ(Gems(), SmallPackGems);
}

TEST_F(Store, ARejectedReceiptStaysPendingUntilARestoreGetsItThrough) {
  relay.Fail(Validate, PlayFabErrorCode::InvalidReceipt);
  Buy();
  Play("tap Sheet/Buy");
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("11801021")));
  EXPECT_FALSE(Shows("PopCommonErrorWindow"));
  // The rejected purchase is still pending, so the same product cannot be bought again and the
  // sheet is not shown.
  Buy();
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("17200000")));

  const Pending<bool> restored;
  // Copies of the pending value share what is filled in. Binding true and false to them makes one
  // answer out of the two callbacks.
  PurchaseManager::Instance()->Restore(std::bind_front(restored, true), std::bind_front(restored, false));
  // The restore does not answer before these 3.9 seconds are over, although the relay spoils
  // nothing any more.
  RunSeconds(3.9f);
  EXPECT_FALSE(restored.IsFilled());
  EXPECT_TRUE(Await(restored));
  EXPECT_THAT(reports, IsEmpty());
  // No receipt goes out at the next start, which shows that the restore also confirmed the
  // purchase.
  EXPECT_EQ(KillAndStartAgain(), 0);
}

TEST_F(Store, RefusesToSellOrRestoreBeforeItHasStarted) {
  const auto store = PurchaseManager::Instance();
  store->Reset();
  const Pending<PurchaseResult> refusal;
  store->Purchase("gems", nullptr, refusal);
  // The refusal comes within the call itself; no frame has been run in between.
  ASSERT_TRUE(refusal.IsFilled());
  EXPECT_EQ(refusal.Value().resultCode, PurchaseResultCode::ErrorUninitialized);

  const Pending<> failed;
  store->Restore(nullptr, failed);
  EXPECT_TRUE(failed.IsFilled());
}

TEST_F(Store, ARestoreGivesUpAfterHalfAMinute) {
  relay.Fail(Validate, PlayFabErrorCode::InvalidReceipt);
  // The first failure meets the purchase, the second meets the restore. The second is of the kind
  // that waits for the player to retry, and nobody taps, so the restore has to end by its own time
  // limit.
  relay.Fail(Validate, PlayFabErrorCode::ServiceUnavailable);
  Buy();
  Play("tap Sheet/Buy");
  TakeReports();

  const Pending<bool> restored;
  PurchaseManager::Instance()->Restore(std::bind_front(restored, true), std::bind_front(restored, false));
  RunSeconds(29);
  EXPECT_FALSE(restored.IsFilled());
  EXPECT_FALSE(Await(restored));
}

/// Starts an adapter as the manager does, and lists the codes that it reports after that.
struct Front : Tracked, IStorePurchaseEvent {
  // Init has to come before Login, since the events arrive at the listener that it sets. Login
  // leads to the products, those to InitializePurchasing, and that fills started. The adapter must
  // outlive this object.
  explicit Front(IStorePurchase& adapter) : adapter(adapter) {
    adapter.Init(this);
    adapter.Login();
  }

  void OnLoginSuccess(const LoginResult&) override { adapter.GetProducts(); }
  void OnGetProductsSuccess(const GetCatalogItemsResult& got) override { adapter.InitializePurchasing(got.Catalog); }
  // The controller may be null: an adapter without a store also reports success here.
  void OnInitPurchasingSuccess(StoreController* controller) override { started(controller); }
  void OnLoginFailed(const PurchaseResult& error) override { codes.push_back(error.resultCode); }
  void OnGetProductsFailed(const PurchaseResult& error) override { OnLoginFailed(error); }
  void OnInitPurchasingFailed(const PurchaseResult& error) override { OnLoginFailed(error); }
  void OnPurchaseSuccess(const Product&) override { codes.push_back(PurchaseResultCode::Success); }
  void OnPurchaseFailed(const Product*, const PurchaseResult& error) override { OnLoginFailed(error); }

  IStorePurchase& adapter;
  Pending<Ref<StoreController>> started;
  std::vector<PurchaseResultCode> codes;
};

TEST_F(Store, TheAppStoreCreditsADeferredPurchaseWithoutTellingAnyone) {
  ApplePurchase apple;
  Front front(apple);
  const auto controller = Await(front.started);
  apple.Purchase("gems_small");
  Play("tap Sheet/Buy");

  // The second purchase now waits for somebody's approval. It is reported as ErrorAskToBuy, and
  // the balance stays at 120.
  controller->SetSimulateAskToBuy(true);
  apple.Purchase("gems_small");
  Play("tap Sheet/Buy");
  EXPECT_EQ(Gems(), SmallPackGems);

  controller->DeliverPendingPurchases();
  // The delivered receipt is validated through the queue. No report will come for it, so the test
  // waits for the queue to become idle.
  RunUntil([] { return !CommunicationManager::Instance()->IsExecuting(); });
  EXPECT_EQ(Gems(), 2 * SmallPackGems);
  EXPECT_THAT(front.codes, ElementsAre(PurchaseResultCode::Success, PurchaseResultCode::ErrorAskToBuy));
}

TEST_F(Store, WithoutAStoreTheStartSucceedsOnceAndNothingIsSold) {
  DummyPurchase dummy;
  Front front(dummy);
  // Front has already logged in once. This second login, the purchase and the second
  // InitializePurchasing bring two codes between them, and started keeps its null controller.
  dummy.Login();
  EXPECT_FALSE(Await(front.started));
  dummy.Purchase("gems_small");
  dummy.InitializePurchasing({});
  EXPECT_FALSE(Shows("StoreSheet"));
  EXPECT_THAT(front.codes,
              ElementsAre(PurchaseResultCode::ErrorInitializing, PurchaseResultCode::ErrorAlreadyInitialized));
}

}  // namespace
}  // namespace backend
