#pragma once
// An analytics event logged before the service was active, kept until it can be sent.
#include <optional>
#include <string>

#include "services/EventParameters.h"

struct CachedEvent {
  CachedEvent(std::string name, std::optional<EventParameters> parameters)
      : Name(std::move(name)), Parameters(std::move(parameters)) {}

  std::string Name;
  std::optional<EventParameters> Parameters;  // nullopt: an event without parameters
};
