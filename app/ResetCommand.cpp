/*
 * Looks up what a reset would clear, asks when there is something to lose, and leaves the clearing
 * to ClearProgress. The answer is needed only if progress was found and --yes is absent.
 */
#include "app/ResetCommand.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "app/PlayerData.h"

namespace zelvorn_app {

namespace {

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

bool Confirmed(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::cout << "This clears the progress in " << folder.string() << " (" << Listed(names)
            << "); the game stays installed. Clear it? [y/N] " << std::flush;
  // Stays empty when input ends or fails, which counts as no, like anything but the three accepted
  // answers.
  std::string answer;
  std::getline(std::cin, answer);
  return answer == "y" || answer == "Y" || answer == "yes";
}

}  // namespace

CLI::App* AddResetCommand(CLI::App& app, ResetOptions& options) {
  CLI::App* command = app.add_subcommand(
      "reset", "Clear the stored progress (level, gold, powers, settings, launch count), keeping the game");
  command->add_option("--data-dir", options.dataDir,
                      "Data folder to clear; default $ZELVORN_DATA_DIR, else $XDG_DATA_HOME/zelvorn");
  command->add_flag("--yes", options.yes, "Clear without asking");
  return command;
}

int RunReset(const ResetOptions& options) {
  const std::filesystem::path folder = engine::ChooseDataFolder(options.dataDir, kDataFolderNames);
  const std::vector<std::string> found = ProgressFilesIn(folder);
  if (!options.yes && !found.empty()) {
    // With input from a pipe or a file nobody can be asked, so the command names the files and
    // stops with 2.
    if (!isatty(STDIN_FILENO)) {
      std::cerr << "zelvorn reset: would clear " << Listed(found) << " in " << folder.string()
                << "; add --yes to clear them\n";
      return 2;
    }
    if (!Confirmed(folder, found)) {
      std::cout << "Nothing cleared.\n";
      return 2;
    }
  }
  // Called even when no progress was found, since an earlier reset may have left its aside folder
  // to finish; the names cleared can therefore differ from those found.
  const ClearedProgress cleared = ClearProgress(folder);
  if (!cleared.error.empty()) {
    std::cerr << "zelvorn reset: " << cleared.error << '\n';
    return 1;
  }
  if (cleared.files.empty())
    std::cout << "No progress to clear in " << folder.string() << ".\n";
  else
    std::cout << "Cleared " << Listed(cleared.files) << " in " << folder.string() << "; the game starts over.\n";
  return 0;
}

}  // namespace zelvorn_app
