#pragma once
// The analytics stand-in: activation with the API key, start-up parameters, event reports and
// flushing. Events go, as JSON lines {"event":..., "parameters":{...} or null}, to
// analytics.jsonl in the data folder or to an HTTP collector, as the deployment settings say,
// and every event received is also recorded in the trace as "analytics" {"name", "parameters"}
// (the parameters text, or null).
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsConfig.h"
#include "sdk/analytics/StartupParameters.h"

namespace sdk {

class Analytics {
 public:
  // Activates the service; refused, with an error line, for a key that is not a UUID.
  // Main thread.
  static void Activate(const AnalyticsConfig& config);
  // True from the moment Activate has returned successfully.
  static bool IsActivated();

  // Works the answer out on a worker thread at once; the worker calls `callback` when the
  // main thread next drains its queue, and the main thread waits for it there, so the answer
  // lands at the same point of every run. The answer is the settings' startupParametersError
  // when one is set, else the values of the known `identifiers` (kDeviceIdHashParameter).
  static void RequestStartupParameters(StartupParametersCallback callback, std::vector<std::string> identifiers);

  // Sends an event by name, or by name with a JSON object text of parameters. Events that
  // arrive before activation, or whose parameters are not a JSON object, are dropped with a
  // warning. Main thread.
  static void ReportEvent(const std::string& name);
  static void ReportEvent(const std::string& name, const std::string& parametersJson);
  // Sends the buffered events now (the collector backend; the file backend writes at once).
  static void Flush();

  // Sends what is buffered, joins the collector's thread and forgets the activation
  // (InstallStandIns, ShutDownStandIns).
  static void ShutDown();
};

}  // namespace sdk
