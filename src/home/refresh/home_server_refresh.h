#pragma once

#include "frame/vocabulary.h"

namespace backend {
struct ExecuteLoginReturn;
struct HaveCharacter;
}  // namespace backend

namespace home {

class DetailLoginBonusPanel;

/// What the home asks of the back end at each boot: the day's login bonus, and the player's state. `HomeManager` owns
/// it, and runs it beside the loading of the screens.
class HomeServerRefresh : public Tracked {
 public:
  /// It goes on after a request that failed or was cancelled.
  Routine InitLoadServerData(bool firstBoot);
  void DestroyLoginBonusPanel();

  /// Whether a gift is unread.
  bool ExistNewNotice() const { return existNewNotice; }
  /// Whether a mission's reward is waiting.
  bool ExistClearedMissionNotice() const { return existClearedMissionNotice; }

 private:
  void ReceiveLoginBonus(const ExecuteLoginReturn& login);
  void ShowLoginBonus(int rewardId, int day);

  bool existNewNotice = false;
  bool existClearedMissionNotice = false;
  Ref<DetailLoginBonusPanel> detailLoginBonusPanel;
};

/// Makes the hero box hold just the heroes that the back end lists, and takes the others out of the party. It does not
/// save.
void SyncHaveCharacterList(const std::vector<HaveCharacter>& owned);

}  // namespace home
