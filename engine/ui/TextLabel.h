#pragma once
// A line of text drawn in its element's rect.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeRegistration;

enum class TextAlignment { Left, Center, Right };

class TextLabel final : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<TextLabel> type);

  Color color;             // default opaque white
  float fontSize = 36.0f;  // reference px
  TextAlignment alignment = TextAlignment::Left;

  const std::string& Text() const { return text_; }
  // Records a "label" trace event when the text really changes.
  void SetText(std::string text);

 private:
  std::string text_;  // scene-set; default ""
};

}  // namespace engine
