/*
 * Pairs of plain records, a parameter and its reply, joined by the parameter's Return alias and
 * addressed by its FunctionName. The server fills a parameter through SetArgument; the reply is
 * made by CreateSuccess or CreateError and written by ToText. Parameters without members of their
 * own inherit the empty Rules and the SetArgument of ParamBase. Nothing here is virtual, so code
 * must work with the concrete type to reach that type's own Rules, SetArgument and
 * IsIgnoreVersionCheck.
 */
#pragma once

// The reply and the parameter of each server function. Their members are spelt as on the wire.

#include "backend/contract/envelope.h"

namespace backend {

struct ExecuteGachaReturn : Reply<ExecuteGachaReturn> {
  // CreateSuccess fills a reply by position, so these members must keep the order in which callers
  // pass them. In an error reply ToText writes both lists as null.
  std::vector<GachaResult> lottyResult;
  std::vector<HaveCharacter> updatedHaveCharacters;
  FIELDS_WITH(ReturnBase, lottyResult, updatedHaveCharacters)
};

struct ExecuteGachaParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteGacha";
  using Return = ExecuteGachaReturn;

  int gachaId = 0;
  /// A `MasterGachaConsumeType` as a number.
  int consumeType = 0;
  /// Names the draw, so that sending it again answers the first draw and charges nothing. Empty, as from earlier
  /// versions of the game, for a new draw each time.
  std::string hash;
  // Names the base first and then the record's own members. One left out here is not visited when
  // the record's fields are walked.
  FIELDS_WITH(ParamBase, gachaId, consumeType, hash)

  static RuleList Rules();
  // Hides ParamBase::SetArgument, whose record has just the two version members. The other
  // parameters with members of their own do the same.
  void SetArgument(const engine::Json& arg);
};

struct ExecuteLoginReturn : Reply<ExecuteLoginReturn> {
  int totalLoginCount = 0;
  /// Unix seconds.
  std::int64_t lastloginTime = 0;
  std::vector<int> getRewardIds;
  std::vector<HaveCharacter> updatedHaveCharacters;
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, totalLoginCount, lastloginTime, getRewardIds, updatedHaveCharacters, isUpdateData)
};

struct ExecuteLoginParam : ParamBase {
  // The name called differs from the type's name, so it cannot be derived from the type.
  static constexpr const char* FunctionName = "ExecuteLoginBonus";
  using Return = ExecuteLoginReturn;
};

struct ExecuteClearMissionReturn : Reply<ExecuteClearMissionReturn> {
  std::vector<int> updatedClearMissionIds;
  std::vector<HaveCharacter> updatedHaveCharacters;
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, updatedClearMissionIds, updatedHaveCharacters, isUpdateData)
};

struct ExecuteClearMissionParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteClearMission";
  using Return = ExecuteClearMissionReturn;

  std::vector<int> clearMissionIds;
  FIELDS_WITH(ParamBase, clearMissionIds)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

struct ExecuteReceiveGiftMessageReturn : Reply<ExecuteReceiveGiftMessageReturn> {
  std::vector<HaveCharacter> updatedHaveCharacters;
  std::string updatedItemInstanceId;
  // An error reply shows 0 here, the same as a success with no uses left, so the response code has
  // to be checked first.
  int updatedRemainingUses = 0;
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, updatedHaveCharacters, updatedItemInstanceId, updatedRemainingUses, isUpdateData)
};

struct ExecuteReceiveGiftMessageParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteReceiveGiftMessage";
  using Return = ExecuteReceiveGiftMessageReturn;

  std::string itemInstanceId;
  FIELDS_WITH(ParamBase, itemInstanceId)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

struct ExecuteConsumeCurrencyReturn : Reply<ExecuteConsumeCurrencyReturn> {
  // Two texts side by side: swapping them in a CreateSuccess call still compiles.
  std::string updateStateKey;
  std::string consumedName;
  int consumedAmount = 0;
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, updateStateKey, consumedName, consumedAmount, isUpdateData)
};

struct ExecuteConsumeCurrencyParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteConsumeCurrency";
  using Return = ExecuteConsumeCurrencyReturn;

  ConsumeCurrencyType consumeCurrencyType = ConsumeCurrencyType::None;
  /// Names the payment, so that sending it again charges nothing.
  std::string hash;
  FIELDS_WITH(ParamBase, consumeCurrencyType, hash)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

struct ExecuteReleasePlayerStateReturn : Reply<ExecuteReleasePlayerStateReturn> {
  std::string deleteStateKey;
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, deleteStateKey, isUpdateData)
};

struct ExecuteReleasePlayerStateParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteReleasePlayerState";
  using Return = ExecuteReleasePlayerStateReturn;

  ReleasePlayerState releaseState = ReleasePlayerState::None;
  FIELDS_WITH(ParamBase, releaseState)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

// With no members of its own the reply is the bare header and balances, so CreateSuccess takes
// only the version info and the currency.
struct ExecuteWakeUpReturn : Reply<ExecuteWakeUpReturn> {};

struct ExecuteWakeUpParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteWakeUp";
  using Return = ExecuteWakeUpReturn;

  // Hides the base's false. The function is static, so the answer depends on the type through
  // which it is asked: ParamBase still says false.
  static constexpr bool IsIgnoreVersionCheck() { return true; }
};

struct ExecuteSendMigrationReturn : Reply<ExecuteSendMigrationReturn> {
  // The receive, done and cancel parameters carry a code under this same name.
  std::string migrationCode;
  FIELDS_WITH(ReturnBase, migrationCode)
};

struct ExecuteSendMigrationParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteSendMigration";
  using Return = ExecuteSendMigrationReturn;
};

struct ExecuteReceiveMigrationReturn : Reply<ExecuteReceiveMigrationReturn> {
  std::string migrationFromUserId;
  // The receive and done parameters have a member of the same name, which carries a pass code back
  // to the server.
  std::string retryPassCode;
  FIELDS_WITH(ReturnBase, migrationFromUserId, retryPassCode)
};

struct ExecuteReceiveMigrationParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteReceiveMigration";
  using Return = ExecuteReceiveMigrationReturn;

  std::string migrationCode;
  std::string retryPassCode;
  // Chooses saves by enumerator. EnumExtend::GetSaveKey gives the stored key of each,
  // "SaveBinary_LocalItemBox" for LocalItemBox.
  std::vector<PlayerData::SaveBinaryKeyType> receiveSaveDataKeyName;
  FIELDS_WITH(ParamBase, migrationCode, retryPassCode, receiveSaveDataKeyName)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

struct ExecuteDoneMigrationReturn : Reply<ExecuteDoneMigrationReturn> {
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, isUpdateData)
};

struct ExecuteDoneMigrationParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteDoneMigration";
  using Return = ExecuteDoneMigrationReturn;

  std::string migrationCode;
  std::string retryPassCode;
  FIELDS_WITH(ParamBase, migrationCode, retryPassCode)

  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

struct ExecuteCancelMigrationReturn : Reply<ExecuteCancelMigrationReturn> {
  bool isUpdateData = false;
  FIELDS_WITH(ReturnBase, isUpdateData)
};

struct ExecuteCancelMigrationParam : ParamBase {
  static constexpr const char* FunctionName = "ExecuteCancelMigration";
  using Return = ExecuteCancelMigrationReturn;

  // Cancelling takes the code alone, without the retry pass code that receiving and finishing
  // carry.
  std::string migrationCode;
  FIELDS_WITH(ParamBase, migrationCode)

  static constexpr bool IsIgnoreVersionCheck() { return true; }
  static RuleList Rules();
  void SetArgument(const engine::Json& arg);
};

}  // namespace backend
