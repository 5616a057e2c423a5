/*
 * Fills the login bonus popup from a reward id and a login count, taking the icon, name, amount
 * and wording from the master data, and lets the OK button close it with the same fade as the
 * cross.
 */
#include "home/details/detail_login_bonus_panel.h"

#include "data/master/ids/list_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/offers.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace home {

REGISTER_COMPONENT(DetailLoginBonusPanel)

void DetailLoginBonusPanel::SetLoginBonus(int rewardId, int totalLoginCount) {
  // Registered at each fill, because the base class clears the button events whenever the popup
  // finishes closing.
  RegisterClickFunction(okButton, [this] { CloseWindow(); });
  ShowIcon(itemIconRect, MasterLoader::GetRewardIconId(rewardId));
  itemNameText->SetText(MasterLoader::GetRewardName(rewardId));
  const int amount = MasterLoader::RequireReward(rewardId)->rewardNum;
  itemAmountText->SetText(MasterLoader::GetLocalizedText(TextId::ItemAmountText, {std::to_string(amount)}));
  descriptionText->SetText(MasterLoader::GetLocalizedText(TextId::LoginBonusText, {std::to_string(totalLoginCount)}));
}

}  // namespace home
