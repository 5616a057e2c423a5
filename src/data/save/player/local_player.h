#pragma once

#include "data/save/store/local_model.h"
#include "frame/masking/base58.h"

namespace data {

/// The orders of the equipment list. A fresh player holds 0, which is none of them.
enum class SortState { GetDate = 1, RarityDesc, DataIdAsc, LvDesc, Equipped };

/// Who the player is, their gold, and how far they have come.
class LocalPlayer : public LocalModel<LocalPlayer> {
 public:
  static constexpr std::string_view Name = "LocalPlayer";
  static constexpr std::string_view FileName = "oCQ4DFDZDCTyypai.bin";
  static constexpr int GOLD_HAVE_MAX = 999'999'999;

  /// The back end's id for this player.
  std::string PlayerId() const { return playerId.Get(); }
  void SetPlayerId(std::string_view id) { playerId = id; }
  /// Empty until the new player has been set up.
  std::string PlayerName() const { return playerName.Get(); }
  void SetPlayerName(std::string_view name) { playerName = name; }
  /// What this device logs in with.
  std::string PlayerGuid() const { return playerGuid.Get(); }
  void SetPlayerGuid(std::string_view guid) { playerGuid = guid; }

  std::string AgreeTermsOfServiceVersion() const { return agreeTermsOfServiceVersion.Get(); }
  void SetAgreeTermsOfServiceVersion(std::string_view version) { agreeTermsOfServiceVersion = version; }
  std::string AgreePrivacyPolicyVersion() const { return agreePrivacyPolicyVersion.Get(); }
  void SetAgreePrivacyPolicyVersion(std::string_view version) { agreePrivacyPolicyVersion = version; }

  int Exp() const { return exp; }

  int Gold() const { return gold; }
  void SetGold(int amount) { gold = amount; }
  /// Stops at `GOLD_HAVE_MAX`.
  void AddGold(int amount) {
    gold = static_cast<int>(std::min<std::int64_t>(std::int64_t{gold} + amount, GOLD_HAVE_MAX));
  }
  /// Stops at 0.
  void ReduceGold(int amount) { gold = static_cast<int>(std::max<std::int64_t>(std::int64_t{gold} - amount, 0)); }

  int TutorialProgress() const { return tutorialProgress; }
  /// Never goes back.
  void UpdateTutorialProgress(int progress) { tutorialProgress = std::max(TutorialProgress(), progress); }

  bool HasStartedGame() const { return hasStartedGame; }
  void StartGame() { hasStartedGame = true; }

  /// A download of the tables was begun and has not finished.
  bool NeedDownloadMaster() const { return needDownloadMaster; }
  void SetNeedDownloadMasterFlag() { needDownloadMaster = true; }
  void ClearNeedDownloadMasterFlag() { needDownloadMaster = false; }

  SortState EquipmentListSort() const { return equipmentListSort; }
  void SetEquipmentListSort(SortState sort) { equipmentListSort = sort; }

  bool DidViewReview() const { return didViewReview; }
  void ViewReview() { didViewReview = true; }

 private:
  Base58Text playerId, playerName, playerGuid, agreeTermsOfServiceVersion, agreePrivacyPolicyVersion;
  Masked<int> exp, gold, tutorialProgress;
  Masked<bool> hasStartedGame, needDownloadMaster;
  Masked<SortState> equipmentListSort;
  Masked<bool> didViewReview;
  FIELDS(playerId, playerName, playerGuid, agreeTermsOfServiceVersion, agreePrivacyPolicyVersion, exp, gold,
         tutorialProgress, hasStartedGame, needDownloadMaster, equipmentListSort, didViewReview)
};

}  // namespace data
