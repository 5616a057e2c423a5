// Consent to the two documents, and the login.

#include "backend/commands/function_commands.h"
#include "backend/commands/login/login_command.h"
#include "backend/commands/login/meta_command.h"
#include "backend/commands/login/setting_control.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/contract/common.h"
#include "backend/title/title_state_machine.h"
#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "engine/core/strings.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/title/terms_and_privacy_window.h"
#include "ui/dialogs/title/title_main_panel.h"
#include "ui/dialogs/ui_pop_window.h"
#include "ui/dialogs/web/web_view_window.h"

namespace backend {
namespace {

// Obtains consent to the terms and the privacy policy, logs in, and decides whether the player may
// enter. TermsAndPrivacy passes each document to ObtainConsent, which asks until the current
// version is agreed to, and then changes to the Login state. Login may run twice, the second time
// against the QA title named by the server's meta data. Admit stores what that data says and
// either stops at maintenance or an old version, or goes on to the store's start.
enum class Choice { Agree, Decline, Read };

std::shared_ptr<LocalPlayer> Player() { return LocalModelLoader::Instance().Player(); }

/// There is no start without the back end, so a cancelled command is sent again.
template <class Command>
Routine Insist(Action<typename Command::Response> onSuccess) {
  while (true) {
    const auto response = co_await Ask<Command>();
    if (response.IsSuccess()) co_return onSuccess(response);
  }
}

void KeepIdentity(const PlayFabLoginResponse& login) {
  // Read before the new guid is set, or no boot would count as the first.
  const bool isFirstBoot = Player()->PlayerGuid().empty();
  Player()->SetPlayerGuid(login.playerGuid);
  Player()->SetPlayerId(login.playerId);
  // Saved at once on the first boot, so the new account is not lost if the app quits early. A
  // blank player id is not worth keeping.
  if (isFirstBoot && !Trim(login.playerId).empty()) LocalModelLoader::Instance().Save();
}

/// Whether this app is the one under QA, and has not been sent to that title yet.
bool IsDueForQaTitle(const ServerMeta& meta) {
  if (meta.forwardQaApplicationVersion.empty() || meta.forwardQaTitleId.empty()) return false;
  // Ends the loop in Login: once connected to the QA title, the same meta data no longer asks for
  // a switch.
  const bool isThere = PlayFabSettingControl::Instance().IsForwardConnect() &&
                       PlayFabClientAPI::Settings().titleId == meta.forwardQaTitleId;
  return !isThere && Common::VersionToNumber(meta.forwardQaApplicationVersion) ==
                         Common::VersionToNumber(AppVersion::GetAppVersion());
}

}  // namespace

// What differs between the two documents. The member pointers let ObtainConsent read and set the
// right version, and open the right window and page, without knowing which document it handles.
struct TitleStateMachine::Document {
  std::string_view currentVersion;
  std::string (LocalPlayer::*agreedVersion)() const;
  void (LocalPlayer::*setAgreedVersion)(std::string_view);
  void (TermsAndPrivacyWindow::*ask)(Action<>, Action<>, Action<>, bool);
  void (WebViewWindow::*open)();
  int titleTextId;
  int refusalTextId;
};

Routine TitleStateMachine::TermsAndPrivacy() {
  co_await ObtainConsent({AppVersion::CURRENT_TERMS_OF_SERVICE_VERSION, &LocalPlayer::AgreeTermsOfServiceVersion,
                          &LocalPlayer::SetAgreeTermsOfServiceVersion,
                          &TermsAndPrivacyWindow::StartTermsOfServiceWindow, &WebViewWindow::OpenTerms,
                          TextId::TermsTitle, TextId::TermsRejectDescription});
  co_await NextFrame();
  co_await ObtainConsent({AppVersion::CURRENT_PRIVACY_POLICY_VERSION, &LocalPlayer::AgreePrivacyPolicyVersion,
                          &LocalPlayer::SetAgreePrivacyPolicyVersion, &TermsAndPrivacyWindow::StartPrivacyPolicyWindow,
                          &WebViewWindow::OpenPrivacy, TextId::PolicyTitle, TextId::PolicyRejectDescription});
  ChangeState(TitleState::Login);
}

Routine TitleStateMachine::ObtainConsent(Document document) {
  // Compares for equality, so a changed document is asked about again even if an earlier version
  // was agreed to. With the current version already stored, no window is created.
  while (std::invoke(document.agreedVersion, Player()) != document.currentVersion) {
    // Created on first need, then reused for further rounds and for the second document.
    // ExitTermsAndPrivacy removes it.
    if (!termsAndPrivacyWindow) {
      const auto widgets = UIManager::Instance();
      termsAndPrivacyWindow = widgets->CreateUIWidget<TermsAndPrivacyWindow>(widgets->PopupContainer());
      termsAndPrivacyWindow->Init();
    }
    const Pending<Choice> choice;
    // Makes a callback without arguments that fills choice with the given answer.
    const auto choosing = [choice](Choice chosen) { return std::bind_front(choice, chosen); };
    std::invoke(document.ask, *termsAndPrivacyWindow, choosing(Choice::Agree), choosing(Choice::Decline),
                choosing(Choice::Read), /*setAutoScale=*/true);
    // A choice alone is not enough: the same window may be started again, so it must first have
    // finished closing.
    co_await Until([&] { return choice.IsFilled() && termsAndPrivacyWindow->IsEndWindow(); });

    // Only agreeing changes the stored version. After declining or reading, the loop condition
    // still holds and the question returns.
    if (choice.Value() == Choice::Agree) {
      std::invoke(document.setAgreedVersion, Player(), document.currentVersion);
    } else if (choice.Value() == Choice::Decline) {
      const auto notice = UIPopWindow::PopCommonInstance();
      notice->StartOkWindow(document.refusalTextId, document.titleTextId);
      notice->HideCloseButton();
      notice->SetButtonText(MasterLoader::GetLocalizedText(TextId::TermsPolicyRejectButton));
      co_await WhenClosed(*notice);
    } else {
      const auto browser = UIWebViewWindow::WebViewWindowInstance();
      const Pending<> closed;
      std::invoke(document.open, *browser);
      browser->RegisterCallbackWhenWindowIsClosed(closed);
      co_await closed;
    }
  }
}

void TitleStateMachine::ExitTermsAndPrivacy() {
  // The window is missing if both documents had been agreed to before.
  if (!termsAndPrivacyWindow) return;
  termsAndPrivacyWindow->Destroy();
  RemoveWidget(std::exchange(termsAndPrivacyWindow, nullptr));
}

Routine TitleStateMachine::Login() {
  while (true) {
    co_await Insist<PlayFabLoginCommand>(KeepIdentity);
    co_await UntilQueueIsIdle();
    const Pending<PlayFabGetMetaResponse> meta;
    co_await Insist<PlayFabGetMetaCommand>(meta);
    co_await UntilQueueIsIdle();
    if (!IsDueForQaTitle(meta.Value())) co_return Admit(meta.Value());

    // Credentials belong to the title they were issued for, so they are dropped before the next
    // round logs in to the other one.
    PlayFabClientAPI::ForgetAllCredentials();
    PlayFabSettingControl::Instance().SetForwardTitleId(meta.Value().forwardQaTitleId);
  }
}

void TitleStateMachine::Admit(const ServerMeta& meta) {
  // Set before the Download state, which builds its custom path from this version.
  MasterVersion::SetMasterVersion(meta.masterdataVersion);
  titleMainPanel->SetPlayerId(Player()->PlayerId());
  if (PlayFabSettingControl::Instance().IsForwardConnect()) AskUnchecked<PlayFabExecuteWakeUpCommand>();

  // Maintenance is checked first, so a player with an old version during maintenance sees the
  // maintenance notice.
  if (PlayFabGetMetaCommand::IsMaintenance(meta, Player()->PlayerId())) return StopWith(TitleErrorCode::Maintenance);
  if (PlayFabGetMetaCommand::LatestVersionExists(meta, AppVersion::GetAppVersion())) {
    return StopWith(TitleErrorCode::LatestVersion);
  }
  // Reached only by players who are let in; those stopped above do not get the button here.
  titleMainPanel->ShowOptionButton();
  ChangeState(TitleState::StartupPurchase);
}

}  // namespace backend
