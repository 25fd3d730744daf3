#pragma once
// Registers every component and record type the executable's scenes may name.
namespace zelvorn_app {

void RegisterAllTypes();

}  // namespace zelvorn_app
