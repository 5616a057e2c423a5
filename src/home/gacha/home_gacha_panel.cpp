/*
 * Builds one row for each gacha and leads a press on its button to a draw. The press passes three
 * gates in order: room for equipment, the price, and the player's yes; only then does the stored
 * start action run. Prices come from the master data and holdings from the local mirror, and the
 * static helpers share both with the screen. Whenever the buttons are refreshed, the notes under
 * the rows are dealt out again.
 */
#include "home/gacha/home_gacha_panel.h"

#include <algorithm>

#include "backend/commands/state/communication_local_storage.h"
#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "home/departure/equipment_limit.h"
#include "home/gacha/element_gacha_contents.h"
#include "home/gacha/pop_gacha_draw_confirm_window.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/toolkit/icons/number_image_resource.h"

namespace home {

using enum MasterGachaConsumeType;

REGISTER_COMPONENT(HomeGachaPanel)

int HomeGachaPanel::GetCost(int gachaId, MasterGachaConsumeType costType) {
  const auto gacha = MasterLoader::RequireGacha(gachaId);
  switch (costType) {
    case Jem: return gacha->paidConsumeCost;
    case Ticket: return gacha->ticketConsumeCost;
    case Point: return gacha->moneyConsumeCost;
  }
  return 0;
}

// Reads the local mirror without asking the back end, which can still refuse a draw that passes
// here.
int HomeGachaPanel::GetHaveCurrency(MasterGachaConsumeType costType) {
  const auto& mirror = CommunicationLocalStorage::Instance();
  switch (costType) {
    case Jem: return mirror.PaidAmount();
    case Ticket: return mirror.GachaTicket();
    case Point: return mirror.GachaPoint();
  }
  return 0;
}

std::string HomeGachaPanel::GetCurrencyString(MasterGachaConsumeType costType) {
  if (costType == Ticket) return MasterLoader::GetLocalizedText(TextId::GachaTicketNameAndIcon);
  if (costType == Point) return MasterLoader::GetLocalizedText(TextId::GachaPointNameAndIcon);
  return MasterLoader::GetLocalizedText(TextId::PaidCurrencyNameAndIcon);
}

bool HomeGachaPanel::CheckGachaCost(int gachaId, MasterGachaConsumeType costType) {
  // Holding exactly the price is enough: 300 held pays for 300, and 299 does not.
  return GetHaveCurrency(costType) >= GetCost(gachaId, costType);
}

// Does not check the price itself. With 500 held and a price of 300 the window shows 500 and 200,
// but a caller that skips CheckGachaCost could make it show a negative holding.
void HomeGachaPanel::ConfirmDraw(int gachaId, MasterGachaConsumeType costType, Action<> onYes) {
  const int price = GetCost(gachaId, costType), held = GetHaveCurrency(costType);
  const std::string question = MasterLoader::GetLocalizedText(
      TextId::GachaStartText, {GetCurrencyString(costType), std::to_string(price), std::to_string(held)});
  const auto window = UIPopWindow::GachaDrawConfirmInstance();
  window->StartYesNoWindow(question, MasterLoader::GetLocalizedText(TextId::GachaStartTitle), held, held - price,
                           std::move(onYes));
  // Has to follow the start of the window, which writes its default labels each time.
  window->SetButtonText(MasterLoader::GetLocalizedText(TextId::GachaDrawButtonText),
                        MasterLoader::GetLocalizedText(TextId::CancelButtonText));
}

void HomeGachaPanel::ShowPrice(Ref<Node> parent, int price) {
  NumberImageResource::TruncateIcon(parent);
  NumberImageResource::SetCreateNumberSprite(parent, std::to_string(price), NumberImageType::Gacha);
}

// Adds to the rows already there, so a second call needs Destroy before it. Both actions are
// stored before a row exists that could call them.
void HomeGachaPanel::Init(DrawAction gachaStartFunc, Action<> paidLackShopJumpFunc) {
  onGachaStartFunc = std::move(gachaStartFunc);
  onPaidLackShopJumpFunc = std::move(paidLackShopJumpFunc);
  for (const int gachaId : MasterLoader::GetSortedGachaIdList()) {
    const auto row = UIManager::Instance()->CreateUIWidget<ElementGachaContents>();
    row->Init(gachaId, Bind(&HomeGachaPanel::OnGachaStart));
    row->GetNode().SetParent(scrollContents, Keep::Local);
    gachaElementList.push_back(row);
  }
  // Waits until all rows exist, because the choice for one row depends on those above it.
  ShareNotes();
  UIControlBase::Init();
}

void HomeGachaPanel::SetGachaButtons() {
  for (const auto& row : gachaElementList) row->SetGachaButtons();
  // The notes follow the buttons, since a row's fitting notes may have changed with them.
  ShareNotes();
}

void HomeGachaPanel::ShareNotes() {
  // Each row has room for one line, and the notes hold for every row that they fit: a note that an earlier row says
  // gives way to the next that is not said yet, so that one screen tells both why tickets stand in for gems and where
  // gacha points come from.
  std::vector<ElementGachaContents::Note> said;
  for (const auto& row : gachaElementList) {
    const auto notes = row->Notes();
    if (notes.empty()) continue;
    // Takes the row's first note that no row above has said, or its first note if all are said. If
    // three rows fit A and B, A and B, and A alone, they show A, B and A. A row without notes is
    // passed over and uses none up.
    const auto unsaid =
        std::ranges::find_if(notes, [&](auto note) { return std::ranges::find(said, note) == said.end(); });
    const auto note = unsaid != notes.end() ? *unsaid : notes.front();
    row->ShowNote(note);
    said.push_back(note);
  }
}

// The equipment limit comes first, so a player without room is told that before hearing of the
// price, and a shortage is told in place of the question.
void HomeGachaPanel::OnGachaStart(int gachaId, MasterGachaConsumeType costType) {
  if (DisplayEquipmentHaveCountWarningIfNeeded(TextId::GachaEquipHaveWarningText)) return;
  if (!CheckGachaCost(gachaId, costType)) return TellShortage(costType);
  ConfirmDraw(gachaId, costType, Bind([this, gachaId, costType] { onGachaStartFunc(gachaId, costType); }));
}

void HomeGachaPanel::TellShortage(MasterGachaConsumeType costType) const {
  const std::vector values{GetCurrencyString(costType), std::to_string(GetHaveCurrency(costType))};
  const std::string title = MasterLoader::GetLocalizedText(TextId::GachaLackCostTitle);
  const auto window = UIPopWindow::PopCommonInstance();
  // Only a lack of gems offers a choice, whose yes runs the jump to the shop. The other two
  // currencies get a plain notice.
  if (costType == Jem) {
    window->StartYesNoWindow(MasterLoader::GetLocalizedText(TextId::GachaLackCostText, values), title,
                             onPaidLackShopJumpFunc);
  } else {
    // Tickets held stand in for gems, so a player short of them is told how to get the gem button back.
    const int text = costType == Ticket ? TextId::GachaLackHeldTicketText : TextId::GachaLackTicketText;
    window->StartOkWindow(MasterLoader::GetLocalizedText(text, values), title);
  }
  window->SetButtonText({}, MasterLoader::GetLocalizedText(TextId::ExeButtonText),
                        MasterLoader::GetLocalizedText(TextId::CancelButtonText));
}

void HomeGachaPanel::Destroy() {
  // The list is emptied before the widgets go, so a refresh from then on finds no row to touch,
  // and a repeated call destroys nothing twice.
  for (const auto& row : std::exchange(gachaElementList, {})) UIManager::Instance()->DestroyUIWidget(row);
  ButtonEventClear();
}

}  // namespace home
