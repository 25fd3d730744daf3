#pragma once
// What the person in front of the screen does with the full-screen ads shown from now on.
namespace sdk {

enum class ViewerChoice {
  AsSettingsSay,  // watch to the end, or close early by the network's closeEarlyRate (default)
  CloseEarly,     // close every ad as soon as it is on screen (a rewarded one before its reward)
  WatchToEnd,     // watch every ad to its end
};

}  // namespace sdk
