/*
 * Remembers started loops by id and, while tracing is on, records plays of both kinds under the
 * current frame number.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/core/Engine.h"

namespace engine {

void NullAudioOutput::Start(const PlayRequest& request) {
  if (request.loop) loops_.insert(request.playId);
  if (engine_.GetTrace().Enabled())
    engine_.GetTrace().Record(engine_.GetTime().Frame(), "sound",
                              {{"object", request.sourcePath}, {"clip", request.clip}, {"group", request.group}});
}

}  // namespace engine
