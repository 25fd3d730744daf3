#pragma once
// Where the game's own files are: share/games/zelvorn/{assets,config} in the nearest folder above
// the running program that has them. An install puts the program in <prefix>/bin and the files in
// <prefix>/share/games/zelvorn; a build folder links build/share/games/zelvorn to the checkout it
// was configured from. The player's data folder is elsewhere, so removing it never removes these.
#include <filesystem>
#include <stdexcept>

namespace zelvorn_app {

// The game's files cannot be found and none were named on the command line; the message says
// where the program looked and which option names them.
class MissingGameFiles : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `given` (an --assets folder) when not empty, else the game's own.
std::filesystem::path AssetsFolder(const std::filesystem::path& given = {});
// The schemas the program checks files against: the game's own, else those of `givenAssets`.
std::filesystem::path SchemaFolder(const std::filesystem::path& givenAssets = {});
// `given` (a --settings file) when not empty, else the sample deployment settings.
std::filesystem::path SettingsFile(const std::filesystem::path& given = {});

}  // namespace zelvorn_app
