#include "server/storage/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {
namespace {

/// How long to wait for another process, such as the gift command, to finish its write.
constexpr int BusyMilliseconds = 5000;
/// SQLite's own point for copying the log into the database, some 4 MB.
constexpr int LongLogPages = 1000;

}  // namespace

Database::Database(const std::filesystem::path& file, Sql schema) : connection(nullptr, sqlite3_close) {
  // It holds the accounts' credentials: made the user's alone, which its journals then copy.
  if (const int made = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
    fchmod(made, S_IRUSR | S_IWUSR);
    close(made);
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, BusyMilliseconds);

  // An empty database has nothing to lose, so setting it up need not wait for the disk.
  const auto isNew = [this] { return Find<int>("SELECT count(*) FROM sqlite_schema") == 0; };
  Run("PRAGMA synchronous = OFF");
  // Readers go on while one writes.
  Run("PRAGMA journal_mode = WAL");
  if (isNew()) {
    Transaction([&] {
      if (isNew()) Check(RunScript(schema));
      return true;
    });
  }
  Check(RunScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON"));
  // The copy would otherwise be made by the commit that makes the log long, while the writer still holds its turn.
  sqlite3_wal_hook(
      opened,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Database*>(self)->logPages = pages;
        return SQLITE_OK;
      },
      this);
}

void Database::CopyLongLog() {
  if (logPages < LongLogPages) return;
  logPages = 0;
  // Another connection's copy under way makes this one busy, which leaves the log to that one.
  sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

Database::Cursor Database::Prepare(Sql sql) {
  auto cached = statements.find(sql.text);
  if (cached == statements.end()) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v3(connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
    cached = statements.emplace(sql.text, Statement(prepared, sqlite3_finalize)).first;
  }
  return {cached->second.get(), sqlite3_reset};
}

void Database::Bind(sqlite3_stmt& statement, int index, std::int64_t value) {
  Check(sqlite3_bind_int64(&statement, index, value));
}

void Database::Bind(sqlite3_stmt& statement, int index, std::string_view value) {
  // A null pointer would bind NULL rather than the empty text.
  const char* const text = value.empty() ? "" : value.data();
  Check(sqlite3_bind_text64(&statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Database::Step(sqlite3_stmt& statement) {
  const int result = sqlite3_step(&statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
  return result == SQLITE_ROW;
}

void Database::Read(sqlite3_stmt& statement, int index, int& value) { value = sqlite3_column_int(&statement, index); }

void Database::Read(sqlite3_stmt& statement, int index, std::int64_t& value) {
  value = sqlite3_column_int64(&statement, index);
}

void Database::Read(sqlite3_stmt& statement, int index, std::string& value) {
  const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(&statement, index));
  if (text) value.assign(text, sqlite3_column_bytes(&statement, index));
}

int Database::Changes() const { return sqlite3_changes(connection.get()); }
int Database::RunScript(Sql sql) { return sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr); }

void Database::Check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection.get())));
}

}  // namespace server
