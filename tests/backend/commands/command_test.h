#pragma once

#include <gmock/gmock.h>

#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "support/engine_test.h"
#include "support/test_server.h"

namespace backend {

/// What the way between the game and the server can do to one call.
enum class Fault {
  /// The connection breaks before the call reaches the server.
  CutBeforeServer,
  /// The server acts, and the connection breaks halfway through its reply.
  CutAfterServer,
  /// The server's reply arrives whole but only its first half.
  Truncated,
  /// The server's reply arrives with its bytes scrambled.
  Scrambled,
  /// The reply comes after a few seconds.
  Delayed,
  /// The reply comes later than the client waits.
  Stalled,
  /// The reply comes a byte a second.
  Dripped,
  /// The server acts, and its reply waits until the relay lets the held replies go.
  Held,
};

/// Stands between the game and the real server, to note the calls and to spoil chosen replies.
class Relay {
 public:
  /// Longer than the client waits for a silent server.
  static constexpr std::chrono::seconds StallTime{45};

  explicit Relay(std::string serverAddress);
  ~Relay();

  std::string Address() const;
  /// The operations called since this was last asked.
  std::vector<std::string> TakeCalls();

  /// Each of these takes the next call of the operation that has not been spoken for. The server still gets it.
  void Replace(const std::string& operation, test::RawReply reply);
  void Fail(const std::string& operation, int code);
  void Pass(const std::string& operation) { Replace(operation, {}); }
  /// The same with a fault of the way. `operation` may also be "ExecuteFunction/" and a function's name.
  void Spoil(const std::string& operation, Fault fault);
  /// Lets the replies go that are held now.
  void ReleaseHeld();

 private:
  struct State;

  std::unique_ptr<State> state;
};

/// The queue and the saves, with a client that is not yet logged in.
class CommandTest : public test::EngineTest {
 protected:
  explicit CommandTest(Bundles bundles = Bundles::Mounted);

  /// As the title does.
  void LogIn();

  template <class Response>
  Response Await(const Pending<Response>& answer) {
    if (!RunUntil([&] { return answer.IsFilled(); })) throw std::runtime_error("no answer came");
    return answer.Value();
  }

  /// Runs one attempt outside the queue, and answers its code.
  int Attempt(ICommand& command);
  void AwaitErrorWindow() {
    ASSERT_TRUE(RunUntil([this] { return queue->IsDisplayErrorWindow(); }));
  }

  test::TestServer server;
  Relay relay{server.Address()};
  Ref<CommunicationManager> queue;
  CommunicationLocalStorage& mirror = CommunicationLocalStorage::Instance();
  LocalModelLoader& saves = LocalModelLoader::Instance();
};

}  // namespace backend
