#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceValue.h"

struct sqlite3;

namespace engine {

// The SQLite file behind stored preferences: one table of (key, typed value) rows, written
// one autocommit statement at a time, synced with the folder too, so each write survives a power
// cut once it returns.
class PreferenceDatabase {
 public:
  struct Opening;
  // Opens or creates the file and reads every row; see Opening for the failures.
  static Opening Open(const std::filesystem::path& file);

  // Writes one row, replacing the key's old value; false with the reason in error.
  bool Put(std::string_view key, const PreferenceValue& value, std::string& error);
  // Deletes the key's row if there is one; false with the reason in error.
  bool Remove(std::string_view key, std::string& error);
  // Puts and removes from Begin to Commit reach the file together or not at all; Commit rolls
  // back what it could not commit. Each is false with the reason in error.
  bool Begin(std::string& error);
  bool Commit(std::string& error);

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };
  using Connection = std::unique_ptr<sqlite3, Close>;

  explicit PreferenceDatabase(Connection connection) : connection_(std::move(connection)) {}

  Connection connection_;
};

struct PreferenceDatabase::Opening {
  std::unique_ptr<PreferenceDatabase> database;  // null when the file could not be used
  PreferenceRows rows;                           // the file's values when it opened
  bool damaged = false;                          // the file itself is bad (not a database, corrupt, other tables)
  std::string failure;                           // why it could not be used, for the log line
};

}  // namespace engine
