#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::test {

// A data folder of its own and a capture of the log lines, which the stores' failures go to.
class PreferencesFixture : public ::testing::Test {
 protected:
  std::filesystem::path StoreFile() const { return folder_ / "prefs.sqlite3"; }
  Preferences OpenStore() const { return Preferences::Open(StoreFile()); }

  TempFolder folder_;
  LogCapture log_;
};

}  // namespace engine::test
