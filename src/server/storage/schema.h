#pragma once

#include "server/storage/database.h"

namespace server {

/// Times are Unix seconds.
inline constexpr Database::Sql Schema = R"(
CREATE TABLE players (
  id TEXT PRIMARY KEY,
  device_hash TEXT NOT NULL UNIQUE,
  data_version INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;

CREATE TABLE tickets (
  hash TEXT PRIMARY KEY,
  player TEXT NOT NULL REFERENCES players,
  title TEXT NOT NULL,
  expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX tickets_by_expiry ON tickets (expires);

CREATE TABLE generic_ids (
  player TEXT PRIMARY KEY REFERENCES players,
  service TEXT NOT NULL,
  user_id TEXT NOT NULL
) WITHOUT ROWID;

CREATE TABLE balances (
  player TEXT REFERENCES players,
  currency TEXT,
  amount INTEGER NOT NULL CHECK (amount >= 0),
  PRIMARY KEY (player, currency)
) WITHOUT ROWID;

-- Read-only player data, written by the server functions.
CREATE TABLE records (
  player TEXT REFERENCES players,
  key TEXT,
  value TEXT NOT NULL,
  PRIMARY KEY (player, key)
) WITHOUT ROWID;

CREATE TABLE saves (
  player TEXT REFERENCES players,
  key TEXT,
  value TEXT NOT NULL,
  PRIMARY KEY (player, key)
);

-- A used-up item keeps its row, so that a repeated request can be told from a wrong one.
CREATE TABLE items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  player TEXT NOT NULL REFERENCES players,
  item_id TEXT NOT NULL,
  item_class TEXT NOT NULL,
  custom_data TEXT NOT NULL,
  granted INTEGER NOT NULL,
  uses INTEGER NOT NULL
);
CREATE INDEX items_held ON items (player) WHERE uses > 0;

CREATE TABLE payments (
  player TEXT REFERENCES players,
  hash TEXT,
  PRIMARY KEY (player, hash)
) WITHOUT ROWID;

CREATE TABLE orders (
  id TEXT PRIMARY KEY,
  player TEXT NOT NULL REFERENCES players
) WITHOUT ROWID;

CREATE TABLE transfers (
  code TEXT PRIMARY KEY,
  source TEXT NOT NULL UNIQUE REFERENCES players,
  moved_to TEXT REFERENCES players
) WITHOUT ROWID;

-- Who has shown a transfer's code, and so may read its saves and complete it.
CREATE TABLE claims (
  receiver TEXT PRIMARY KEY REFERENCES players,
  code TEXT NOT NULL REFERENCES transfers ON DELETE CASCADE
) WITHOUT ROWID;
)";

/// Tables that came after the first databases were made. Each opening makes those that a database lacks.
inline constexpr Database::Sql Additions[] = {
    // The first answer to each player's latest paid call, by the id that the caller gave it.
    R"(CREATE TABLE IF NOT EXISTS last_answers (
  player TEXT PRIMARY KEY REFERENCES players,
  request TEXT NOT NULL,
  answer TEXT NOT NULL
) WITHOUT ROWID)",
    // The answer to each payment, by the hash of the id that the caller gave it, so that a retry is answered alike.
    R"(CREATE TABLE IF NOT EXISTS payment_answers (
  player TEXT REFERENCES players,
  hash TEXT,
  answer TEXT NOT NULL,
  PRIMARY KEY (player, hash)
) WITHOUT ROWID)",
    // When each bucket of a limit is full again, in Unix milliseconds; a full one has no row.
    R"(CREATE TABLE IF NOT EXISTS buckets (
  name TEXT PRIMARY KEY,
  full_at INTEGER NOT NULL
) WITHOUT ROWID)",
    "CREATE INDEX IF NOT EXISTS buckets_by_time ON buckets (full_at)",
};

}  // namespace server
