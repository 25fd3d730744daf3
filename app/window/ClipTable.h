#pragma once
// Sound clips by asset name: mono samples in -1..1 at the table's sample rate, shared read-only
// between the main thread and the audio thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelvorn_window {

using ClipSamples = std::shared_ptr<const std::vector<float>>;
using ClipTable = std::map<std::string, ClipSamples, std::less<>>;

}  // namespace zelvorn_window
