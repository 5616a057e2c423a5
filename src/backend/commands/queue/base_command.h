#pragma once

#include <memory>
#include <string>

#include "backend/contract/records.h"
#include "engine/core/log.h"
#include "frame/vocabulary.h"
#include "platform/service/playfab_client_api.h"

namespace backend {

using platform::PlayFabClientAPI;

/// How one attempt of a command ended. Act on `IsSuccess`, and stop waiting on `IsEnd`.
class BaseResponse {
 public:
  bool IsError() const { return isError; }
  bool IsCancel() const { return isCancel; }
  bool IsSuccess() const { return !isError && !isCancel; }
  /// An error is not the end, because the queue may try again.
  bool IsEnd() const { return !isError || isCancel; }
  int ErrorCode() const { return errorCode; }

  void SetErrorFlag(bool flag, int inErrorCode) {
    isError = flag;
    errorCode = inErrorCode;
  }
  void SetCancelFlag(bool flag) { isCancel = flag; }

 private:
  bool isError = false;
  bool isCancel = false;
  int errorCode = 0;
};

/// A call to the back end, as the queue sees it.
class ICommand : public Tracked {
 public:
  virtual void SetUniqueId(int id) = 0;
  virtual int GetUniqueId() const = 0;
  virtual int GetErrorCode() const = 0;
  /// One attempt. It reports 200 or an error code just before it ends.
  virtual Routine Send(Action<int> onFinished) = 0;
  virtual void Cancel() = 0;
  virtual void RegisterErrorCallback(Action<const std::string&, int> callback) = 0;
  virtual void InvokeErrorCallback(const std::string& message, int code) = 0;
  /// Readies it for another attempt.
  virtual void Reset() = 0;
  /// Whether it spends the player's currency. Every attempt names the same payment, which the back end charges once.
  virtual bool IsPayment() const { return false; }
};

/// What all commands do alike, whatever their response: log in if need be, run `OnSend`, and report one code.
class CommandCore : public ICommand {
 public:
  void SetUniqueId(int id) override { uniqueId = id; }
  int GetUniqueId() const override { return uniqueId; }
  int GetErrorCode() const override { return errorCode; }
  void SetErrorCode(int code) { errorCode = code; }
  Routine Send(Action<int> onFinished) override;
  void RegisterErrorCallback(Action<const std::string&, int> callback) override { errorCallback = callback; }
  void InvokeErrorCallback(const std::string& message, int code) override;

  /// The queue then takes any failure for done: no retry, no dialog.
  void SetUncheckedError() { uncheckedError = true; }
  bool IsUncheckedError() const { return uncheckedError; }

  /// Whether it changes anything on the server.
  virtual bool IsUpdateCommand() const { return false; }

 protected:
  virtual Routine OnSend() = 0;
  virtual bool NeedsLogin() const { return true; }
  /// Whether the attempt's error is the caller's to handle, so that the queue takes the command for done.
  virtual bool IsFinalError() const { return uncheckedError; }
  /// Ends the attempt with an error response that holds no results.
  virtual void Fail(const PlayFabError& error) = 0;

  /// Passes the error on, if there is one.
  void Report(const std::optional<PlayFabError>& error);

 private:
  Routine Attempt();

  Action<const std::string&, int> errorCallback;
  int errorCode = 0;
  int uniqueId = 0;
  bool uncheckedError = false;
};

/// The base of every command. Its end callback gets an error response for each failed attempt, and then one success or
/// one cancellation.
template <class TResponse>
class BaseCommand : public CommandCore {
 public:
  using Response = TResponse;
  using EndCallback = Action<const TResponse&>;

  explicit BaseCommand(EndCallback inEndCallback) : initEndCallback(std::move(inEndCallback)) { BaseCommand::Reset(); }

  void RegisterEndCallback(EndCallback callback) { endCallback.Add(std::move(callback)); }
  /// Takes the one response after which no other comes.
  void SetAnswer(Action<TResponse> callback) { answer = std::move(callback); }
  void Cancel() override { InvokeEndCallback({}, /*isError=*/false, /*isCancel=*/true); }

  void Reset() override {
    SetErrorCode(0);
    endCallback.Clear();
    RegisterEndCallback(initEndCallback);
  }

 protected:
  /// Runs after the caller's callback, which so still sees the mirror as it was.
  virtual void SetCommunicationLocalStorage(const TResponse&) {}

  void InvokeEndCallback(TResponse response, bool isError, bool isCancel) {
    if (endCallback.IsEmpty()) return;
    response.SetErrorFlag(isError, GetErrorCode());
    response.SetCancelFlag(isCancel);
    Guarded("a command's end callback", [&] { endCallback(response); });
    if (response.IsEnd() || IsFinalError()) answer.Take()(response);
    if (!response.IsSuccess()) return;
    SetCommunicationLocalStorage(response);
    endCallback.Clear();
  }

  /// Ends the attempt: as an error if one has been reported.
  void Deliver(TResponse response) { InvokeEndCallback(std::move(response), GetErrorCode() != 0, /*isCancel=*/false); }

  void Fail(const PlayFabError& error) override {
    Report(error);
    Deliver({});
  }

 private:
  EndCallback initEndCallback;
  Event<const TResponse&> endCallback;
  Action<TResponse> answer;
};

template <class Result>
struct ServiceResponse : BaseResponse {
  /// None after an error.
  std::optional<Result> response;
};

/// A command that is one operation of the service.
template <class Request>
class ServiceCommand : public BaseCommand<ServiceResponse<typename Request::Result>> {
 protected:
  ServiceCommand(Request request, typename ServiceCommand::EndCallback inEndCallback)
      : ServiceCommand::BaseCommand(std::move(inEndCallback)), request(std::move(request)) {}

 private:
  Routine OnSend() override {
    const auto outcome = co_await PlayFabClientAPI::Call(request);
    this->Report(outcome.error);
    this->Deliver({{}, outcome.result});
  }

  Request request;
};

/// Gives a command the factory of its unchecked form, which takes the constructor's arguments.
template <class Command>
struct HasUncheckedForm {
  template <class... Args>
  static std::shared_ptr<Command> CreateUncheckedErrorCommand(Args&&... args) {
    auto command = std::make_shared<Command>(std::forward<Args>(args)...);
    command->SetUncheckedError();
    return command;
  }
};

}  // namespace backend
