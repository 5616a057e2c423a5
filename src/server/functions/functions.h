#pragma once

// The server functions. Each runs after the checks that all share, and throws a `ServerError` to refuse.

#include "backend/contract/functions.h"
#include "server/call.h"

namespace server {

struct FunctionCall : Call {
  Account player;
  VersionInfo versions;

  /// A reply of those members, with the balances as they now stand.
  template <class Return, class... Members>
  Return Success(Members... members) const {
    return Return::CreateSuccess(versions, player.Balances(), std::move(members)...);
  }
};

/// Reads and checks the argument, which needs no transaction.
Work PrepareFunction(const ExecuteFunctionRequest& request);

ExecuteGachaReturn Execute(FunctionCall& call, const ExecuteGachaParam& param);

ExecuteLoginReturn Execute(FunctionCall& call, const ExecuteLoginParam& param);
ExecuteClearMissionReturn Execute(FunctionCall& call, const ExecuteClearMissionParam& param);
ExecuteReceiveGiftMessageReturn Execute(FunctionCall& call, const ExecuteReceiveGiftMessageParam& param);

ExecuteConsumeCurrencyReturn Execute(FunctionCall& call, const ExecuteConsumeCurrencyParam& param);
ExecuteReleasePlayerStateReturn Execute(FunctionCall& call, const ExecuteReleasePlayerStateParam& param);
ExecuteWakeUpReturn Execute(FunctionCall& call, const ExecuteWakeUpParam& param);

ExecuteSendMigrationReturn Execute(FunctionCall& call, const ExecuteSendMigrationParam& param);
ExecuteReceiveMigrationReturn Execute(FunctionCall& call, const ExecuteReceiveMigrationParam& param);
ExecuteDoneMigrationReturn Execute(FunctionCall& call, const ExecuteDoneMigrationParam& param);
ExecuteCancelMigrationReturn Execute(FunctionCall& call, const ExecuteCancelMigrationParam& param);

}  // namespace server
