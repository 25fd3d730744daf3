#pragma once
// Registers the UI components with the component registry; safe to call any number of times.
namespace engine {

void RegisterUiTypes();

}  // namespace engine
