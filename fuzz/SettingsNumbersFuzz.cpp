// The numbers of the deployment settings, whatever their bits: the input's bytes become the
// doubles of every numeric setting of the sample file (NaN and infinities as numbers past the
// double range), so the fuzzer spends its time on values rather than on JSON syntax. Settings
// accepted are then drawn from as the ad network draws, where a float-to-int conversion of a
// hostile number would show.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz/FuzzInput.h"
#include "sdk/DeploymentSettings.h"
#include "sdk/ads/SimulatedNetwork.h"

namespace {

// The sample settings with a slot for each number.
constexpr const char* kTemplate[] = {
    R"({"analytics": {"apiKey": "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9", "backend": "file"},
  "ads": {"bannerUnitId": "a1b2c3d4e5f60718", "interstitialUnitId": "b2c3d4e5f6071829",
    "rewardedUnitId": "c3d4e5f60718293a",
    "network": {"fillRate": )",
    R"(, "loadFailureRate": )",
    R"(, "loadLatency": [)",
    ", ",
    R"(], "displayFailureRate": )",
    R"(, "staleAfter": )",
    R"(, "revenue": [)",
    ", ",
    R"(], "adLength": [)",
    ", ",
    R"(], "closeEarlyRate": )",
    R"(, "bannerRefresh": )",
    R"(}},
  "appServices": {"remoteConfig": {"fetchLatency": )",
    "}}}"};
constexpr size_t kNumbers = sizeof kTemplate / sizeof kTemplate[0] - 1;

std::string NumberText(double value) {
  if (std::isnan(value)) return "1e999";
  if (std::isinf(value)) return value > 0 ? "1e400" : "-1e400";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvorn_fuzz::QuietLog();
  std::string text = kTemplate[0];
  for (size_t i = 0; i < kNumbers; ++i) {
    double value = 0.0;
    if (size >= (i + 1) * sizeof value) std::memcpy(&value, data + i * sizeof value, sizeof value);
    text += NumberText(value) + kTemplate[i + 1];
  }
  const sdk::SettingsLoad load = sdk::ParseDeploymentSettings(text, "settings.json", "/deploy");
  zelvorn_fuzz::Expect(load.settings.has_value() == load.error.empty(), "settings or a message, never both");
  if (!load.settings) return 0;
  sdk::SimulatedNetwork network(load.settings->ads.network, load.settings->ads.fault, 1);
  for (int draw = 0; draw < 8; ++draw) {
    const sdk::LoadAnswer answer = network.DrawLoad();
    zelvorn_fuzz::Expect(std::isfinite(answer.latency) && answer.latency >= 0.0f, "a load takes a finite time");
    const float length = network.DrawAdLength();
    network.DrawCloseTime(length);
    network.DrawRevenue();
    network.DrawDisplayFailure();
  }
  return 0;
}
