#pragma once

// The records with which the developer menu describes a change to a player's state. No server answers them.

#include "backend/contract/envelope.h"

namespace backend {

enum class DebugCommandTarget { WakeUp, ChangeVirtualCurrency, ChangeLoginInfo, AddMissionIds, ChangeHaveCharacter };

struct DebugChangeCurrency {
  std::string virtualCurrency;
  int toAmount = 0;
  FIELDS(virtualCurrency, toAmount)
};

struct DebugChangeLoginInfo {
  int toLoginCount = 0;
  /// Unix seconds.
  std::int64_t toLastLoginTime = 0;
  FIELDS(toLoginCount, toLastLoginTime)
};

struct DebugAddMissionIds {
  std::vector<int> addClearIds;
  FIELDS(addClearIds)
};

struct DebugCharacterSet {
  int characterId = 0;
  int rarity = 0;
  FIELDS(characterId, rarity)
};

struct DebugChangeHaveCharacter {
  std::vector<DebugCharacterSet> haveCharacters;
  FIELDS(haveCharacters)
};

struct ExecuteDebugCommandReturn : Reply<ExecuteDebugCommandReturn> {
  std::optional<LoginInfo> updatedLoginInfo;
  std::optional<std::vector<int>> updatedClearMissionIds;
  std::optional<std::vector<HaveCharacter>> updatedHaveCharacters;
  FIELDS_WITH(ReturnBase, updatedLoginInfo, updatedClearMissionIds, updatedHaveCharacters)
};

struct ExecuteDebugCommandParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteDebugCommand";
  using Return = ExecuteDebugCommandReturn;

  DebugCommandTarget targetType = DebugCommandTarget::WakeUp;
  /// The JSON of the record that goes with the target.
  std::string jsonParameter;
  FIELDS_WITH(ParamBase, targetType, jsonParameter)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

}  // namespace backend
