#pragma once
namespace Zelvorn {

// Registers the camera and feedback components for scene data (callable any number of times).
void RegisterPresentationTypes();

}  // namespace Zelvorn
