#pragma once

#include "server/call.h"
#include "server/storage/connections.h"

namespace server {

/// The back end without its HTTP. Any thread may call it, and calls that only read run together; of those that write,
/// one runs at a time, and a player's saves wait for every shorter write.
class Service {
 public:
  /// In the data folder.
  static constexpr std::string_view DatabaseName = "server.sqlite";

  /// Throws when the content or the database cannot be opened.
  explicit Service(Settings settings);

  /// Looks at a request from its head alone, before its body is read: the operation must exist, and all but the login
  /// need a valid ticket. Answers the longest body that the operation takes. Throws `Refusal`.
  std::size_t AdmitHead(std::string_view operation, const Caller& caller);

  /// The most bytes that handling the operation with a body of that length holds at once, however the body is made.
  static std::size_t MostHeldToHandle(std::string_view operation, std::size_t bodyBytes);

  /// Runs an operation as one transaction, and answers its result once that is committed. Throws `Refusal`.
  std::string Handle(std::string_view operation, std::string_view body, const Caller& caller);

  /// Puts a gift of the catalog into a player's gift box. Throws `Refusal`.
  ItemInstance GiveGift(const std::string& playerId, std::string_view itemId);

  const ServerContent& Content() const { return content; }

 private:
  const Settings settings;
  const ServerContent content;

  Connections connections;
  TitleDataSource titles;
  GuessLimiter guesses;
  const NewAccountLimiter newAccounts;
};

}  // namespace server
