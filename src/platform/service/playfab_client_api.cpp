#include "platform/service/playfab_client_api.h"

#include <fmt/format.h>

#include "engine/assets/http.h"
#include "engine/core/field_values.h"
#include "engine/core/per_boot.h"
#include "engine/core/trace.h"

namespace platform {
namespace {

using namespace protocol;

/// Told as the service tells a function that ran out of time, whose outcome is as open.
constexpr int UnansweredCode = PlayFabErrorCode::CloudScriptAzureFunctionsExecutionTimeLimitExceeded;

engine::PerBoot<ServiceSettings> settings;
engine::PerBoot<LoginResult> credentials;

/// Whatever is not one of the service's own refusals, such as a proxy's page, counts as the service being away. A
/// request that went out whole and had no whole reply may have been carried out, which only asking again can tell.
PlayFabError ErrorOf(const engine::HttpResponse& response) {
  const auto error = engine::TryFromJsonText<PlayFabError>(response.body);
  if (error && error->Error >= PlayFabErrorCode::InvalidParams) return *error;
  if (response.status == 0 && response.isSent) return {UnansweredCode, response.error};
  return {PlayFabErrorCode::ServiceUnavailable,
          response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status)};
}

}  // namespace

ServiceSettings& PlayFabClientAPI::Settings() { return *settings; }

std::string PlayFabClientAPI::ResolveUrl(std::string_view url) {
  return url.starts_with('/') ? settings->address + std::string(url) : std::string(url);
}

bool PlayFabClientAPI::IsClientLoggedIn() { return !credentials->SessionTicket.empty(); }
const EntityKey& PlayFabClientAPI::Entity() { return credentials->Entity; }
void PlayFabClientAPI::ForgetAllCredentials() { *credentials = {}; }
void PlayFabClientAPI::KeepCredentials(const LoginResult& login) {
  engine::Trace::Write("login", "player {}", login.PlayFabId);
  *credentials = login;
}

PlayFabError PlayFabClientAPI::UnreadableReply() {
  return {PlayFabErrorCode::ServiceUnavailable, "the reply cannot be read"};
}

void PlayFabClientAPI::Post(std::string_view operation, std::string body,
                            engine::Action<const Outcome<std::string>&> onDone) {
  engine::HttpRequest request{
      .url = fmt::format("{}{}{}", settings->address, OperationPath, operation),
      .isPost = true,
      .body = std::move(body),
      .headers = {{"Content-Type", "application/json"}},
      .timeoutSeconds = settings->silenceSeconds,
  };
  if (IsClientLoggedIn()) request.headers.emplace_back(TicketHeader, credentials->SessionTicket);
  if (settings->language) request.headers.emplace_back(LanguageHeader, settings->language());

  engine::Http::Send(std::move(request), [onDone](const engine::HttpResponse& response) {
    response.IsOk() ? onDone({.result = response.body}) : onDone({.error = ErrorOf(response)});
  });
}

}  // namespace platform
