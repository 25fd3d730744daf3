#pragma once
// The device-ID hash: a stable hash of a random install id kept in the data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// 16 lower-case hexadecimal digits: FNV-1a (64 bit) of `text`.
std::string Fnv1aHex(std::string_view text);

// The hash of the install id in `idFile` (install_id.txt in the data folder), which is made
// with a fresh random id when it is missing or empty. nullopt, with `error` naming the file,
// when it can be neither read nor made.
std::optional<std::string> DeviceIdHash(const std::filesystem::path& idFile, std::string& error);

}  // namespace sdk
