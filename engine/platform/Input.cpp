#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
  keysDown_.clear();
  focusChange_.reset();
}

void Input::PressKey(std::string name) {
  // Only ASCII names exist, so a byte-wise lower-casing is enough and locale-free.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  keysDown_.insert(std::move(name));
}

bool Input::KeyWentDown(std::string_view name) const { return keysDown_.contains(name); }

void Input::ChangeFocus(bool hasFocus) { focusChange_ = hasFocus; }

}  // namespace engine
