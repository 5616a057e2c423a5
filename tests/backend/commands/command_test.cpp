/*
 * Puts a relay between the game's client and the test server, so that tests can see which calls
 * are made and spoil or replace single replies. A request is recorded, matched with at most one
 * planned reply or fault, normally forwarded to the server, and answered with what is left of the
 * reply. CommandTest points the client at the relay and runs commands against it. Requests are
 * handled on the relay's own threads, so the lists and flags they share with the test are guarded
 * by one mutex.
 */
#include "backend/commands/command_test.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <future>

#include "backend/commands/login/login_command.h"
#include "engine/core/field_values.h"
#include "engine/core/pending.h"
#include "frame/boot/master_version.h"
#include "protocol/wire_text.h"
#include "support/drip.h"

namespace backend {

namespace {

/// A reply or a fault; a status of 0 passes the server's reply.
struct Plan {
  test::RawReply reply;
  std::optional<Fault> fault;
};

/// Sends the headers and a part of the body, then breaks the connection.
void CutShort(httplib::Response& response, std::string body) {
  // Taken before the body moves into the provider. The headers promise the full length but only
  // half is sent: for "{}", one byte of two.
  const std::size_t length = body.size();
  response.status = 200;
  response.set_content_provider(length, "application/json",
                                [body = std::move(body)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  if (offset == 0) sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

}  // namespace

struct Relay::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const Plan plan = TakePlan(request);
    // Returns before forwarding, so the server never learns of the call.
    if (plan.fault == Fault::CutBeforeServer) return CutShort(response, "{}");

    httplib::Headers headers;
    for (const char* name : {TicketHeader, LanguageHeader}) headers.emplace(name, request.get_header_value(name));
    // Sent even when the reply is going to be replaced, so the call still takes effect on the
    // server.
    const auto real = httplib::Client(serverAddress).Post(request.path, headers, request.body, "application/json");
    test::RawReply reply = plan.reply;
    if (reply.status == 0) reply = real ? test::RawReply{real->status, real->body} : test::RawReply{502, "Bad gateway"};

    // The server has already acted by now; a delay or a hold keeps back only its answer.
    if (plan.fault) Spoil(*plan.fault, reply);
    if (plan.fault == Fault::CutAfterServer) return CutShort(response, reply.body);
    if (plan.fault == Fault::Dripped) return drip.Serve(response, reply.body);
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }

  void Spoil(Fault fault, test::RawReply& reply) {
    switch (fault) {
      // Unlike CutShort, this is a complete HTTP reply whose length matches its shortened body, so
      // only the JSON is broken.
      case Fault::Truncated: reply.body.resize(reply.body.size() / 2); break;
      case Fault::Scrambled: std::ranges::reverse(reply.body); break;
      case Fault::Delayed: Sleep(std::chrono::seconds(3)); break;
      case Fault::Stalled: Sleep(StallTime); break;
      case Fault::Held: Hold(); break;
      case Fault::CutBeforeServer:
      case Fault::CutAfterServer:
      case Fault::Dripped: break;
    }
  }

  Plan TakePlan(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    const std::string operation = calls.emplace_back(request.matches[1]);
    const auto function = engine::TryFromJsonText<ExecuteFunctionRequest>(request.body);
    // A plan for one function, such as "ExecuteFunction/ExecuteGacha", goes before a plan for the
    // whole operation. A body that names no function leaves the first name empty.
    for (const std::string& name : {function ? operation + '/' + function->FunctionName : "", operation}) {
      const auto planned = plans.find(name);
      if (planned == plans.end() || planned->second.empty()) continue;
      // Copied before it leaves the queue. Each plan serves one request, so a retry gets the next
      // plan or the server's own reply.
      const Plan plan = planned->second.front();
      planned->second.pop_front();
      return plan;
    }
    return {};
  }

  /// Wakes up early when the relay closes.
  void Sleep(std::chrono::seconds time) {
    std::unique_lock lock(mutex);
    closing.wait_for(lock, time, [this] { return isClosing; });
  }

  void Hold() {
    std::unique_lock lock(mutex);
    // Remembers the count on entry, so that only a later release counts: a reply held at 1 waits
    // for 2, whatever was let go before.
    const int release = releases;
    closing.wait(lock, [&] { return isClosing || releases != release; });
  }

  // Has to stay the first data member, because the Relay constructor initialises State by
  // position.
  std::string serverAddress;
  std::mutex mutex;
  std::condition_variable closing;
  bool isClosing = false;
  /// How often the held replies have been let go.
  int releases = 0;
  test::Drip drip;
  std::vector<std::string> calls;
  std::map<std::string, std::deque<Plan>> plans;
  httplib::Server http;
  int port = 0;
  // Destroyed before http and the state above, after waiting for the listening thread that uses
  // them.
  std::future<bool> listening;
};

Relay::Relay(std::string serverAddress) : state(new State{std::move(serverAddress)}) {
  // The part of the path after "/Client/" is the operation's name, under which calls are recorded
  // and plans looked up.
  state->http.Post("/Client/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    state->Answer(request, response);
  });
  state->port = state->http.bind_to_any_port("127.0.0.1");
  state->listening = std::async(std::launch::async, [this] { return state->http.listen_after_bind(); });
  while (!state->http.is_running()) std::this_thread::yield();
}

Relay::~Relay() {
  {
    const std::scoped_lock lock(state->mutex);
    // Handlers that sleep or hold must be let go before the server stops, since its thread cannot
    // finish while one of them waits.
    state->isClosing = true;
  }
  state->closing.notify_all();
  state->drip.Stop();
  state->http.stop();
}

std::string Relay::Address() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<std::string> Relay::TakeCalls() {
  const std::scoped_lock lock(state->mutex);
  // Empties the record too, so each call is reported once.
  return std::exchange(state->calls, {});
}

void Relay::Replace(const std::string& operation, test::RawReply reply) {
  const std::scoped_lock lock(state->mutex);
  state->plans[operation].push_back({std::move(reply)});
}

void Relay::Spoil(const std::string& operation, Fault fault) {
  const std::scoped_lock lock(state->mutex);
  state->plans[operation].push_back({.fault = fault});
}

void Relay::ReleaseHeld() {
  {
    const std::scoped_lock lock(state->mutex);
    ++state->releases;
  }
  state->closing.notify_all();
}

// Goes through Replace, so the server still carries out the request and only the answer turns into
// an error.
void Relay::Fail(const std::string& operation, int code) { Replace(operation, {400, ToWireText(PlayFabError{code})}); }

CommandTest::CommandTest(Bundles bundles)
    : EngineTest(bundles), queue(Make(R"({"CommunicationManager": {}})")->GetComponent<CommunicationManager>()) {
  PlayFabClientAPI::Settings().address = relay.Address();
  MasterVersion::SetMasterVersion("1.0.0");
  // Runs the loading routine to its end at once, without any frames.
  for (const Routine load = saves.Load(); load.Step();) {
  }
}

void CommandTest::LogIn() {
  const auto login = Await(Ask<PlayFabLoginCommand>());
  saves.Player()->SetPlayerGuid(login.playerGuid);
  saves.Player()->SetPlayerId(login.playerId);
  // Forgets the calls of the login, so that a test sees only its own.
  relay.TakeCalls();
}

int CommandTest::Attempt(ICommand& command) {
  const Pending<int> code;
  // Runs the command's routine directly instead of through the queue's Send, and returns the code
  // it reports.
  queue->StartRoutine(command.Send(code));
  return Await(code);
}

}  // namespace backend
