/*
 * Builds the localized labels for a floor and a party level; the level is worked out from
 * experience here, so callers pass experience and not a level.
 */
#include "ui/runscreens/run_labels.h"

#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "data/save/run/local_field_party.h"
#include "frame/vocabulary.h"

namespace ui {

std::string FloorLabel(int floor) {
  return MasterLoader::GetLocalizedText(TextId::FieldInteractionFloor, {std::to_string(floor)});
}

std::string PartyLevelLabel(int exp) {
  const int level = LocalFieldParty::CalculatePartyLevel(exp);
  return MasterLoader::GetLocalizedText(TextId::BattleLvFormat, {std::to_string(level)});
}

}  // namespace ui
