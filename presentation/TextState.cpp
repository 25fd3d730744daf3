/*
 * Declares the scene fields of one praise state; the list of texts is registered as non-empty.
 */
#include "presentation/TextState.h"

#include "engine/data/Registry.h"

namespace Zelvorn {

void TextState::Describe(engine::TypeRegistration<TextState> type) {
  type.NonEmpty("texts", &TextState::texts).Field("color", &TextState::color).Field("min", &TextState::min);
}

}  // namespace Zelvorn
