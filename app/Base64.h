#pragma once
// Binary files as one line of text, so that a recording carries the data folder it started from.
#include <optional>
#include <string>
#include <string_view>

namespace zelvorn_app {

std::string EncodeBase64(std::string_view bytes);
// nullopt when `text` is not base64 (a wrong character, a wrong length or padding).
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace zelvorn_app
