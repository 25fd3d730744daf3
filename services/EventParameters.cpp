#include "services/EventParameters.h"

#include <nlohmann/json.hpp>

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void EventParameters::Set(std::string key, EventValue value) {
  for (Entry& entry : entries_)
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::move(key), std::move(value));
}

std::string EventParameters::ToJson() const {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : entries_)
    object[key] = std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
            return nullptr;
          else
            return v;
        },
        value);
  // nlohmann writes floats as the shortest text that reads back to the same double, and
  // keeps ".0" on whole numbers so they read back as floats, not integers.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
