#pragma once
// Checks that an editor call is refused with a message holding `message`.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/editor/EditorError.h"

namespace editor_test {

inline void ExpectRefused(const std::function<void()>& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "accepted; expected: " << message;
  } catch (const zelvorn_editor::EditorError& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
  }
}

}  // namespace editor_test
