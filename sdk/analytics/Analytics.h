#pragma once
// The analytics stand-in: activation with the API key, start-up parameters, event reports and
// flushing. Events go, as JSON lines {"event":..., "parameters":{...} or null}, to
// analytics.jsonl in the data folder or to an HTTP collector, as the deployment settings say,
// and every event received is also recorded in the trace as "analytics" {"name", "parameters"}
// (the parameters text, or null).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sdk/DeploymentSettings.h"
#include "sdk/NetworkOptions.h"
#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/StartupParameters.h"

namespace sdk {

class EventCollector;

class Analytics {
 public:
  // Sends where `settings` say; both must outlive it (the stand-ins' context owns all three).
  Analytics(const AnalyticsSettings& settings, const NetworkOptions& network);
  // Sends what is buffered, waiting at most the network's shut-down grace, then joins the
  // collector's thread.
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  // Activates the service; refused, with an error line, for a key that is not a UUID.
  // Main thread.
  void Activate(const AnalyticsConfig& config);
  // True from the moment Activate has returned successfully.
  bool IsActivated() const { return activated_; }

  // Works the answer out on a worker thread at once; the worker calls `callback` when the
  // main thread next drains its queue, and the main thread waits for it there, so the answer
  // lands at the same point of every run. The answer is the settings' startupParametersError
  // when one is set, else the values of the known `identifiers` (kDeviceIdHashParameter).
  void RequestStartupParameters(StartupParametersCallback callback, std::vector<std::string> identifiers) const;

  // Sends an event by name, or by name with a JSON object text of parameters. Events that
  // arrive before activation, or whose parameters are not a JSON object, are dropped with a
  // warning. Main thread.
  void ReportEvent(const std::string& name);
  void ReportEvent(const std::string& name, const std::string& parametersJson);
  // Sends the buffered events now (the collector backend; the file backend writes at once).
  void Flush();

 private:
  void Receive(const std::string& name, const std::string* parametersJson);
  void WriteLine(const std::string& line);

  const AnalyticsSettings& settings_;
  const NetworkOptions& network_;
  bool activated_ = false;
  std::unique_ptr<EventCollector> collector_;  // made by the first event sent to a collector
  // The events file, kept open from the first event on: opening it for every line cost more
  // than writing the line. Opened again when the engine's data folder is another.
  std::filesystem::path eventsFile_;
  std::ofstream events_;
};

}  // namespace sdk
