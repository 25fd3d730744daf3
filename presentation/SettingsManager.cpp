/*
 * Links each toggle to a mixer parameter and a stored preference, with one shared path for both
 * channels. On the first frame RestoreChannel carries the stored value to the flag, the mixer and
 * the toggle; afterwards ApplyChannel carries the toggle's state to the flag, the mixer and the
 * store.
 */
#include "presentation/SettingsManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"

namespace Zelvorn {

namespace {
// Names under which players' choices are already stored: a changed key makes the old choice look
// as if it was never made.
constexpr std::string_view kSoundKey = "SoundFXToggle";
constexpr std::string_view kMusicKey = "MusicToggle";
constexpr std::string_view kSoundParameter = "sfx_volume";
constexpr std::string_view kMusicParameter = "music_volume";
}  // namespace

void SettingsManager::RestoreSettings() {
  RestoreChannel(kSoundKey, kSoundParameter, SoundToggle.Get(), soundOn);
  RestoreChannel(kMusicKey, kMusicParameter, MusicToggle.Get(), musicOn);
}

void SettingsManager::ApplySoundToggle() { ApplyChannel(kSoundKey, kSoundParameter, SoundToggle.Get(), soundOn); }

void SettingsManager::ApplyMusicToggle() { ApplyChannel(kMusicKey, kMusicParameter, MusicToggle.Get(), musicOn); }

void SettingsManager::RestoreChannel(std::string_view key, std::string_view parameter, engine::Toggle* toggle,
                                     bool& on) {
  const engine::Preferences& stored = GetEngine().StoredPreferences();
  if (!stored.HasKey(key)) return;
  on = stored.GetInt(key) == 1;  // any other value, 2 included, means off
  SetVolume(parameter, on);
  // Set last, because its change event may run ApplyChannel at once; that then reads the restored
  // state and writes the same choice back as 1 or 0.
  if (toggle) toggle->SetIsOn(on);
}

void SettingsManager::ApplyChannel(std::string_view key, std::string_view parameter, const engine::Toggle* toggle,
                                   bool& on) {
  // Without a toggle there is no choice to read, so flag, channel and store all stay untouched.
  if (!toggle) return;
  on = toggle->IsOn();
  SetVolume(parameter, on);
  GetEngine().StoredPreferences().SetInt(key, on ? 1 : 0);
}

void SettingsManager::SetVolume(std::string_view parameter, bool on) {
  GetEngine().System<engine::AudioMixer>().SetParameter(parameter, on ? kOnDecibels : kOffDecibels);
}

void SettingsManager::Describe(engine::TypeRegistration<SettingsManager> type) {
  type.Field("audioMixerGroup", &SettingsManager::audioMixerGroup)
      .Field("SoundToggle", &SettingsManager::SoundToggle)
      .Field("MusicToggle", &SettingsManager::MusicToggle)
      .Field("soundOn", &SettingsManager::soundOn)
      .Field("musicOn", &SettingsManager::musicOn)
      .Operation("ApplySoundToggle", &SettingsManager::ApplySoundToggle)
      .Operation("ApplyMusicToggle", &SettingsManager::ApplyMusicToggle);
}

}  // namespace Zelvorn
