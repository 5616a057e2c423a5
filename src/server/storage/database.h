#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// One connection to an SQLite file, for one thread at a time. SQL is a literal, and values reach it only as
/// parameters. Every failure throws `std::runtime_error`.
class Database {
 public:
  class Sql {
   public:
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };

  /// Runs the schema when the file is new.
  Database(const std::filesystem::path& file, Sql schema);

  /// Answers how many rows it changed.
  template <class... Values>
  int Run(Sql sql, const Values&... values) {
    Step(*Start(sql, values...));
    return Changes();
  }

  template <class... Columns, class... Values>
  std::vector<std::tuple<Columns...>> Rows(Sql sql, const Values&... values) {
    const Cursor cursor = Start(sql, values...);
    std::vector<std::tuple<Columns...>> rows;
    while (Step(*cursor)) {
      int index = 0;
      std::apply([&](auto&... columns) { (Read(*cursor, index++, columns), ...); }, rows.emplace_back());
    }
    return rows;
  }

  /// The first column of the first row.
  template <class Column, class... Values>
  std::optional<Column> Find(Sql sql, const Values&... values) {
    auto rows = Rows<Column>(sql, values...);
    return rows.empty() ? std::nullopt : std::optional(std::get<0>(std::move(rows.front())));
  }

  /// Runs the work as one transaction, which is on the disk when this returns. An exception undoes it.
  template <class Work>
  auto Transaction(Work work) {
    return Bracket(work, "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK");
  }

  /// Runs work that only reads as one transaction, which sees the database as it was at its start.
  template <class Work>
  auto ReadTransaction(Work work) {
    return Bracket(work, "BEGIN", "COMMIT", "ROLLBACK");
  }

  /// Copies what the write-ahead log holds into the database once it has grown long, without waiting for readers or
  /// keeping the next writer waiting. Outside a transaction.
  void CopyLongLog();

  /// Inside a transaction: an exception undoes this work alone.
  template <class Work>
  auto Savepoint(Work work) {
    return Bracket(work, "SAVEPOINT work", "RELEASE work", "ROLLBACK TO work; RELEASE work");
  }

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
  /// A cached statement in use, which is reset when dropped.
  using Cursor = Statement;

  template <class Work>
  auto Bracket(Work& work, Sql begin, Sql end, Sql undo) {
    Run(begin);
    try {
      auto result = work();
      Run(end);
      return result;
    } catch (...) {
      RunScript(undo);
      throw;
    }
  }

  template <class... Values>
  Cursor Start(Sql sql, const Values&... values) {
    Cursor cursor = Prepare(sql);
    [[maybe_unused]] int index = 0;
    (Bind(*cursor, ++index, values), ...);
    return cursor;
  }

  Cursor Prepare(Sql sql);
  void Bind(sqlite3_stmt& statement, int index, std::int64_t value);
  void Bind(sqlite3_stmt& statement, int index, std::string_view value);
  bool Step(sqlite3_stmt& statement);
  static void Read(sqlite3_stmt& statement, int index, int& value);
  static void Read(sqlite3_stmt& statement, int index, std::int64_t& value);
  static void Read(sqlite3_stmt& statement, int index, std::string& value);
  int Changes() const;
  /// Answers SQLite's result code.
  int RunScript(Sql sql);
  void Check(int result) const;

  Connection connection;
  std::map<const char*, Statement> statements;
  /// Pages in the write-ahead log after this connection's latest commit.
  int logPages = 0;
};

}  // namespace server
