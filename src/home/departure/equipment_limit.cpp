/*
 * Compares the number of owned equipment pieces with a limit from the game parameters and, above
 * that limit, opens an OK dialog that names both numbers.
 */
#include "home/departure/equipment_limit.h"

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/save/models.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {

bool DisplayEquipmentHaveCountWarningIfNeeded(int messageTextId) {
  const auto count = std::ssize(LocalModelLoader::Instance().CollectiveEquipBox()->CollectiveEquipList());
  const int limit = MasterLoader::LoadGameParameter()->haveEquipWainingCount;
  // Holding exactly the limit still passes: with a limit of 100, 100 pieces return false and 101
  // bring up the dialog.
  if (count <= limit) return false;

  UIPopWindow::PopCommonInstance()->HideCloseButton();
  UIPopWindow::PopCommonInstance()->StartOkWindow(
      MasterLoader::GetLocalizedText(messageTextId, {std::to_string(limit), std::to_string(count)}),
      MasterLoader::GetLocalizedText(TextId::GoStageEquipHaveWarningTitle));
  return true;
}

}  // namespace home
