#pragma once
// The gold bank: holds the amount, keeps it in stored preferences under "Gold", shows it in a
// label and plays the insufficient-gold cue. The shop spends from it, the gold magnet pays in.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SharedInstances.h"

namespace engine {
class AudioSource;
class TextLabel;
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class EconomicSystem : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> goldText;                // shows the amount as a plain integer
  engine::Ref<engine::AudioSource> insuficientGoldPopUp;  // the insufficient-gold cue
  float _gold = 0.0f;  // the amount; the scene's value is the default when nothing is stored

  static void Describe(engine::TypeRegistration<EconomicSystem> type);

  // The bank of the current scene: set on creation, dropped when the scene unloads.
  static EconomicSystem* Instance() { return engine::SharedInstance<EconomicSystem>::Get(); }

  // Adds, stores and shows; traced as "gold" with reason "hook" (scene data) or the caller's.
  void AddGold(int32_t moneyValue);
  void AddGold(int32_t moneyValue, std::string_view reason);
  // Takes the amount when the bank holds at least that much; otherwise warns "Insufficient Gold".
  void SpendGold(int32_t moneyValue);
  void ShowInsufficientGold();
  float Amount() const { return _gold; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  void Changed(float delta, std::string_view reason);
};

}  // namespace Zelvorn
