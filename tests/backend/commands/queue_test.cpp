/*
 * Checks how the queue runs commands one after another, and what it does at errors, cancels,
 * expired sessions and clears. Commands are handed over with SendCommand, and the frames that the
 * Run and Await helpers run carry them on. Note writes the outcomes into heard in the order the
 * callbacks came, which is how the tests see the order of the queue. The last two tests need no
 * server: they hold the tables that turn a code into a retry type and into the texts of a notice.
 */
#include "backend/commands/command_test.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/queue/connect_error_notice.h"
#include "backend/commands/service_commands.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using RetryType = CommunicationManager::RetryType;

constexpr const char* Login = "LoginWithAndroidDeviceID";
constexpr const char* Function = "ExecuteFunction";

class Queue : public CommandTest {
 protected:
  Queue() { LogIn(); }

  /// A callback that notes each response as "name:ok", "name:cancelled" or "name:" and the code.
  auto Note(std::string name) {
    // The callback takes the base response, so it fits commands of different kinds. Success is
    // asked first, then a cancel, and what is left is noted by its code. It writes to the fixture
    // and must not outlive it.
    return [this, name](const BaseResponse& r) {
      heard.push_back(name + ':' + (r.IsSuccess() ? "ok" : r.IsCancel() ? "cancelled" : std::to_string(r.ErrorCode())));
    };
  }
  void AwaitIdle() {
    ASSERT_TRUE(RunUntil([this] { return !queue->IsExecuting(); }));
  }

  std::vector<std::string> heard;
};

TEST_F(Queue, StandsStillAtAnErrorUntilThePlayerRetriesOrCancels) {
  server.Stop();
  SendCommand<PlayFabExecuteWakeUpCommand>(Note("wake"));
  SendCommand<PlayFabExecuteGachaCommand>(1, 1, Note("draw"));
  // The cancel comes while the command still waits behind two others. It does not keep the command
  // from running: the last entry heard is catalog:ok.
  queue->Cancel(SendCommand<PlayFabGetCatalogItemsCommand>(Note("catalog")));
  AwaitErrorWindow();
  // Gives the queue time to go on wrongly; while the window is open, the commands behind the
  // failed one must stay unheard.
  RunSeconds(1);
  EXPECT_THAT(heard, ElementsAre("wake:1123"));

  server.Start();
  // The retry runs the same command again, so its callback hears both 1123 and ok. Then the draw
  // fails with 2011000, and cancelling it lets the catalog command have its turn.
  queue->RetryCommand();
  AwaitErrorWindow();
  queue->CancelCommand();
  AwaitIdle();
  EXPECT_THAT(heard, ElementsAre("wake:1123", "wake:ok", "draw:2011000", "draw:cancelled", "catalog:ok"));
}

TEST_F(Queue, LogsInAgainSilentlyButOnlyTwice) {
  // Two days outlast the session. The first call is refused, the queue logs in and sends the
  // command again, and the caller hears just the success.
  server.Advance(48h);
  EXPECT_TRUE(Await(Ask<PlayFabExecuteWakeUpCommand>()).IsSuccess());
  EXPECT_THAT(relay.TakeCalls(), ElementsAre(Function, Login, Function));

  // Three refusals are one more than the two silent logins can mend, so the third opens the error
  // window.
  for (int i = 0; i < 3; ++i) relay.Fail(Function, 1074);
  SendCommand<PlayFabExecuteWakeUpCommand>(nullptr);
  AwaitErrorWindow();
  EXPECT_THAT(relay.TakeCalls(), ElementsAre(Function, Login, Function, Login, Function));
}

TEST_F(Queue, AnUncheckedCommandHearsOfAFailedLoginAndHoldsNobodyUp) {
  PlayFabClientAPI::ForgetAllCredentials();
  // The command needs a login first, and that fails. The caller gets 1074 and not the login's own
  // 1123, and the function is not called at all.
  relay.Fail(Login, 1123);
  EXPECT_EQ(Await(AskUnchecked<PlayFabExecuteWakeUpCommand>()).ErrorCode(), 1074);
  AwaitIdle();
  EXPECT_THAT(relay.TakeCalls(), ElementsAre(Login));
}

TEST_F(Queue, ClearingCancelsTheRunningCommandEvenFromItsOwnCallback) {
  // The failure is noted before the clear, and the clear calls this same callback again with a
  // cancel. That gives the two entries for the draw; the waiting command is dropped without a
  // word.
  SendCommand<PlayFabExecuteGachaCommand>(1, 1, [this](const BaseResponse& response) {
    Note("draw")(response);
    queue->CommandClear();
  });
  SendCommand<PlayFabExecuteWakeUpCommand>(Note("wake"));
  AwaitIdle();
  // A few more frames would bring up an error window that was already on its way.
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("draw:2011000", "draw:cancelled"));
  EXPECT_FALSE(queue->IsDisplayErrorWindow());
}

TEST_F(Queue, TheCallbackSeesTheOldMirrorAndIsDroppedAfterASuccess) {
  std::vector<int> counts;
  // The callback reads 0 because the mirror takes the response over after the callback has
  // returned. The cancel that follows the success adds no second entry.
  PlayFabExecuteLoginBonusCommand command([&](const auto&) { counts.push_back(mirror.TotalLoginCount()); });
  EXPECT_EQ(Attempt(command), 200);
  command.Cancel();
  EXPECT_THAT(counts, ElementsAre(0));
  EXPECT_EQ(mirror.TotalLoginCount(), 1);
  EXPECT_EQ(mirror.PaidAmount(), 30);
}

TEST(RetryType, FollowsTheFirstOfSevenDigitsAndRetriesOnlyTheServicesPassingCodes) {
  using enum RetryType;
  // Codes of seven digits go by the first digit: 1 may be retried, 2 may not, and 3 ends the game.
  // The six digits of 999999 fall outside this and force an exit. Among the short codes the listed
  // ones may be retried, while neighbours such as 1341 may not.
  const std::pair<int, RetryType> cases[] = {
      {999999, ForceExit},  {1000000, RetryEnable}, {1999999, RetryEnable}, {2000000, NoneRetry}, {2999999, NoneRetry},
      {3000000, ForceExit}, {1123, RetryEnable},    {1127, RetryEnable},    {1131, RetryEnable},  {1133, RetryEnable},
      {1199, RetryEnable},  {1214, RetryEnable},    {1287, RetryEnable},    {1342, RetryEnable},  {1470, RetryEnable},
      {1341, ForceExit},    {1074, ForceExit},      {1001, ForceExit},
  };
  for (const auto& [code, type] : cases) EXPECT_EQ(CommunicationManager::GetRetryType(code), type) << code;
}

TEST(ConnectErrorNotice, FollowsTheCode) {
  using enum RetryType;
  // The rows pair codes with and without a payment: it leaves 1123 alone but turns the message of
  // 1470 from 1800472 into 1800474. Message and retry type are independent, as 1074 and 1999999
  // share their texts and differ in type.
  const struct {
    int code;
    bool isPayment;
    RetryType type;
    int message, title, exit, page;
    bool isReported;
  } cases[] = {
      {1123, false, RetryEnable, 1800530, 1800440, 1800460, 0, false},
      {1123, true, RetryEnable, 1800530, 1800440, 1800460, 0, false},
      {1470, false, RetryEnable, 1800472, 1800440, 1800460, 0, true},
      {1470, true, RetryEnable, 1800474, 1800440, 1800460, 0, true},
      {1191, false, ForceExit, 1800470, 1800031, 1800501, 1800521, false},
      {1074, false, ForceExit, 1800430, 1800440, 1800460, 0, true},
      {1001, false, ForceExit, 1800538, 1800539, 1800460, 0, true},
      {1199, false, RetryEnable, 1800536, 1800537, 1800460, 0, false},
      {1999999, false, RetryEnable, 1800430, 1800440, 1800460, 0, true},
      {2017000, true, NoneRetry, 1800473, 1800031, 1800460, 0, false},
      {3020003, false, ForceExit, 1800480, 1800031, 1800500, 1800510, false},
  };
  for (const auto& c : cases) {
    const auto n = ConnectErrorNotice::For(c.code, c.isPayment);
    EXPECT_EQ(std::tie(n.retryType, n.messageTextId, n.titleTextId, n.exitTextId, n.pageTextId, n.isReported),
              std::tie(c.type, c.message, c.title, c.exit, c.page, c.isReported))
        << c.code << (c.isPayment ? " paid" : "");
  }
}

}  // namespace
}  // namespace backend
