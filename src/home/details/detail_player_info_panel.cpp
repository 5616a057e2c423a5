/*
 * Writes the app version, player id, best score and best floor into the popup, reading the records
 * from the save anew at each call.
 */
#include "home/details/detail_player_info_panel.h"

#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "frame/boot/app_version.h"

namespace home {

REGISTER_COMPONENT(DetailPlayerInfoPanel)

namespace {

// A best of 1 can mean two things, so the entry count decides: with 0 entries it becomes 0, with 3
// entries it stays 1. A best of 7 is returned as it is, whatever the count.
int BestFloor(const LocalAchievement& records) {
  if (records.AchievementHeroes().empty()) return 1;
  const int best = records.GetMaxFloorInAllHero();
  // A record starts at floor 1, also for a player who has never been there.
  return best == 1 && records.FloorEnterCount() == 0 ? 0 : best;
}

}  // namespace

void DetailPlayerInfoPanel::SetPlayerInfoPanel() {
  const LocalModelLoader& saves = LocalModelLoader::Instance();
  appVersionText->SetText(AppVersion::GetAppVersion());
  playerIdText->SetText(saves.Player()->PlayerId());
  bestScoreText->SetText(std::to_string(saves.Achievement()->GetMaxScoreInAllHero()));
  bestFloorText->SetText(
      MasterLoader::GetLocalizedText(TextId::FieldInteractionFloor, {std::to_string(BestFloor(*saves.Achievement()))}));
}

}  // namespace home
