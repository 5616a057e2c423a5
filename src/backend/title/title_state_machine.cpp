/*
 * Registers a body for each title state, with an enter or exit step where one is needed, and holds
 * the helpers that the bodies share for dialogs, widgets and the command queue. Control moves on
 * when a body calls ChangeState, as Initialize does once the title panel is built. Teardown runs
 * through destroyAction, to which Initialize adds the panel's removal.
 */
#include "backend/title/title_state_machine.h"

#include "backend/commands/queue/communication_manager.h"
#include "engine/core/pending.h"
#include "frame/widgets/ui_manager.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/title/title_main_panel.h"

namespace backend {

void TitleStateMachine::Init() {
  // An empty body for states with no work of their own; it requests no further state.
  const auto nothing = [] { return Routine(); };
  Add(TitleState::Initialize, [this] { return Initialize(); });
  // The arguments are the body, the enter step and the exit step, so a state with only an exit
  // step passes nullptr between them.
  Add(
      TitleState::TermsAndPrivacy, [this] { return TermsAndPrivacy(); }, nullptr, [this] { ExitTermsAndPrivacy(); });
  Add(TitleState::Login, [this] { return Login(); });
  Add(TitleState::StartupPurchase, [this] { return StartupPurchase(); });
  Add(TitleState::Maintenance, nothing);
  Add(TitleState::Migration, [this] { return Migration(); });
  Add(
      TitleState::Error, [this] { return Error(); }, [this] { EnterError(); });
  Add(TitleState::Download, [this] { return Download(); });
  Add(TitleState::SetupPlayer, [this] { return SetupPlayer(); });
  Add(TitleState::CheckPlayerData, [this] { return CheckPlayerData(); });
  Add(
      TitleState::WaitingForStart, [this] { return WaitingForStart(); }, [this] { EnterWaitingForStart(); });
  Add(TitleState::Done, nothing);
}

void TitleStateMachine::Destroy() {
  StateMachineBase::Destroy();
  // WhenDestroyed also leads here, so the call can repeat. The flag is set before the actions run,
  // which keeps them to one run.
  if (!std::exchange(isDestroyed, true)) destroyAction();
}

Routine TitleStateMachine::Initialize() {
  const auto widgets = UIManager::Instance();
  titleMainPanel = widgets->CreateUIWidget<TitleMainPanel>(widgets->BaseContainer(), 0);
  titleMainPanel->Init(Bind(&TitleStateMachine::OnStartGameButtonTapped), Bind(&TitleStateMachine::OnOptionOpened),
                       Bind(&TitleStateMachine::OnOptionClosed));
  destroyAction.Add([this] { DestroyTitle(); });
  titleMainPanel->HideProgressBar();
  titleMainPanel->InitProgressBar();
  ChangeState(TitleState::TermsAndPrivacy);
  co_return;
}

void TitleStateMachine::DestroyTitle() {
  if (!titleMainPanel) return;
  titleMainPanel->Destroy();
  // The member is emptied as the panel is handed over, so a later call returns at the check above.
  RemoveWidget(std::exchange(titleMainPanel, nullptr));
}

Ref<PopCommonWindow> TitleStateMachine::CreateDialog() {
  const auto widgets = UIManager::Instance();
  const auto dialog = widgets->CreateUIWidget<PopCommonWindow>(widgets->PopupContainer());
  dialog->Init();
  return dialog;
}

void TitleStateMachine::RemoveWidget(Ref<UIWidget> widget, bool immediate) {
  // Does nothing when the UI manager no longer exists, as can happen during shutdown.
  if (const auto widgets = UIManager::Instance()) widgets->DestroyUIWidget(widget, immediate);
}

/// Call it after the dialog's start.
Pending<> TitleStateMachine::WhenClosed(PopCommonWindow& dialog) {
  const Pending<> closed;
  dialog.RegisterCallbackWhenWindowIsClosed(closed);
  return closed;
}

Routine TitleStateMachine::UntilQueueIsIdle() {
  co_await Until([] { return !CommunicationManager::Instance()->IsExecuting(); });
}

void TitleStateMachine::StopWith(TitleErrorCode errCode) {
  // Set before the state changes, so the error state finds its code on entry.
  SetError(errCode);
  ChangeState(TitleState::Error);
}

}  // namespace backend
