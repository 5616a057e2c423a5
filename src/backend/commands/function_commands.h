/*
 * Pairs each server function with a command class and a response that holds the function's return
 * as an optional. The template arguments of `FunctionCommand` name the parameter type, the
 * response type and the member where the return belongs. Constructors only fill the parameter and
 * pass the callback on. Commands whose reply changes more of the player's stored state override
 * `SetCommunicationLocalStorage`.
 */
#pragma once

// The commands of the server functions, but for those of the account transfer.

#include "backend/commands/queue/function_command.h"
#include "backend/contract/common.h"

namespace backend {

// The optional tells a reply without a return from one whose fields are merely zero.
struct PlayFabExecuteGachaResponse : BaseResponse {
  std::optional<ExecuteGachaReturn> gachaReturn;
};

/// The cost type is a `MasterGachaConsumeType` as a number. One draw, however often it is retried.
class PlayFabExecuteGachaCommand : public FunctionCommand<ExecuteGachaParam, PlayFabExecuteGachaResponse,
                                                          &PlayFabExecuteGachaResponse::gachaReturn> {
 public:
  // The UUID is made here, once per command object, so sending the same object again repeats it
  // while a new object counts as a new draw. The leading `{}` leaves the parameter's first part at
  // its defaults.
  PlayFabExecuteGachaCommand(int gachaId, int costType, EndCallback inEndCallback)
      : FunctionCommand({{}, gachaId, costType, Common::GenerateUuid()}, std::move(inEndCallback)) {}

  bool IsPayment() const override { return true; }

 private:
  void SetCommunicationLocalStorage(const Response& response) override;
};

struct PlayFabExecuteLoginBonusResponse : BaseResponse {
  std::optional<ExecuteLoginReturn> loginReturn;
};

// Takes no input beyond the callback. The login count and time come back from the server and are
// not worked out on the device.
class PlayFabExecuteLoginBonusCommand : public FunctionCommand<ExecuteLoginParam, PlayFabExecuteLoginBonusResponse,
                                                               &PlayFabExecuteLoginBonusResponse::loginReturn> {
 public:
  explicit PlayFabExecuteLoginBonusCommand(EndCallback inEndCallback) : FunctionCommand({}, std::move(inEndCallback)) {}

 private:
  void SetCommunicationLocalStorage(const Response& response) override;
};

struct PlayFabExecuteClearMissionResponse : BaseResponse {
  std::optional<ExecuteClearMissionReturn> clearMissionReturn;
};

// Sends several missions in one call. The reply brings the cleared ids and the characters, and
// both are stored.
class PlayFabExecuteClearMissionCommand
    : public FunctionCommand<ExecuteClearMissionParam, PlayFabExecuteClearMissionResponse,
                             &PlayFabExecuteClearMissionResponse::clearMissionReturn> {
 public:
  PlayFabExecuteClearMissionCommand(std::vector<int> inClearMissionIds, EndCallback inEndCallback)
      : FunctionCommand({{}, std::move(inClearMissionIds)}, std::move(inEndCallback)) {}

 private:
  void SetCommunicationLocalStorage(const Response& response) override;
};

struct PlayFabExecuteReceiveGiftMessageResponse : BaseResponse {
  std::optional<ExecuteReceiveGiftMessageReturn> receiveGiftMessageReturn;
};

// Names one gift by its inventory instance, not by its catalog item, since a player can hold
// several of the same item.
class PlayFabExecuteReceiveGiftMessageCommand
    : public FunctionCommand<ExecuteReceiveGiftMessageParam, PlayFabExecuteReceiveGiftMessageResponse,
                             &PlayFabExecuteReceiveGiftMessageResponse::receiveGiftMessageReturn> {
 public:
  PlayFabExecuteReceiveGiftMessageCommand(std::string inItemInstanceId, EndCallback inEndCallback)
      : FunctionCommand({{}, std::move(inItemInstanceId)}, std::move(inEndCallback)) {}

 private:
  void SetCommunicationLocalStorage(const Response& response) override;
};

struct PlayFabExecuteConsumeCurrencyResponse : BaseResponse {
  std::optional<ExecuteConsumeCurrencyReturn> consumeCurrencyReturn;
};

/// One payment, however often it is retried.
class PlayFabExecuteConsumeCurrencyCommand
    : public FunctionCommand<ExecuteConsumeCurrencyParam, PlayFabExecuteConsumeCurrencyResponse,
                             &PlayFabExecuteConsumeCurrencyResponse::consumeCurrencyReturn> {
 public:
  PlayFabExecuteConsumeCurrencyCommand(ConsumeCurrencyType inConsumeCurrencyType, EndCallback inEndCallback)
      : FunctionCommand({{}, inConsumeCurrencyType}, std::move(inEndCallback)) {
    // Set in the body because `CreateHash` calls `GetUniqueId`, which needs the base class to be
    // constructed. Being part of the stored parameter, the hash stays the same when this object is
    // sent again.
    requestParam.hash = CreateHash();
  }

  // Marks the command as a payment, as the gacha command does; the others here keep the base
  // class's answer.
  bool IsPayment() const override { return true; }

 private:
  std::string CreateHash() const;
};

struct PlayFabExecuteReleasePlayerStateResponse : BaseResponse {
  std::optional<ExecuteReleasePlayerStateReturn> releaseConsumeStateReturn;
};

// Passes itself to `HasUncheckedForm` as a template argument, so a copied class must change that
// name too. It stores nothing of its own and keeps the base class's storage step.
class PlayFabExecuteReleasePlayerStateCommand
    : public FunctionCommand<ExecuteReleasePlayerStateParam, PlayFabExecuteReleasePlayerStateResponse,
                             &PlayFabExecuteReleasePlayerStateResponse::releaseConsumeStateReturn>,
      public HasUncheckedForm<PlayFabExecuteReleasePlayerStateCommand> {
 public:
  PlayFabExecuteReleasePlayerStateCommand(ReleasePlayerState inReleaseState, EndCallback inEndCallback)
      : FunctionCommand({{}, inReleaseState}, std::move(inEndCallback)) {}
};

struct PlayFabExecuteWakeUpResponse : BaseResponse {
  std::optional<ExecuteWakeUpReturn> wakeUpReturn;
};

/// Does nothing but rouse a QA title ahead of the calls that matter.
class PlayFabExecuteWakeUpCommand : public FunctionCommand<ExecuteWakeUpParam, PlayFabExecuteWakeUpResponse,
                                                           &PlayFabExecuteWakeUpResponse::wakeUpReturn>,
                                    public HasUncheckedForm<PlayFabExecuteWakeUpCommand> {
 public:
  explicit PlayFabExecuteWakeUpCommand(EndCallback inEndCallback) : FunctionCommand({}, std::move(inEndCallback)) {}

  // The call changes nothing of the player's, so it is not counted as an update.
  bool IsUpdateCommand() const override { return false; }

 private:
  // Left empty on purpose, without calling the base class, so that the reply leaves the local
  // storage untouched.
  void SetCommunicationLocalStorage(const Response&) override {}
};

}  // namespace backend
