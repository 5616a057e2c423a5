#include "backend/commands/command_test.h"

#include <httplib.h>

#include <deque>
#include <future>

#include "backend/commands/login/login_command.h"
#include "frame/boot/master_version.h"

namespace backend {

struct Relay::State {
  test::RawReply Answer(const httplib::Request& request) {
    httplib::Headers headers;
    for (const char* name : {TicketHeader, LanguageHeader}) headers.emplace(name, request.get_header_value(name));
    const auto real = httplib::Client(serverAddress).Post(request.path, headers, request.body, "application/json");

    const std::scoped_lock lock(mutex);
    auto& planned = replies[calls.emplace_back(request.matches[1])];
    test::RawReply reply;
    if (!planned.empty()) {
      reply = planned.front();
      planned.pop_front();
    }
    if (reply.status != 0) return reply;
    return real ? test::RawReply{real->status, real->body} : test::RawReply{502, "Bad gateway"};
  }

  std::string serverAddress;
  std::mutex mutex;
  std::vector<std::string> calls;
  std::map<std::string, std::deque<test::RawReply>> replies;
  httplib::Server http;
  int port = 0;
  std::future<bool> listening;
};

Relay::Relay(std::string serverAddress) : state(new State{std::move(serverAddress)}) {
  state->http.Post("/Client/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const test::RawReply reply = state->Answer(request);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  });
  state->port = state->http.bind_to_any_port("127.0.0.1");
  state->listening = std::async(std::launch::async, [this] { return state->http.listen_after_bind(); });
  while (!state->http.is_running()) std::this_thread::yield();
}

Relay::~Relay() { state->http.stop(); }

std::string Relay::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<std::string> Relay::TakeCalls() {
  const std::scoped_lock lock(state->mutex);
  return std::exchange(state->calls, {});
}

void Relay::Replace(const std::string& operation, test::RawReply reply) {
  const std::scoped_lock lock(state->mutex);
  state->replies[operation].push_back(std::move(reply));
}

void Relay::Fail(const std::string& operation, int code) { Replace(operation, {400, ToWireText(PlayFabError{code})}); }

CommandTest::CommandTest(Bundles bundles)
    : EngineTest(bundles), queue(Make(R"({"CommunicationManager": {}})")->GetComponent<CommunicationManager>()) {
  PlayFabClientAPI::Settings().address = relay.Address();
  MasterVersion::SetMasterVersion("1.0.0");
  for (const Routine load = saves.Load(); load.Step();) {
  }
}

void CommandTest::LogIn() {
  const auto login = Await(Ask<PlayFabLoginCommand>());
  saves.Player()->SetPlayerGuid(login.playerGuid);
  saves.Player()->SetPlayerId(login.playerId);
  relay.TakeCalls();
}

int CommandTest::Attempt(ICommand& command) {
  const Pending<int> code;
  queue->StartRoutine(command.Send(code));
  return Await(code);
}

}  // namespace backend
