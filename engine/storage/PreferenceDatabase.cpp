#include "engine/storage/PreferenceDatabase.h"

#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

// Compared with the text SQLite keeps in its schema, so a table of any other shape is
// recognised as foreign. Without type affinity on `value`, SQLite keeps each value's own
// type (integer, real or text) exactly as bound.
constexpr std::string_view kCreateTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Why a statement failed, and whether the fault lies in the file itself rather than in
// our access to it (a locked, unreadable or read-only file is never moved aside).
struct SqlFailure {
  bool damaged = false;
  std::string reason;
};

SqlFailure FailureOf(sqlite3* connection, int code) {
  return {code == SQLITE_NOTADB || code == SQLITE_CORRUPT, sqlite3_errmsg(connection)};
}

SqlFailure DamageOf(std::string reason) { return {true, std::move(reason)}; }

// Prepares sql; on failure returns null and fills failure.
Statement Prepare(sqlite3* connection, std::string_view sql, SqlFailure& failure) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  if (code != SQLITE_OK) {
    failure = FailureOf(connection, code);
  }
  return Statement(raw);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const auto length = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
  return text == nullptr ? std::string() : std::string(text, length);
}

PreferenceValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        return ForeignPreference{};
      }
      return static_cast<std::int32_t>(value);
    }
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
      return ColumnText(statement, column);
    default:
      return ForeignPreference{};
  }
}

// Runs a statement that returns no rows we need.
bool Execute(sqlite3* connection, std::string_view sql, SqlFailure& failure) {
  Statement statement = Prepare(connection, sql, failure);
  if (!statement) {
    return false;
  }
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_DONE && code != SQLITE_ROW) {
    failure = FailureOf(connection, code);
    return false;
  }
  return true;
}

// True when SQLite finds the file sound; otherwise its first complaint is the reason.
bool CheckIntegrity(sqlite3* connection, SqlFailure& failure) {
  Statement statement = Prepare(connection, "PRAGMA quick_check(1)", failure);
  if (!statement) {
    return false;
  }
  const int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) {
    failure = FailureOf(connection, code);
    return false;
  }
  if (std::string verdict = ColumnText(statement.get(), 0); verdict != "ok") {
    failure = DamageOf(verdict);
    return false;
  }
  return true;
}

// Creates our table in a file that has none; a file that holds other tables, or ours in
// another shape, belongs to something else and counts as damaged.
bool EnsureTable(sqlite3* connection, SqlFailure& failure) {
  Statement statement = Prepare(connection,
                                "SELECT (SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'),"
                                " (SELECT count(*) FROM sqlite_schema)",
                                failure);
  if (!statement) {
    return false;
  }
  if (const int code = sqlite3_step(statement.get()); code != SQLITE_ROW) {
    failure = FailureOf(connection, code);
    return false;
  }
  const bool hasOurTable = sqlite3_column_type(statement.get(), 0) != SQLITE_NULL;
  if (hasOurTable) {
    if (ColumnText(statement.get(), 0) == kCreateTable) {
      return true;
    }
    failure = DamageOf("its preferences table has another shape");
    return false;
  }
  if (sqlite3_column_int64(statement.get(), 1) != 0) {
    failure = DamageOf("it holds other tables and no preferences table");
    return false;
  }
  statement.reset();
  return Execute(connection, kCreateTable, failure);
}

bool ReadRows(sqlite3* connection, PreferenceRows& rows, SqlFailure& failure) {
  Statement statement = Prepare(connection, "SELECT key, value FROM preferences", failure);
  if (!statement) {
    return false;
  }
  int code = SQLITE_OK;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    rows.insert_or_assign(ColumnText(statement.get(), 0), ColumnValue(statement.get(), 1));
  }
  if (code != SQLITE_DONE) {
    failure = FailureOf(connection, code);
    return false;
  }
  return true;
}

bool BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  struct Binder {
    sqlite3_stmt* statement;
    int index;
    int operator()(ForeignPreference) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int32_t number) const { return sqlite3_bind_int(statement, index, number); }
    // Widened exactly, so the float read back is bit for bit the one stored.
    int operator()(float number) const { return sqlite3_bind_double(statement, index, static_cast<double>(number)); }
    int operator()(const std::string& text) const {
      return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  };
  return std::visit(Binder{statement, index}, value) == SQLITE_OK;
}

bool BindKey(sqlite3_stmt* statement, std::string_view key) {
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

}  // namespace

void PreferenceDatabase::Close::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

PreferenceDatabase::Opening PreferenceDatabase::Open(const std::filesystem::path& file) {
  Opening opening;
  sqlite3* raw = nullptr;
  const int openCode = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection connection(raw);
  if (openCode != SQLITE_OK) {
    opening.failure = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode);
    return opening;
  }
  // Another instance of the game may hold the file for a moment; wait rather than fail.
  sqlite3_busy_timeout(connection.get(), 2000);

  SqlFailure failure;
  // EXTRA syncs the folder once the rollback journal is deleted: that deletion is the commit, and
  // under FULL a power cut could bring the journal back and roll the last write away. It costs
  // the same as FULL here; WAL would be faster but keeps the newest values in a second file, which
  // a copied or moved-aside store would leave behind.
  // One transaction for the checks and the read: each statement on its own would lock and
  // look at the file anew.
  const bool usable = Execute(connection.get(), "PRAGMA synchronous = EXTRA", failure) &&
                      Execute(connection.get(), "BEGIN", failure) && CheckIntegrity(connection.get(), failure) &&
                      EnsureTable(connection.get(), failure) && ReadRows(connection.get(), opening.rows, failure) &&
                      Execute(connection.get(), "COMMIT", failure);
  if (!usable) {
    opening.rows.clear();
    opening.damaged = failure.damaged;
    opening.failure = std::move(failure.reason);
    return opening;
  }
  opening.database.reset(new PreferenceDatabase(std::move(connection)));
  return opening;
}

bool PreferenceDatabase::Put(std::string_view key, const PreferenceValue& value, std::string& error) {
  SqlFailure failure;
  Statement statement =
      Prepare(connection_.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", failure);
  if (statement && BindKey(statement.get(), key) && BindValue(statement.get(), 2, value) &&
      sqlite3_step(statement.get()) == SQLITE_DONE) {
    return true;
  }
  error = statement ? sqlite3_errmsg(connection_.get()) : failure.reason;
  return false;
}

bool PreferenceDatabase::Remove(std::string_view key, std::string& error) {
  SqlFailure failure;
  Statement statement = Prepare(connection_.get(), "DELETE FROM preferences WHERE key = ?1", failure);
  if (statement && BindKey(statement.get(), key) && sqlite3_step(statement.get()) == SQLITE_DONE) {
    return true;
  }
  error = statement ? sqlite3_errmsg(connection_.get()) : failure.reason;
  return false;
}

bool PreferenceDatabase::Begin(std::string& error) {
  SqlFailure failure;
  // IMMEDIATE takes the write lock now, so another launch cannot make a later write fail.
  if (Execute(connection_.get(), "BEGIN IMMEDIATE", failure)) return true;
  error = failure.reason;
  return false;
}

bool PreferenceDatabase::Commit(std::string& error) {
  SqlFailure failure;
  if (Execute(connection_.get(), "COMMIT", failure)) return true;
  error = failure.reason;
  SqlFailure ignored;
  Execute(connection_.get(), "ROLLBACK", ignored);
  return false;
}

}  // namespace engine
