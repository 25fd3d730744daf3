/*
 * Adds the component type to the registry, then lets it describe itself there.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterAudioTypes() { AudioSource::Describe(TypeRegistry().AddComponent<AudioSource>("AudioSource")); }

}  // namespace engine
