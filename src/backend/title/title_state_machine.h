#pragma once

#include <cstdint>

#include "engine/core/pending.h"
#include "frame/core/state_machine_base.h"
#include "frame/resources/resource_handle.h"

namespace data {
enum class FloorElement;
struct MasterDataList;
}  // namespace data

namespace frame {
class UIWidget;
}

namespace ui {
class PopCommonWindow;
class TermsAndPrivacyWindow;
class TitleMainPanel;
}  // namespace ui

namespace backend {

struct ServerMeta;

enum class TitleState {
  Initialize,
  TermsAndPrivacy,
  Login,
  /// Never entered: the error state shows maintenance.
  Maintenance,
  StartupPurchase,
  Migration,
  Error,
  Download,
  SetupPlayer,
  CheckPlayerData,
  WaitingForStart,
  Done,
};

/// The way from the title's first frame into the game. The command queue handles the back end's failures, so a state
/// only sees how its command ended. The states' bodies are in the `title_..._states.cpp` files.
class TitleStateMachine final : public StateMachineBase<TitleState> {
 public:
  /// Which notice the error state shows.
  enum class TitleErrorCode { None, IssueMigration, MigratedAccount, LatestVersion, Maintenance };

  void Init() override;
  void Destroy() override;
  void Play() { StateMachineBase::Play(TitleState::Initialize); }

  void SetError(TitleErrorCode errCode) { currentErrorCode = errCode; }
  void ClearError() { currentErrorCode = TitleErrorCode::None; }

  void OnStartGameButtonTapped() { isTappingStartGameButton = true; }
  void OnOptionOpened() { isOpenedOption = true; }
  void OnOptionClosed() { isOpenedOption = false; }
  void DestroyTitle();
  /// Tells that the catalog could not be had, and ends once the player asks to try again.
  static Routine OnUpdateCatalogFailed(AsyncBase checkingOperator);

  // The scenes of a run's first floor, which load while the title is still shown.
  bool IsLoadingBattleScene = false;
  ResourceHandlePtr LevelSceneHandle, BGSceneHandle;
  bool IsLoadedLevelScene() const { return LevelSceneHandle != nullptr; }
  bool IsLoadedBGScene() const { return BGSceneHandle != nullptr; }

 private:
  struct Document;

  void WhenDestroyed() override { Destroy(); }

  static Ref<PopCommonWindow> CreateDialog();
  static void RemoveWidget(Ref<UIWidget> widget, bool immediate = false);
  static Pending<> WhenClosed(PopCommonWindow& dialog);
  static Routine UntilQueueIsIdle();
  /// The connection-error notice with that text and a Retry button; ends when it is closed.
  static Routine OfferToTryAgain(int textId);
  void StopWith(TitleErrorCode errCode);

  Routine Initialize();

  // title_login_states.cpp
  Routine TermsAndPrivacy();
  void ExitTermsAndPrivacy();
  Routine ObtainConsent(Document document);
  Routine Login();
  void Admit(const ServerMeta& meta);

  // title_account_states.cpp
  Routine StartupPurchase();
  Routine Migration();
  static Routine RetryInterruptedTransfer();

  // title_error_states.cpp
  void EnterError();
  Routine Error();
  Routine ShowTransferCode();
  Routine ShowNotice(int textId, int titleTextId, int captionTextId = 0, int pageTextId = 0);

  // title_download_states.cpp
  Routine Download();
  /// Calls back only when the catalog is current; after a failure it ends once the player asks to try again.
  Routine UpdateCatalog(Action<> onSuccess);
  Routine ConfirmDownload(std::int64_t bytes);
  Routine LoadMaster(int captionTextId, Action<std::shared_ptr<const MasterDataList>> onLoaded);
  Action<float> BeginPhase(int captionTextId);
  Routine FillBar(Action<float> showProgress);

  // title_start_states.cpp
  Routine SetupPlayer();
  Routine CheckPlayerData();
  void EnterWaitingForStart();
  Routine WaitingForStart();
  Routine OfferSavedRun(Action<bool> onDecided);
  void LoadBattleScene(int masterStageId, int floorIndex, FloorElement element);

  Event<> destroyAction;
  bool isDestroyed = false;
  TitleErrorCode currentErrorCode = TitleErrorCode::None;
  Ref<TitleMainPanel> titleMainPanel;
  Ref<TermsAndPrivacyWindow> termsAndPrivacyWindow;
  Ref<PopCommonWindow> downloadWindow, popCommonWindow;
  bool isTappingStartGameButton = false;
  bool isOpenedOption = false;
};

}  // namespace backend
