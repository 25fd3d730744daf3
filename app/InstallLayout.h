#pragma once
// Where the game's own files are: beside an installed program (<prefix>/bin/zelvorn finds
// <prefix>/share/zelvorn/assets and .../config), else in the source tree it was built from.
#include <filesystem>

namespace zelvorn_app {

std::filesystem::path DefaultAssetsFolder();
std::filesystem::path DefaultSettingsFile();  // the sample deployment settings, config/settings.json

}  // namespace zelvorn_app
