#pragma once
// The parameters of an analytics event: text keys in the order they were added, each with a
// 32-bit integer, a 64-bit float, a text or a missing value.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using EventValue = std::variant<std::monostate, int32_t, double, std::string>;  // monostate: missing

class EventParameters {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParameters() = default;
  EventParameters(std::initializer_list<Entry> entries);

  // Adds `key` at the end, or replaces its value where it stands.
  void Set(std::string key, EventValue value);
  const std::vector<Entry>& Entries() const { return entries_; }

  // Compact JSON, keys in insertion order: integers in decimal, floats in their shortest
  // round-trip form with a decimal point or exponent (1.0, 0.25, 1e+300), text as JSON
  // strings, a missing value (and a non-finite float) as null.
  std::string ToJson() const;

  bool operator==(const EventParameters&) const = default;

 private:
  std::vector<Entry> entries_;
};
