#pragma once

#include <string>

#include "engine/core/fields.h"

namespace protocol {

/// Why the service refused an operation. Server functions have codes of their own, with seven digits.
struct PlayFabErrorCode {
  static constexpr int InvalidParams = 1000;
  static constexpr int AccountNotFound = 1001;
  static constexpr int InvalidTitleId = 1004;
  static constexpr int InvalidContainerItem = 1018;
  static constexpr int InvalidReceipt = 1021;
  static constexpr int ReceiptAlreadyUsed = 1022;
  static constexpr int ItemNotFound = 1047;
  static constexpr int WrongPrice = 1053;
  static constexpr int InsufficientFunds = 1059;
  static constexpr int NotAuthenticated = 1074;
  static constexpr int NotAuthorized = 1089;
  static constexpr int ServiceUnavailable = 1123;
  static constexpr int DownstreamServiceUnavailable = 1127;
  static constexpr int InvalidAPIEndpoint = 1131;
  static constexpr int ConcurrentEditError = 1133;
  static constexpr int NotAuthorizedByTitle = 1191;
  static constexpr int APIClientRequestRateLimitExceeded = 1199;
  static constexpr int BodyTooLarge = 1200;
  static constexpr int OverLimit = 1214;
  static constexpr int DataUpdateRateExceeded = 1287;
  static constexpr int APIConcurrentRequestLimitExceeded = 1342;
  static constexpr int CloudScriptAzureFunctionsExecutionTimeLimitExceeded = 1470;
};

/// The body of every reply whose HTTP status is not 200.
struct PlayFabError {
  int Error = 0;
  std::string ErrorMessage;
  FIELDS(Error, ErrorMessage)
};

}  // namespace protocol
