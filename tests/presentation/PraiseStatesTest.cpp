// A praise state without texts would leave the label showing whatever it showed before, so a
// file that gives one is refused where it goes wrong.
#include <gtest/gtest.h>

#include "engine/data/BlueprintLoader.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonSchema.h"
#include "presentation/PresentationTypes.h"

namespace {

using nlohmann::json;

// Loads a praise template whose second state is broken in one of two ways, and checks the file,
// the JSON pointer and the message carried by the DataError.
TEST(PraiseStates, AStateWithoutTextsIsRefusedWithTheFileAndThePointer) {
  Zelvorn::RegisterPresentationTypes();
  const engine::JsonSchema schema = engine::JsonSchema::FromFile(ZELVORN_SOURCE_DIR "/assets/schema/scene.schema.json");
  struct Case {
    json state;
    std::string pointer, message;
  };
  // The broken state follows a good one, hence index 1. An empty list is reported at the field
  // itself, a missing one at the state that lacks it.
  const std::string states = "/object/components/0/fields/states";
  const Case cases[] = {
      {{{"texts", json::array()}, {"color", {1, 1, 1, 1}}},
       states + "/1/texts",
       "required field \"texts\" of TextState needs at least one entry"},
      {{{"color", {1, 1, 1, 1}}}, states + "/1", "missing required field \"texts\" of TextState"},
  };
  for (const Case& c : cases) {
    const json praise = {
        {"type", "template"},
        {"object",
         {{"name", "Praise"},
          {"components",
           {{{"type", "EncouragingText"},
             {"fields", {{"states", {{{"texts", {"Good!"}}, {"color", {1, 1, 1, 1}}}, c.state}}}}}}}}}};
    try {
      engine::LoadBlueprintFromJson(praise, "templates/praise.json", schema, {});
      // Reached only when the load returns normally. It records the failure without ending the
      // loop, so the other case still runs.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.File(), "templates/praise.json");
      EXPECT_EQ(e.Pointer(), c.pointer);
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace
