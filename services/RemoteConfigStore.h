#pragma once
// Remote configuration as the game reads it: fetched once per launch, activated and copied as
// text into a dictionary; typed reads fall back to the caller's default until the values are
// in, for missing keys and for text that does not convert. The values belong to the session:
// its engine keeps them, so each new engine starts without any.
#include <string>
#include <variant>

#include "services/InvariantText.h"

namespace sdk {
class Task;
}

class RemoteConfigStore {
 public:
  RemoteConfigStore() = delete;

  // Starts the fetch and returns at once (CloudServicesInitializer, once the dependencies are
  // in order). Main thread.
  static void Initialize();

  // True once the fetched values are in; nothing clears it for the rest of the engine's life.
  static bool ValuesReady();

  // The value of `key` as a T, else `defaultValue`: before the values are in and for unknown
  // keys silently, for text that does not convert after one error line. T is float, double,
  // int32_t, bool or std::string. Main thread.
  template <class T>
  static T GetValue(const std::string& key, const T& defaultValue) {
    Conversion<T> read = InvariantText<T>::Parse(GetString(key, InvariantText<T>::Format(defaultValue)));
    if (const T* value = std::get_if<T>(&read)) return *value;
    ReportConversionFailure(std::get<ConversionFailure>(read));
    return defaultValue;
  }

 private:
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void FetchValues();
  static void HandleFetchResult(const sdk::Task& fetchTask);
  static void StoreFetchedValues();
  static void ReportConversionFailure(const ConversionFailure& failure);

  struct Values;             // the session's, an engine system
  static Values* Current();  // nullptr without an engine
};
