#pragma once
// The settings screen's audio logic: a sound-effects and a music toggle, each muting or restoring
// its own mixer channel (0 dB or -80 dB) and remembered in stored preferences. Nothing is stored
// until the player first touches a toggle.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
class Toggle;
}  // namespace engine

namespace Zelvorn {

class SettingsManager : public engine::Component {
 public:
  static constexpr float kOnDecibels = 0.0f;
  static constexpr float kOffDecibels = -80.0f;

  // The mixer group the screen controls, default "Master". The engine has one mixer, which holds
  // the parameters "sfx_volume" and "music_volume" whatever group is named, so nothing reads it.
  std::string audioMixerGroup = "Master";
  engine::Ref<engine::Toggle> SoundToggle;
  engine::Ref<engine::Toggle> MusicToggle;
  bool soundOn = false;  // the sound-effects switch as last applied
  bool musicOn = false;  // the music switch as last applied

  // Bound to the toggles' change events: read the toggle, set the channel, store 1 or 0.
  void ApplySoundToggle();
  void ApplyMusicToggle();

  void OnFirstFrame() override { RestoreSettings(); }

  static void Describe(engine::TypeRegistration<SettingsManager> type);

 private:
  // Applies what was stored; a key never stored leaves its toggle and channel as the scene made them.
  void RestoreSettings();
  // Restores one channel from `key`, if stored; a restored toggle raises its change event.
  void RestoreChannel(std::string_view key, std::string_view parameter, engine::Toggle* toggle, bool& on);
  void ApplyChannel(std::string_view key, std::string_view parameter, const engine::Toggle* toggle, bool& on);
  void SetVolume(std::string_view parameter, bool on);
};

}  // namespace Zelvorn
