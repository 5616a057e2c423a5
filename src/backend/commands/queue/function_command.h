#pragma once

#include "backend/commands/queue/base_command.h"
#include "backend/commands/state/command_module.h"
#include "backend/contract/functions.h"
#include "engine/core/field_values.h"
#include "engine/core/moments.h"
#include "frame/boot/app_version.h"
#include "frame/boot/master_version.h"
#include "protocol/wire_text.h"

namespace backend {

/// A command that calls the server function of `Param`. The reply goes to the response's member `ReplyMember`; it is
/// there after an error of the function too, but not after one of the service. Every attempt sends the same parameter.
template <class Param, class TResponse, std::optional<typename Param::Return> TResponse::*ReplyMember>
class FunctionCommand : public BaseCommand<TResponse> {
 public:
  static constexpr const char* FUNCTION_NAME = Param::FunctionName;

  const Param& RequestParam() const { return requestParam; }
  bool IsUpdateCommand() const override { return true; }

 protected:
  /// Fills in the versions.
  FunctionCommand(Param param, Action<const TResponse&> inEndCallback)
      : BaseCommand<TResponse>(std::move(inEndCallback)), requestParam(std::move(param)) {
    requestParam.masterdataVersion = MasterVersion::GetMasterVersion();
    requestParam.appVersion = AppVersion::GetAppVersion();
  }

  /// What the attempt goes on to do once the function has succeeded.
  virtual Routine FollowUp() { return {}; }

  /// Mirrors the balances.
  void SetCommunicationLocalStorage(const TResponse& response) override {
    PlayFabCommandModule::SetStorageVirtualCurrency((response.*ReplyMember)->updatedVirtualCurrency);
  }

  Param requestParam;
  /// The running attempt's response so far.
  TResponse obtained;

 private:
  Routine OnSend() final {
    obtained = {};
    const ExecuteFunctionRequest request{PlayFabClientAPI::Entity(), FUNCTION_NAME, {ToWireText(requestParam)}};
    const auto outcome = co_await PlayFabClientAPI::Call(request);
    engine::PassMoment(std::string("reply:") + FUNCTION_NAME);
    this->Report(outcome.error);
    if (outcome.result) ReadReply(outcome.result->FunctionResult.text);
    if (this->GetErrorCode() == 0) co_await FollowUp();
    this->Deliver(obtained);
  }

  void ReadReply(std::string_view text) {
    auto& reply = obtained.*ReplyMember;
    reply = TryFromJsonText<typename Param::Return>(text);
    if (reply && reply->IsSuccess()) return;
    if (reply && (!reply->meta || reply->meta->responseCode <= 0)) reply.reset();
    const int code = reply ? reply->meta->responseCode : static_cast<int>(ServerErrorCode::DefaultErrorCode);
    this->InvokeErrorCallback(PlayFabCommandModule::CreateErrorMessage(reply), code);
  }
};

}  // namespace backend
