#pragma once

#include <condition_variable>
#include <mutex>
#include <span>

#include "server/storage/database.h"

namespace server {

/// What a transaction does to the database, which decides whom it waits for.
enum class Writes {
  /// Nothing: it waits for no one, since in write-ahead-log mode readers and the writer go on together.
  None,
  /// A few rows, such as a login's ticket.
  Few,
  /// Megabytes, such as a player's saves. Each waits until no short write is waiting.
  Bulk,
};

/// The connections to one database, one for each thread that works in it at once. One transaction at a time writes, as
/// SQLite allows; they take turns here, first come first served within their kind, rather than in SQLite's wait for
/// its lock, which serves whoever happens to try when it is free.
class Connections {
 public:
  /// Runs the schema when the file is new, and then the additions that it lacks.
  Connections(std::filesystem::path file, Database::Sql schema, std::span<const Database::Sql> additions);

  /// Writes that wait for their turn, for a test that orders them.
  std::int64_t WaitingWrites();

  /// Runs the work, given a connection of its own, as one transaction, which is on the disk when this returns.
  template <class Work>
  auto Transaction(Writes writes, Work work) {
    const Lease lease(*this);
    Database& database = *lease.database;
    const auto withDatabase = [&] { return work(database); };
    if (writes == Writes::None) return database.ReadTransaction(withDatabase);
    auto result = [&] {
      const Turn turn(*this, writes == Writes::Bulk);
      return database.Transaction(withDatabase);
    }();
    database.CopyLongLog();
    return result;
  }

 private:
  class Lease {
   public:
    explicit Lease(Connections& owner);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Connections& owner;
    std::unique_ptr<Database> database;
  };

  class Turn {
   public:
    Turn(Connections& owner, bool isBulk);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    Connections& owner;
  };

  const std::filesystem::path file;
  const Database::Sql schema;

  std::mutex mutex;
  std::vector<std::unique_ptr<Database>> idle;
  struct Grant {
    bool isBulk = false;
    std::int64_t ticket = -1;
    bool operator==(const Grant&) const = default;
  };

  std::condition_variable turns;
  bool isWriting = false;
  /// The waiter whose turn has come.
  Grant granted;
  /// Tickets of each kind, taken in turn and served in turn.
  std::int64_t fewTaken = 0, fewServed = 0, bulkTaken = 0, bulkServed = 0;
};

}  // namespace server
