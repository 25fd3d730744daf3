/*
 * Lists the image's fields for the registry; it draws nothing and handles no taps itself.
 */
#include "engine/ui/Image.h"

#include "engine/data/Registry.h"

namespace engine {

void Image::Describe(TypeRegistration<Image> type) {
  type.Field("sprite", &Image::sprite).Field("color", &Image::color).Field("blocksTouches", &Image::blocksTouches);
}

}  // namespace engine
