#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/field_values.h"
#include "engine/core/pending.h"
#include "protocol/operations.h"
#include "protocol/service_error.h"
#include "protocol/wire_text.h"

namespace platform {

struct ServiceSettings {
  /// The back end's scheme, host and port, with no slash at the end.
  std::string address;
  std::string titleId = protocol::ProductionTitleId;
  /// What the test store signs its receipts with.
  std::string storeKey;
  /// The tag of the language in which the catalog is wanted.
  std::function<std::string()> language;
  /// Real seconds that a call waits on a back end that says nothing before it fails.
  int silenceSeconds = 20;
};

/// How a call ended: exactly one of the two is set.
template <class Result>
struct Outcome {
  std::optional<Result> result;
  std::optional<protocol::PlayFabError> error;
};

/// The client of the back end's service. It takes any request of "protocol/operations.h". Several calls can be in
/// flight, and each ends once, on the main thread, in a later frame.
class PlayFabClientAPI {
 public:
  static ServiceSettings& Settings();
  /// Makes a page address of the tables absolute; one that already is stays as it is.
  static std::string ResolveUrl(std::string_view url);

  static bool IsClientLoggedIn();
  /// Who is logged in.
  static const protocol::EntityKey& Entity();
  static void ForgetAllCredentials();

  template <class Request, class Result = typename Request::Result>
  static void Call(const Request& request, engine::Action<Outcome<typename Request::Result>> onDone) {
    Post(Request::Operation, protocol::ToWireText(request), [onDone](const Outcome<std::string>& reply) {
      if (reply.error) return onDone({.error = reply.error});
      auto result = engine::TryFromJsonText<Result>(*reply.result);
      if (!result) return onDone({.error = UnreadableReply()});
      if constexpr (std::same_as<Result, protocol::LoginResult>) KeepCredentials(*result);
      onDone({.result = std::move(result)});
    });
  }

  /// The same for routines: `const auto [result, error] = co_await PlayFabClientAPI::Call(request);`
  template <class Request>
  static engine::Pending<Outcome<typename Request::Result>> Call(const Request& request) {
    const engine::Pending<Outcome<typename Request::Result>> outcome;
    Call(request, outcome);
    return outcome;
  }

 private:
  static void Post(std::string_view operation, std::string body, engine::Action<const Outcome<std::string>&> onDone);
  static void KeepCredentials(const protocol::LoginResult& login);
  static protocol::PlayFabError UnreadableReply();
};

}  // namespace platform
