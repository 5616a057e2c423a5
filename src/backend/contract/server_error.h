/*
 * Gives each refusal of a server function a number and a C++ type that carries it. Code that
 * refuses a call throws one of the aliases at the end with a message for the report. The alias
 * fixes the code at compile time and hands both to `ServerError`, which stores them, so a handler
 * that catches `ServerError` by reference can read everything there. The thrower's message is kept
 * apart from the text of `ErrorMessage`, which is the same for every code.
 */
#pragma once

#include <exception>
#include <string>

namespace backend {

/// The millions digit says what the player may do next, and the three digits after it name the area.
enum class ServerErrorCode {
  // The last three digits tell the cases of one area apart. 3020008 reads as 3, 020 and 008: the
  // prefix `RETRY_PREFIX_EXIT`, area 020, case 8.
  DefaultErrorCode = 3020000,
  MasterDataVersionInvalid = 3020001,
  TitleDataVersionNotFound = 3020002,
  ApplicationDataVersionInvalid = 3020003,
  MasterDataNotFound = 3020004,
  // Area 020 mixes two prefixes, yet its cases run on in one sequence: 3020004, 2020005, 3020006.
  // A new case takes the next free number whichever prefix it gets.
  FunctionArgumentValidate = 2020005,
  MigrationDisabledAccount = 3020006,
  InvalidMasterDataId = 2020007,
  IsMaintenance = 3020008,
  ExecuteGachaNotEnoughMoney = 2011000,
  ExecuteGachaInvalidConsumeType = 2011001,
  ExecuteGachaInvalidLottery = 2011002,
  ExecuteMissionInvalidMasterId = 2012000,
  ExecuteSendMigrationInvalidBinary = 2013000,
  ExecuteReceiveMigrationInvalidCode = 2014000,
  ExecuteReceiveMigrationSelfAccount = 2014002,
  // Case numbers may skip, as here from 002 to 004. The values are written out, so moving a line
  // changes no code, while renumbering one changes what the game receives.
  ExecuteReceiveMigrationAlreadyFromAccount = 2014004,
  ExecuteReceiveMigrationInvalidRetry = 2014005,
  ExecuteDoneMigrationInvalidCode = 2015000,
  ExecuteDoneMigrationInvalidPlatform = 2015001,
  ExecuteDoneMigrationNotFoundAccount = 2015002,
  ExecuteDoneMigrationSelfAccount = 2015003,
  ExecuteDoneMigrationInvalidRetry = 2015005,
  ExecuteCancelMigrationInvalidCode = 2016000,
  ExecuteConsumeCurrencyEnough = 2017000,
  ExecuteConsumeTriedToAddCurrency = 2017001,
  ExecuteReceiveGiftNotFound = 2018000,
  ExecuteReceiveGiftInvalidCustomData = 2018002,
  ExecuteReleaseStateDataKeyNotFound = 2019000,
};

/// What a server function throws to refuse a call. The game sees it only as the header of the reply.
class ServerError : public std::exception {
 public:
  // Lies far below the smallest prefix, so it cannot be mistaken for an error code.
  static constexpr int SUCCESS_CODE = 200;
  // The prefixes are whole millions, so `code / 1000000 * 1000000` yields one: 2011001 gives
  // 2000000. No code in the enum above carries this first prefix.
  static constexpr int RETRY_PREFIX_ENABLE = 1000000;
  static constexpr int RETRY_PREFIX_NONE = 2000000;
  static constexpr int RETRY_PREFIX_EXIT = 3000000;
  static constexpr const char* DEFAULT_ERROR_MESSAGE = "通信エラーです";

  // A scoped enum does not turn into an int by itself, hence the cast.
  int ErrorCode() const { return static_cast<int>(errorCode); }
  // Ignores both the code and the thrower's message; the detail comes from `ReportMessage` or
  // `what`.
  std::string ErrorMessage() const { return DEFAULT_ERROR_MESSAGE; }
  std::string DivelopErrorMessage() const;
  const std::string& ReportMessage() const { return reportMessage; }
  // Points into the stored string, so the pointer is good only as long as this exception object
  // lives.
  const char* what() const noexcept override { return reportMessage.c_str(); }

 protected:
  // Protected, so an error is raised through a derived type that settles the code.
  ServerError(ServerErrorCode errorCode, std::string message)
      : errorCode(errorCode), reportMessage(std::move(message)) {}

 private:
  ServerErrorCode errorCode;
  std::string reportMessage;
};

// Each code makes a distinct type, so a catch clause can pick out a single refusal. The type adds
// no data of its own: a copy into a plain `ServerError` loses neither code nor message.
template <ServerErrorCode Code>
class ServerErrorOf final : public ServerError {
 public:
  explicit ServerErrorOf(std::string message) : ServerError(Code, std::move(message)) {}
};

using DefaultServerError = ServerErrorOf<ServerErrorCode::DefaultErrorCode>;
using ErrorMasterDataVersionInvalid = ServerErrorOf<ServerErrorCode::MasterDataVersionInvalid>;
using ErrorTitleDataVersionNotFound = ServerErrorOf<ServerErrorCode::TitleDataVersionNotFound>;
using ErrorApplicationDataVersionInvalid = ServerErrorOf<ServerErrorCode::ApplicationDataVersionInvalid>;
using ErrorMasterDataNotFound = ServerErrorOf<ServerErrorCode::MasterDataNotFound>;
using ErrorFunctionArgumentValidate = ServerErrorOf<ServerErrorCode::FunctionArgumentValidate>;
using ErrorMigrationDisabledAccount = ServerErrorOf<ServerErrorCode::MigrationDisabledAccount>;
using ErrorInvalidMasterDataId = ServerErrorOf<ServerErrorCode::InvalidMasterDataId>;
using ErrorIsMaintenance = ServerErrorOf<ServerErrorCode::IsMaintenance>;
using ErrorExecuteGachaNotEnoughMoney = ServerErrorOf<ServerErrorCode::ExecuteGachaNotEnoughMoney>;
using ErrorExecuteGachaInvalidConsumeType = ServerErrorOf<ServerErrorCode::ExecuteGachaInvalidConsumeType>;
using ErrorExecuteGachaInvalidLottery = ServerErrorOf<ServerErrorCode::ExecuteGachaInvalidLottery>;
using ErrorExecuteMissionInvalidMasterId = ServerErrorOf<ServerErrorCode::ExecuteMissionInvalidMasterId>;
using ErrorExecuteSendMigrationInvalidBinary = ServerErrorOf<ServerErrorCode::ExecuteSendMigrationInvalidBinary>;
using ErrorExecuteReceiveMigrationInvalidCode = ServerErrorOf<ServerErrorCode::ExecuteReceiveMigrationInvalidCode>;
using ErrorExecuteReceiveMigrationSelfAccount = ServerErrorOf<ServerErrorCode::ExecuteReceiveMigrationSelfAccount>;
using ErrorExecuteReceiveMigrationAlreadyFromAccount =
    ServerErrorOf<ServerErrorCode::ExecuteReceiveMigrationAlreadyFromAccount>;
using ErrorExecuteReceiveMigrationInvalidRetry = ServerErrorOf<ServerErrorCode::ExecuteReceiveMigrationInvalidRetry>;
using ErrorExecuteDoneMigrationInvalidCode = ServerErrorOf<ServerErrorCode::ExecuteDoneMigrationInvalidCode>;
using ErrorExecuteDoneMigrationInvalidPlatform = ServerErrorOf<ServerErrorCode::ExecuteDoneMigrationInvalidPlatform>;
using ErrorExecuteDoneMigrationNotFoundAccount = ServerErrorOf<ServerErrorCode::ExecuteDoneMigrationNotFoundAccount>;
using ErrorExecuteDoneMigrationSelfAccount = ServerErrorOf<ServerErrorCode::ExecuteDoneMigrationSelfAccount>;
using ErrorExecuteDoneMigrationInvalidRetry = ServerErrorOf<ServerErrorCode::ExecuteDoneMigrationInvalidRetry>;
using ErrorExecuteCancelMigrationInvalidCode = ServerErrorOf<ServerErrorCode::ExecuteCancelMigrationInvalidCode>;
using ErrorExecuteConsumeCurrencyEnough = ServerErrorOf<ServerErrorCode::ExecuteConsumeCurrencyEnough>;
using ErrorExecuteConsumeTriedToAddCurrency = ServerErrorOf<ServerErrorCode::ExecuteConsumeTriedToAddCurrency>;
using ErrorExecuteReceiveGiftNotFound = ServerErrorOf<ServerErrorCode::ExecuteReceiveGiftNotFound>;
using ErrorExecuteReceiveGiftInvalidCustomData = ServerErrorOf<ServerErrorCode::ExecuteReceiveGiftInvalidCustomData>;
using ExecuteReleaseStateDataKeyNotFound = ServerErrorOf<ServerErrorCode::ExecuteReleaseStateDataKeyNotFound>;

}  // namespace backend
