/*
 * Reads the install id from its file, or makes and stores a new one, and returns only its FNV-1a
 * hash. The id has to be stored before it is hashed, so that the next run gets the same answer.
 */
#include "sdk/analytics/DeviceIdHash.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/storage/TextFile.h"

namespace sdk {

namespace {

// A random version-4 UUID.
std::string FreshInstallId() {
  std::random_device entropy;
  uint32_t words[4];
  for (uint32_t& w : words) w = entropy();
  // Overwrites one hex digit: 0x12345678 becomes 0x12344678, printed as 1234-4678.
  words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;  // version 4
  words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;  // RFC 4122 variant
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xffffu,
                words[2] >> 16, words[2] & 0xffffu, words[3]);
  return text;
}

std::string Trimmed(std::string text) {
  const char* space = " \t\r\n";
  const size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

std::string Fnv1aHex(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  // Unsigned bytes keep values above 127 from being sign-extended into the upper bits of the hash.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::optional<std::string> DeviceIdHash(const std::filesystem::path& idFile, std::string& error) {
  std::string id;
  if (std::filesystem::exists(idFile)) {
    std::optional<std::string> stored = engine::ReadTextFile(idFile, &error);
    // A file that exists but cannot be read is an error, so its id is not replaced by a new one.
    if (!stored) return std::nullopt;
    id = Trimmed(std::move(*stored));
  }
  // Also reached when the file holds only white space.
  if (id.empty()) {
    id = FreshInstallId();
    if (!engine::WriteTextFile(idFile, id + "\n", &error)) return std::nullopt;
  }
  return Fnv1aHex(id);
}

}  // namespace sdk
