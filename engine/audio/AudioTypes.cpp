#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterAudioTypes() {
  TypeRegistry()
      .AddComponent<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("group", &AudioSource::group)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("volume", &AudioSource::volume)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

}  // namespace engine
