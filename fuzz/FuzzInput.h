#pragma once
// What every fuzz target shares: the input as text, a log that stays quiet, and a check that
// turns a broken promise into a crash the fuzzer reports.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"

namespace zelvorn_fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Refused input logs a line; millions of them would drown the fuzzer's own report.
inline void QuietLog() {
  static engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {}, engine::DefaultLogSink::Silence);
}

inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace zelvorn_fuzz
