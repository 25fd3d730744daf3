#include "app/RegisterTypes.h"

namespace zelvorn_app {

void RegisterAllTypes() {}

}  // namespace zelvorn_app
