#pragma once

#include <functional>

#include "backend/contract/server_meta.h"
#include "server/content/server_content.h"
#include "server/guess_limiter.h"
#include "server/new_account_limiter.h"
#include "server/settings.h"
#include "server/storage/account.h"
#include "server/storage/tickets.h"

namespace server {

/// What an HTTP request says besides its operation and body.
struct Caller {
  std::string ticket;
  std::string language;
  /// The server's address as the caller knows it.
  std::string origin;
  /// The caller's own, as in "127.0.0.1" or "::1".
  std::string address;
};

/// What an operation works with. It lives for one transaction; others may run at the same time, each with a
/// connection of its own.
struct Call {
  const Settings& settings;
  const ServerContent& content;
  Database& database;
  TitleDataSource& titles;
  GuessLimiter& guesses;
  const NewAccountLimiter& newAccounts;
  const Caller& caller;
  WallTime now;
  /// None only while logging in.
  std::optional<Login> login;

  Account Player() const { return {database, login.value().playerId}; }
  TextMap TitleValues() const { return titles.For(login.value().titleId); }
  ServerMeta Meta() const { return ServerMeta::FromTitleData(TitleValues()); }
};

/// A request that has been read, ready to run in a transaction. It answers the JSON of its result.
using Work = std::function<std::string(const Call&)>;

}  // namespace server
