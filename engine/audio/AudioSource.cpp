/*
 * Turns the component's fields into a play on the mixer and keeps only the id it gets back. Play,
 * Stop and IsPlaying all work through that id, where 0 means there is nothing to stop or ask
 * about. The enable and disable hooks call the same methods as the scene operations, so a sound
 * starts and ends on one path.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"

namespace engine {

void AudioSource::Play() {
  if (!Enabled() || !Object().ActiveInHierarchy() || clip.empty()) {
    LogWarning("audio source " + Object().Path() + " cannot play: it is disabled, inactive or has no clip");
    return;
  }
  AudioMixer& mixer = GetEngine().System<AudioMixer>();
  if (!mixer.HasGroup(group))
    LogWarning("audio source " + Object().Path() + " plays into unknown mixer group \"" + group +
               "\", which is silent");
  // Comes after the refusal above, so a Play refused for an empty clip leaves the earlier sound
  // running. Without it the old id would be overwritten and a loop could no longer be stopped from
  // here.
  Stop();
  playId_ = mixer.Start(PlayRequest{.sourcePath = Object().Path(),
                                    .clip = clip,
                                    .group = group,
                                    .loop = loop,
                                    .volume = std::clamp(volume, 0.0f, 1.0f)});
}

void AudioSource::Stop() {
  if (playId_ == 0) return;
  // The id is zeroed before the mixer is called.
  GetEngine().System<AudioMixer>().Stop(std::exchange(playId_, 0));
}

bool AudioSource::IsPlaying() const { return playId_ != 0 && GetEngine().System<AudioMixer>().IsPlaying(playId_); }

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::Describe(TypeRegistration<AudioSource> type) {
  type.Field("clip", &AudioSource::clip)
      .Field("group", &AudioSource::group)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
