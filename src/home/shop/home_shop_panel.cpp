/*
 * Lists the gem packs that the platform's store offers and takes a tap on one through to the new
 * balance. A tap passes through a notice, a yes-or-no question and a check with the back end
 * before the store is asked, and a step that is declined or fails ends the chain there. Success
 * and refusal by the store come back through one handler, which settles the balance before it
 * refreshes the tiles and tells the owner. Loading animation and touch mask span only the wait for
 * the store.
 */
#include "home/shop/home_shop_panel.h"

#include <algorithm>

#include "backend/bridges/analytics_sender.h"
#include "backend/commands/login/meta_command.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/store/purchase_manager.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "frame/waiting/loading_animation_manager.h"
#include "frame/widgets/ui_manager.h"
#include "home/shop/element_shop_contents.h"
#include "platform/store/store_controller.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/dialogs/web/web_view_window.h"

namespace home {

REGISTER_COMPONENT(HomeShopPanel)

namespace {

int GemsHeld() { return CommunicationLocalStorage::Instance().PaidAmount(); }
std::string GemName() { return MasterLoader::GetLocalizedText(TextId::PaidCurrencyName); }

void ShowHoldingLimit(int limit) {
  const auto dialog = UIPopWindow::PopCommonInstance();
  dialog->StartOkWindow(MasterLoader::GetLocalizedText(TextId::PaidManyHaveWarningText, {std::to_string(limit)}),
                        MasterLoader::GetLocalizedText(TextId::PaidManyHaveWarningTitle));
  dialog->HideCloseButton();
}

}  // namespace

// Only rows priced in gems are held against the balance; a row with another cost type passes at
// once. The exact price is enough: 300 held covers a price of 300, 299 does not.
bool HomeShopPanel::CheckEnoughCost(const MasterShop& row) {
  return row.buyCostType != MasterShopBuyCostType::Jem || GemsHeld() >= row.buyPrice;
}

// Hides the back button and back panel, so an owner that wants them calls the Enable methods after
// this. Tiles are appended to the list, which Destroy empties again.
void HomeShopPanel::Init(Action<> buyShopItemFunc, bool /*gemOnly*/, Action<> onInitializationFinished) {
  backButton->GetNode().SetActive(false);
  backPanel->SetActive(false);
  onBuyShopItemCallback = std::move(buyShopItemFunc);
  AddTiles();
  RegisterClickFunction(commercialButton, [] { UIWebViewWindow::WebViewWindowInstance()->OpenCommercialPage(); });
  RegisterClickFunction(fundButton, [] { UIWebViewWindow::WebViewWindowInstance()->OpenFundSettlementPage(); });
  // This is the one-argument overload that the header takes over from UIControlBase, not a call to
  // itself.
  Init(std::move(onInitializationFinished));
}

void HomeShopPanel::AddTiles() {
  const auto& catalog = PurchaseManager::Instance()->Catalog();
  // Without a catalog no tile is made, and the rest of Init still runs.
  if (!catalog) return;
  for (const auto& row : MasterLoader::GetPlatformShopItems()) {
    if (row->productCategory != MasterShopProductCategory::Jem) continue;
    // A row from the master data is listed only if the store's catalog has its product as well, so
    // each tile stands for something the store knows.
    if (std::ranges::count(*catalog, row->productId, &CatalogItem::ItemId) == 0) continue;
    const auto tile = UIManager::Instance()->CreateUIWidget<ElementShopContents>();
    tile->Init(row->GetMasterId(), Bind(&HomeShopPanel::BuyShopItemConfirm));
    tile->GetNode().SetParent(jemScrollContents, Keep::Local);
    shopElementList.push_back(tile);
  }
}

void HomeShopPanel::EnableBackButton(Action<> onClickedFunc) {
  backButton->GetNode().SetActive(true);
  RegisterClickFunction(backButton, std::move(onClickedFunc));
}

void HomeShopPanel::SetPanels() {
  for (const auto& tile : shopElementList) tile->SetPanel();
}

void HomeShopPanel::Destroy() {
  // The list is emptied before the first tile goes, so the member never holds destroyed tiles.
  for (const auto& tile : std::exchange(shopElementList, {})) UIManager::Instance()->DestroyUIWidget(tile);
  ButtonEventClear();
}

void HomeShopPanel::BuyShopItemConfirm(int shopItemId) {
  // The limit is held against the present balance, not the balance after the purchase. With a
  // limit of 1000, a player holding 999 may go on to a pack of any size, while one holding 1000
  // gets the warning and no purchase starts.
  const int limit = MasterLoader::LoadGameParameter()->buyPaidWarningAmount;
  if (GemsHeld() >= limit) return ShowHoldingLimit(limit);
  UIPopWindow::PopCommonInstance()->StartNoticeThatLeadsOn(TextId::BuyLimitConfirmDescription,
                                                           TextId::BuyLimitConfirmTitle,
                                                           Bind([this, shopItemId] { BuyShopItem(shopItemId); }));
}

void HomeShopPanel::BuyShopItem(int shopItemId) {
  const auto row = MasterLoader::LoadShop(shopItemId);
  // The row is loaded and tested again by id here, as only the id came through the notice. Too few
  // gems for a gem-priced row end the chain without a dialog.
  if (!CheckEnoughCost(*row)) return;
  const std::string question = MasterLoader::GetLocalizedText(
      TextId::BuyShopText, {GemName(), std::to_string(row->productAmount), std::to_string(row->buyPrice)});
  const auto dialog = UIPopWindow::PopCommonInstance();
  dialog->StartYesNoWindow(question, MasterLoader::GetLocalizedText(TextId::BuyShopTitle),
                           Bind([this, row] { CheckServerState(row); }));
  dialog->SetButtonText({}, MasterLoader::GetLocalizedText(TextId::ExeButtonText),
                        MasterLoader::GetLocalizedText(TextId::CancelButtonText));
}

void HomeShopPanel::CheckServerState(RowPtr<MasterShop> row) {
  const auto onEnd = [this, row](const PlayFabGetMetaCommand::Response& response) {
    // The store is reached only after a successful reply. On a failed one nothing has been masked
    // yet, so there is nothing to undo here, and the owner's callback does not run.
    if (response.IsSuccess()) Purchase(row);
  };
  CommunicationManager::Instance()->Send(PlayFabGetMetaCommand::CreateGetMetaAndStateCheckCommand(Bind(onEnd)));
}

void HomeShopPanel::Purchase(RowPtr<MasterShop> row) {
  // These come first, since the store may refuse inside the call, and its answer ends them.
  LoadingAnimationManager::Instance()->BeginLoading(LoadingType::PurchaseWait);
  // Kept in a member because ReflectPurchase, which runs from the store's answer, needs the handle
  // to lift the mask.
  maskHandle = TouchBlockManager::Instance()->BeginMaskTrigger();

  // A success is wrapped as a PurchaseResult, so that both outcomes take the same path and neither
  // can leave the mask up.
  const auto onSuccess = [this, row](const Product& product) {
    OnStoreAnswered(*row, PurchaseResultExtensions::CreateResult(PurchaseResultCode::Success, product.storeSpecificId));
  };
  const auto onError = [this, row](const PurchaseResult& result) { OnStoreAnswered(*row, result); };
  PurchaseManager::Instance()->Purchase(row->productId, Bind(onSuccess), Bind(onError));

  // The total is the gems held plus those the achievement record counts as consumed: 300 held and
  // 200 consumed are sent as 500.
  AnalyticsSender::SendServer(AnalyticsSender::InputShop{
      .totalGetGem = GemsHeld() + LocalModelLoader::Instance().Achievement()->TotalConsumeGem(), .consumeGem = 0});
}

// The order matters: the balance is written first, so an owner's callback that redraws a gem count
// already reads the new one.
void HomeShopPanel::OnStoreAnswered(const MasterShop& row, const PurchaseResult& result) {
  ReflectPurchase(row, result);
  SetPanels();
  onBuyShopItemCallback();
}

void HomeShopPanel::ReflectPurchase(const MasterShop& row, const PurchaseResult& result) {
  // Mask and loading end before the result is looked at, so the early return for a failure cannot
  // skip them.
  TouchBlockManager::Instance()->EndMask(maskHandle);
  LoadingAnimationManager::Instance()->EndLoading(LoadingType::PurchaseWait);
  const auto dialog = UIPopWindow::PopCommonInstance();
  if (result.resultCode != PurchaseResultCode::Success) return dialog->StartOkWindow(result.body, result.head);

  // Adds the pack to the locally stored balance, 100 held and a pack of 50 giving 150. The text
  // below reads the balance back, so it has to be built after this.
  CommunicationLocalStorage::Instance().SetPaidAmount(GemsHeld() + row.productAmount);
  dialog->StartOkWindow(
      MasterLoader::GetLocalizedText(TextId::ShopBuyFinishText, {GemName(), std::to_string(GemsHeld())}),
      MasterLoader::GetLocalizedText(TextId::ShopBuyFinishTitle));
}

}  // namespace home
