#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PreferenceDatabase.h"
#include "engine/storage/PreferenceValue.h"
#include "engine/storage/PreferenceWrite.h"

namespace engine {

// Stored preferences: typed int, float and text values by key, kept in an SQLite file.
// Reads come from memory; every write is its own transaction, on disk when the call returns,
// unless a Transaction groups several.
// Never throws: a store that cannot be opened reads as empty and drops writes, each with an
// error line. Main thread only.
class Preferences {
 public:
  // Opens the store file, normally "prefs.sqlite3" in the data folder, and keeps it open until
  // destruction. A file not there yet, in a folder that can take it, is made by the first
  // write: a first launch need not wait for a database to be created and synced before it
  // reads its defaults. A damaged file (not a database, corrupt, or tables of another shape)
  // is moved aside as "<file>.damaged-N" and an empty store started.
  static Preferences Open(std::filesystem::path file);
  // The same, giving the error line of a store that cannot be used as it stands in `heldError`
  // instead of logging it, for a caller that says it later; "" when there is none.
  static Preferences Open(std::filesystem::path file, std::string& heldError);

  // A moved-from store is closed: it reads defaults and drops writes.
  Preferences(Preferences&&) noexcept;
  Preferences& operator=(Preferences&&) noexcept;
  ~Preferences();

  // The file given to Open.
  const std::filesystem::path& File() const { return file_; }
  // False when the file could not be opened: reads give defaults and writes are dropped.
  bool IsOpen() const { return database_ != nullptr || madeByFirstWrite_; }

  // Whether any value is stored under key.
  bool HasKey(std::string_view key) const;
  // Every stored value by key, in key order (the headless runner's final dump).
  const PreferenceRows& All() const { return cache_; }
  // The stored value, or defaultValue when the key is absent or holds another type
  // (a float 3.0 is not the int 3).
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string defaultValue = {}) const;

  // Store a value under key, replacing any value of any type. Floats round-trip exactly;
  // NaN cannot be stored (the write is dropped with an error line).
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  // Removes key and its value; deleting an absent key is a harmless write.
  void DeleteKey(std::string_view key);

  // Called after each write that reached the disk, before the setter returns (inside a
  // Transaction: in order once it committed, none if it failed); the write is only valid during
  // the call. An empty function stops the calls.
  void SetWriteObserver(std::function<void(const PreferenceWrite&)> observer);

  // Makes the writes of its lifetime one transaction, so that a change of several keys is on
  // disk whole when the outermost one ends, or not at all: a commit that fails undoes them in
  // memory too, with an error line. Reads see each write at once. Nests; must not outlive the
  // store.
  class Transaction {
   public:
    explicit Transaction(Preferences& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Preferences& store_;
  };

 private:
  explicit Preferences(std::filesystem::path file);
  template <typename T>
  const T* Find(std::string_view key) const;
  // Writes value under key (nullopt deletes it), then updates the cache and tells the observer.
  void Store(std::string_view key, std::optional<PreferenceValue> value, const PreferenceWrite& write);
  // Makes the file a first write needs; false, after the write's error line, when it cannot.
  bool MakeFile(std::string_view key);
  void ReportDroppedWrite(std::string_view key, std::string_view reason) const;
  // Opens the SQL transaction of an open Transaction before its first write; false when it cannot.
  bool JoinTransaction(std::string_view key);
  void EndTransaction();

  std::filesystem::path file_;
  std::unique_ptr<PreferenceDatabase> database_;  // null when the file could not be used, or is not made yet
  bool madeByFirstWrite_ = false;                 // the file is not there yet, and a write will make it
  PreferenceRows cache_;                          // mirrors the file; changed only after a write succeeded
  std::function<void(const PreferenceWrite&)> observer_;
  int transactions_ = 0;                               // Transactions alive
  bool transactionBegun_ = false;                      // their SQL transaction is open
  PreferenceRows cacheBeforeTransaction_;              // what a failed commit restores
  std::vector<PreferenceWrite> reportsOfTransaction_;  // for the observer, once committed
};

}  // namespace engine
