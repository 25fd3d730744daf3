#pragma once
namespace Zelvorn {

// Registers the core-play components for scene data (callable any number of times).
void RegisterGameTypes();

}  // namespace Zelvorn
