#include "devtools/developer_tools.h"

#include "devtools/debugmenu/debug_log_menu.h"
#include "devtools/debugmenu/debug_menu.h"
#include "devtools/party/debug_party_selector.h"
#include "engine/core/log.h"
#include "frame/widgets/game_toast.h"

namespace devtools {

void OpenDeveloperTools() {
  Log::SetEnabled(true);
  // The viewer first, so that it hears the others being made; it is drawn above them all the same.
  DebugLogMenu::CreateInstance();
  GameToast::CreateInstance();
  DebugPartySelector::CreateInstance();
  DebugMenu::CreateInstance();
  DebugLogMenu::Instance()->GetNode().SetAsLastSibling();
}

}  // namespace devtools
