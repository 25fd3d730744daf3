/*
 * Serves preferences from an in-memory cache and writes changes through to a database file. Open
 * fills the cache from the file, or leaves the file to be made by the first write. The getters
 * look only at the cache; the setters and DeleteKey all pass through Store, which changes the
 * database first, then the cache, and then reports the write to the observer. While a Transaction
 * object lives, reports are held back, and the end of the outermost one commits the changes or
 * restores the earlier cache. With no usable database, reads give defaults and writes are logged
 * and dropped.
 */
#include "engine/storage/Preferences.h"

#include <unistd.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/DamagedFile.h"

namespace engine {
namespace {

constexpr std::string_view kNotKept = "; using defaults, changes will not be kept";

std::string ShortestDigits(float value) {
  // The shortest form of a float takes at most 15 characters (sign, nine digits, point and an
  // exponent such as "e-38"), so the result's error code needs no check.
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

// Gives the one error line of a store that cannot be used as it stands and returns what the
// store should run on: a fresh file after moving a damaged one aside, or nothing.
PreferenceDatabase::Opening Recover(const std::filesystem::path& file, PreferenceDatabase::Opening failed,
                                    std::string& error) {
  const std::string name = file.string();
  // A file that is merely locked or unreadable may hold good values, so it stays in place. The
  // returned opening has no database and no rows, and the store runs on defaults.
  if (!failed.damaged) {
    error = "cannot open stored preferences file " + name + " (" + failed.failure + ")" + std::string(kNotKept);
    return failed;
  }
  std::string moveError;
  const std::optional<std::filesystem::path> movedTo = MoveDamagedFileAside(file, moveError);
  if (!movedTo) {
    error = "stored preferences file " + name + " is damaged (" + failed.failure + ") and could not be moved aside (" +
            moveError + ")" + std::string(kNotKept);
    return failed;
  }
  // The move has freed the path, so this makes a new, empty file there.
  PreferenceDatabase::Opening fresh = PreferenceDatabase::Open(file);
  if (!fresh.database) {
    error = "stored preferences file " + name + " was damaged (" + failed.failure + ") and moved to " +
            movedTo->string() + ", but a new store could not be created (" + fresh.failure + ")" +
            std::string(kNotKept);
    return fresh;
  }
  // Set although the store now works: a non-empty error does not mean that changes are lost.
  // Whether there is a database tells that.
  error = "stored preferences file " + name + " was damaged (" + failed.failure + "); moved it to " +
          movedTo->string() + " and started an empty store";
  return fresh;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

namespace {

// Whether the file already holds what a write would leave there (floats bit for bit; nullopt is
// a deletion): such a write is done without a synced transaction. The level system, for one,
// stores its unchanged values at every quit.
bool AlreadyHolds(const PreferenceRows& rows, std::string_view key, const std::optional<PreferenceValue>& value) {
  const auto found = rows.find(key);
  // Without a value this is a deletion, already done when the key is absent. A key that is present
  // still has to be deleted, and a value for an absent key still has to be written.
  if (!value || found == rows.end()) return !value && found == rows.end();
  const float* stored = std::get_if<float>(&found->second);
  const float* wanted = std::get_if<float>(&*value);
  // Under == 0.0 and -0.0 are equal, and a change of sign would be skipped.
  if (stored && wanted) return std::bit_cast<std::uint32_t>(*stored) == std::bit_cast<std::uint32_t>(*wanted);
  // Variants are equal only if they hold the same type, so an int 1 over a stored float 1 counts
  // as a change.
  return found->second == *value;
}

// A missing file in a folder this process may write to; anything else is opened at once, so
// that a folder that cannot hold the store is told at the start, as before.
bool CanWaitForFirstWrite(const std::filesystem::path& file) {
  std::error_code error;
  // A failed look counts as a reason not to wait, so that the opening that follows brings the
  // trouble to light.
  if (std::filesystem::exists(file, error) || error) return false;
  // A bare file name has no parent path; its folder is the current one. Making a file there takes
  // both write and search permission.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

Preferences Preferences::Open(std::filesystem::path file) {
  std::string error;
  Preferences preferences = Open(std::move(file), error);
  if (!error.empty()) LogError(error);
  return preferences;
}

// Hands the error text to the caller instead of logging it; it stays untouched when the store
// opens without trouble.
Preferences Preferences::Open(std::filesystem::path file, std::string& heldError) {
  Preferences preferences(std::move(file));
  if (CanWaitForFirstWrite(preferences.file_)) {
    // The cache is empty and there is no database yet, so reads give defaults until Store calls
    // MakeFile.
    preferences.madeByFirstWrite_ = true;
    return preferences;
  }
  PreferenceDatabase::Opening opening = PreferenceDatabase::Open(preferences.file_);
  if (!opening.database) {
    opening = Recover(preferences.file_, std::move(opening), heldError);
  }
  // May still be null after Recover; the rows are then empty too.
  preferences.database_ = std::move(opening.database);
  preferences.cache_ = std::move(opening.rows);
  return preferences;
}

// Null for a missing key and also for a value of another type: nothing is converted, so GetFloat
// on a stored int gives the default although HasKey is true.
template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = cache_.find(key);
  return found == cache_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::HasKey(std::string_view key) const { return cache_.contains(key); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const std::int32_t* stored = Find<std::int32_t>(key);
  return stored != nullptr ? *stored : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const float* stored = Find<float>(key);
  return stored != nullptr ? *stored : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) const {
  const std::string* stored = Find<std::string>(key);
  return stored != nullptr ? *stored : defaultValue;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
  Store(key, value, {std::string(key), "int", std::to_string(value)});
}

void Preferences::SetFloat(std::string_view key, float value) {
  Store(key, value, {std::string(key), "float", ShortestDigits(value)});
}

void Preferences::SetString(std::string_view key, std::string value) {
  // Built before the value is moved into Store, as the report needs its own copy of the text.
  const PreferenceWrite write{std::string(key), "string", value};
  Store(key, std::move(value), write);
}

void Preferences::DeleteKey(std::string_view key) { Store(key, std::nullopt, {std::string(key), "delete", {}}); }

void Preferences::SetWriteObserver(std::function<void(const PreferenceWrite&)> observer) {
  observer_ = std::move(observer);
}

// On failure madeByFirstWrite_ stays set, so only this write is dropped and the next one tries
// again.
bool Preferences::MakeFile(std::string_view key) {
  PreferenceDatabase::Opening opening = PreferenceDatabase::Open(file_);
  if (!opening.database) {
    ReportDroppedWrite(key, opening.failure);
    return false;
  }
  madeByFirstWrite_ = false;
  database_ = std::move(opening.database);
  // Another launch may have made the file in the meantime: its values count from now on.
  for (auto& [storedKey, value] : opening.rows) cache_.try_emplace(storedKey, std::move(value));
  return true;
}

// The order matters: the cache changes only once the database has accepted the write, so a failed
// one leaves the old value readable and goes unreported.
void Preferences::Store(std::string_view key, std::optional<PreferenceValue> value, const PreferenceWrite& write) {
  if (madeByFirstWrite_ && !MakeFile(key)) return;
  if (database_ == nullptr) {
    ReportDroppedWrite(key, "the store is not open");
    return;
  }
  // An unchanged value skips the disk and begins no transaction, but is still reported below.
  if (!AlreadyHolds(cache_, key, value)) {
    if (!JoinTransaction(key)) return;
    std::string error;
    const bool written = value ? database_->Put(key, *value, error) : database_->Remove(key, error);
    if (!written) {
      ReportDroppedWrite(key, error);
      return;
    }
    if (value) {
      cache_.insert_or_assign(std::string(key), std::move(*value));
    } else if (const auto found = cache_.find(key); found != cache_.end()) {
      cache_.erase(found);
    }
  }
  // Inside a transaction the write may yet be rolled back, so its report waits. Outside one the
  // statement has already committed by itself.
  if (transactions_ > 0) {
    reportsOfTransaction_.push_back(write);
  } else if (observer_) {
    observer_(write);
  }
}

void Preferences::ReportDroppedWrite(std::string_view key, std::string_view reason) const {
  LogError("stored preference \"" + std::string(key) + "\" not written to " + file_.string() + ": " +
           std::string(reason));
}

// Only counts, so transactions may nest; the database's own begins with the first real change. The
// store is held by reference and must not be moved while this object lives.
Preferences::Transaction::Transaction(Preferences& store) : store_(store) { ++store_.transactions_; }

Preferences::Transaction::~Transaction() { store_.EndTransaction(); }

// Outside a Transaction there is nothing to join and the write commits alone. If Begin fails the
// flag stays false, so the next write tries again.
bool Preferences::JoinTransaction(std::string_view key) {
  if (transactions_ == 0 || transactionBegun_) return true;
  std::string error;
  if (!database_->Begin(error)) {
    ReportDroppedWrite(key, error);
    return false;
  }
  transactionBegun_ = true;
  // Copied before the first change reaches the cache, for EndTransaction to put back if the commit
  // fails.
  cacheBeforeTransaction_ = cache_;
  return true;
}

void Preferences::EndTransaction() {
  // With two nested transactions the inner end takes the count from 2 to 1 and stops here; the
  // outer one commits for both.
  if (--transactions_ > 0) return;
  // Taken out, and the transaction state reset, before any observer runs, so that a setter called
  // from an observer starts from a clean state and writes on its own.
  std::vector<PreferenceWrite> reports = std::move(reportsOfTransaction_);
  reportsOfTransaction_.clear();
  if (transactionBegun_) {
    transactionBegun_ = false;
    std::string error;
    const bool committed = database_->Commit(error);
    if (!committed) {
      LogError("stored preferences changed together could not be committed to " + file_.string() + " (" + error +
               "); none of them is kept");
      // Commit has rolled the database back, so the cache must go back as well or reads would show
      // values the file lacks.
      cache_ = std::move(cacheBeforeTransaction_);
    }
    cacheBeforeTransaction_.clear();
    // Drops the reports of unchanged values too, as the whole group failed.
    if (!committed) return;
  }
  // A group of nothing but unchanged values arrives here without a commit. Reports go out in the
  // order of the Store calls.
  if (observer_)
    for (const PreferenceWrite& write : reports) observer_(write);
}

}  // namespace engine
