/*
 * Turns the deployment's JSON text into typed settings, or into one error line that names the
 * file, the setting and what was expected. Loading reads the file and passes its text to the
 * parser, which wraps each JSON object in a Section and hands it to the reader for that part. A
 * reader throws a Refusal at the first bad value, and ParseDeploymentSettings turns it into the
 * returned error, so the result holds settings or an error. Absent optional values keep the
 * defaults of the settings structs. ToString goes the other way and prints the settings with the
 * key hidden.
 */
#include "sdk/DeploymentSettings.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/data/JsonText.h"
#include "engine/storage/TextFile.h"
#include "sdk/ValueForms.h"

namespace sdk {

namespace {

using nlohmann::json;

// A refusal: the dotted name of the setting and what was expected. Never carries the value,
// so that a wrong API key cannot leak through the message.
struct Refusal {
  // Thrown by value and not derived from std::exception, so only a handler that names Refusal
  // catches it.
  std::string setting;
  std::string expected;
};

// Reads one JSON object of the settings, knowing its dotted name for messages.
class Section {
 public:
  // Refuses any key outside `known`, so a misspelt optional setting is reported instead of
  // silently leaving its default. A new setting must therefore be added to the list at the place
  // where its Section is built, as well as to the reader.
  Section(const json& value, std::string name, std::initializer_list<std::string_view> known)
      : value_(value), name_(std::move(name)) {
    if (!value_.is_object()) throw Refusal{name_.empty() ? "(top level)" : name_, "expected an object"};
    for (const auto& [key, member] : value_.items()) {
      bool isKnown = false;
      for (std::string_view k : known) isKnown = isKnown || k == key;
      if (!isKnown) throw Refusal{Name(key), "unknown setting"};
    }
  }

  std::string Name(std::string_view key) const {
    // Inside "ads.network" the key "fillRate" becomes "ads.network.fillRate"; at the top level,
    // whose name is empty, the key stands alone.
    return name_.empty() ? std::string(key) : name_ + "." + std::string(key);
  }
  bool Has(std::string_view key) const { return value_.contains(key); }
  const json& Member(std::string_view key) const { return value_.at(key); }

  std::optional<std::string> Text(std::string_view key) const {
    if (!Has(key)) return std::nullopt;
    const json& member = Member(key);
    // A JSON null counts as present and is refused here; only a missing key gives nullopt.
    if (!member.is_string()) throw Refusal{Name(key), "expected text"};
    return member.get<std::string>();
  }
  std::string RequiredText(std::string_view key, std::string_view expected) const {
    std::optional<std::string> text = Text(key);
    if (!text) throw Refusal{Name(key), std::string(expected) + ", but it is missing"};
    return *text;
  }
  // One of `words`, as the value paired with it; `fallback` when absent.
  template <class E>
  E Word(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> words, E fallback) const {
    // The message grows while the words are compared, so it is complete only when none matched:
    // for "file" and "collector" it reads: expected one of "file", "collector".
    std::optional<std::string> text = Text(key);
    if (!text) return fallback;
    std::string expected;
    for (const auto& [word, value] : words) {
      if (word == *text) return value;
      expected += (expected.empty() ? "expected one of \"" : ", \"") + std::string(word) + "\"";
    }
    throw Refusal{Name(key), expected};
  }
  // Empty when absent; otherwise an http:// URL.
  std::string Url(std::string_view key) const {
    // An empty text is treated like an absent one; a caller that needs the URL must check for
    // emptiness itself.
    std::string text = Text(key).value_or("");
    if (!text.empty() && !ParseHttpUrl(text))
      throw Refusal{Name(key), "expected an http:// URL (http://host[:port][/path])"};
    return text;
  }

 private:
  // A reference into the parsed document, not a copy: the document must outlive the Section.
  const json& value_;
  std::string name_;
};

constexpr std::string_view kUuidForm = "expected a UUID (8-4-4-4-12 hexadecimal digits)";
constexpr std::string_view kAdUnitForm = "expected an ad unit id (16 lower-case hexadecimal digits)";

AnalyticsSettings ReadAnalytics(const Section& s) {
  AnalyticsSettings out;
  // Missing and malformed keys are both answered with the expected form, so neither message
  // repeats what was entered.
  const std::string key = s.RequiredText("apiKey", kUuidForm);
  if (!IsUuid(key)) throw Refusal{s.Name("apiKey"), std::string(kUuidForm)};
  out.apiKey = ApiKey(key);
  out.backend = s.Word<AnalyticsBackend>("backend",
                                         {{"file", AnalyticsBackend::File}, {"collector", AnalyticsBackend::Collector}},
                                         AnalyticsBackend::File);
  out.collectorUrl = s.Url("collectorUrl");
  // The URL is required only for the collector, but a URL given alongside the file backend must
  // still be well formed.
  if (out.backend == AnalyticsBackend::Collector && out.collectorUrl.empty())
    throw Refusal{s.Name("collectorUrl"), "expected an http:// URL for the \"collector\" backend"};
  out.startupParametersError = s.Text("startupParametersError").value_or("");
  return out;
}

// --- Numbers of the simulated ad network ("ads.network") and of the remote configuration ---

// "0", "0.5", "3600": as a person writes the bound.
std::string BoundText(float bound) {
  // Stream output drops trailing zeros, where std::to_string would turn 3600 into "3600.000000".
  std::ostringstream text;
  text << bound;
  return text.str();
}

float NumberIn(const Section& s, std::string_view key, float fallback, float min, float max) {
  if (!s.Has(key)) return fallback;
  const json& member = s.Member(key);
  const std::string expected = "expected a number from " + BoundText(min) + " to " + BoundText(max);
  if (!member.is_number()) throw Refusal{s.Name(key), expected};
  const double value = member.get<double>();
  // Compared as double before narrowing: 1.00000001 is refused for a maximum of 1, although it
  // would round to exactly 1 as a float.
  if (!(value >= min && value <= max)) throw Refusal{s.Name(key), expected};
  return static_cast<float>(value);
}

float ChanceIn(const Section& s, std::string_view key, float fallback) {
  return NumberIn(s, key, fallback, 0.0f, 1.0f);
}

SecondsRange RangeIn(const Section& s, std::string_view key, SecondsRange fallback, float max) {
  if (!s.Has(key)) return fallback;
  const json& member = s.Member(key);
  const std::string expected = "expected [min, max] with 0 <= min <= max <= " + BoundText(max);
  // The order of these tests matters: elements 0 and 1 may be read only once the value is known to
  // be an array of two.
  if (!member.is_array() || member.size() != 2 || !member[0].is_number() || !member[1].is_number())
    throw Refusal{s.Name(key), expected};
  const double min = member[0].get<double>(), top = member[1].get<double>();
  // Equal ends are allowed, so [3, 3] gives a fixed value, while [5, 2] is refused.
  if (!(min >= 0.0 && min <= top && top <= max)) throw Refusal{s.Name(key), expected};
  return SecondsRange{static_cast<float>(min), static_cast<float>(top)};
}

constexpr float kLongestWait = 3600.0f;  // seconds: longer waits are surely a slip of the pen

AdNetworkSettings ReadAdNetwork(const Section& s) {
  AdNetworkSettings out;
  // Each setting passes its own current value as the fallback, so the defaults live in
  // AdNetworkSettings alone and are not repeated here.
  out.fillRate = ChanceIn(s, "fillRate", out.fillRate);
  out.loadFailureRate = ChanceIn(s, "loadFailureRate", out.loadFailureRate);
  out.loadLatency = RangeIn(s, "loadLatency", out.loadLatency, kLongestWait);
  out.displayFailureRate = ChanceIn(s, "displayFailureRate", out.displayFailureRate);
  out.staleAfter = NumberIn(s, "staleAfter", out.staleAfter, 0.0f, kLongestWait);
  out.revenue = RangeIn(s, "revenue", out.revenue, 1000.0f);
  if (s.Has("networks")) {
    const json& names = s.Member("networks");
    // The type test must come first: get<std::string>() on a number throws a JSON exception, which
    // ParseDeploymentSettings does not catch.
    const auto isName = [](const json& name) { return name.is_string() && !name.get<std::string>().empty(); };
    if (!names.is_array() || names.empty() || !std::all_of(names.begin(), names.end(), isName))
      throw Refusal{s.Name("networks"), "expected a list of one or more network names"};
    out.networks = names.get<std::vector<std::string>>();
  }
  out.adLength = RangeIn(s, "adLength", out.adLength, kLongestWait);
  out.closeEarlyRate = ChanceIn(s, "closeEarlyRate", out.closeEarlyRate);
  // The lower bound is 1 second, not 0 as for the other times, so a refresh interval of zero is
  // refused.
  out.bannerRefresh = NumberIn(s, "bannerRefresh", out.bannerRefresh, 1.0f, kLongestWait);
  return out;
}

// The inverse of the word table in ReadAds; a new fault needs an entry in both, or it prints as
// "none".
std::string_view AdFaultWord(AdFault fault) {
  switch (fault) {
    case AdFault::NeverInitialised:
      return "never_initialised";
    case AdFault::LoadsFail:
      return "loads_fail";
    case AdFault::DisplaysFail:
      return "displays_fail";
    case AdFault::StaleAtShow:
      return "stale_at_show";
    case AdFault::None:
      break;
  }
  return "none";
}

// Uses the setting names that ReadAdNetwork accepts, in an ordered object so that the output keeps
// this order instead of being sorted by key.
nlohmann::ordered_json AdNetworkJson(const AdNetworkSettings& n) {
  using engine::TraceNumber;
  auto range = [](SecondsRange r) { return nlohmann::ordered_json::array({TraceNumber(r.min), TraceNumber(r.max)}); };
  return {{"fillRate", TraceNumber(n.fillRate)},
          {"loadFailureRate", TraceNumber(n.loadFailureRate)},
          {"loadLatency", range(n.loadLatency)},
          {"displayFailureRate", TraceNumber(n.displayFailureRate)},
          {"staleAfter", TraceNumber(n.staleAfter)},
          {"revenue", range(n.revenue)},
          {"networks", n.networks},
          {"adLength", range(n.adLength)},
          {"closeEarlyRate", TraceNumber(n.closeEarlyRate)},
          {"bannerRefresh", TraceNumber(n.bannerRefresh)}};
}

AdsSettings ReadAds(const Section& s) {
  // The three unit ids are all mandatory and share this check; the first one missing or malformed
  // ends the reading.
  auto unitId = [&](std::string_view key) {
    std::string id = s.RequiredText(key, kAdUnitForm);
    if (!IsAdUnitId(id)) throw Refusal{s.Name(key), std::string(kAdUnitForm)};
    return id;
  };
  AdsSettings out;
  out.bannerUnitId = unitId("bannerUnitId");
  out.interstitialUnitId = unitId("interstitialUnitId");
  out.rewardedUnitId = unitId("rewardedUnitId");
  // Without a "network" object the whole simulated network keeps its defaults; with one, only the
  // settings it names change.
  if (s.Has("network"))
    out.network =
        ReadAdNetwork(Section(s.Member("network"), s.Name("network"),
                              {"fillRate", "loadFailureRate", "loadLatency", "displayFailureRate", "staleAfter",
                               "revenue", "networks", "adLength", "closeEarlyRate", "bannerRefresh"}));
  out.fault = s.Word<AdFault>("fault",
                              {{"none", AdFault::None},
                               {"never_initialised", AdFault::NeverInitialised},
                               {"loads_fail", AdFault::LoadsFail},
                               {"displays_fail", AdFault::DisplaysFail},
                               {"stale_at_show", AdFault::StaleAtShow}},
                              AdFault::None);
  return out;
}

RemoteConfigSettings ReadRemoteConfig(const Section& s, const std::filesystem::path& folder) {
  RemoteConfigSettings out;
  out.source = s.Word<RemoteConfigSource>(
      "source", {{"file", RemoteConfigSource::File}, {"url", RemoteConfigSource::Url}}, RemoteConfigSource::File);
  // A relative path is taken from the settings file's folder: "remote.json" in "config" becomes
  // "config/remote.json". An absolute path replaces the folder, as path's operator/ defines. An
  // empty text leaves the default.
  if (std::string file = s.Text("file").value_or(""); !file.empty()) out.file = folder / file;
  out.url = s.Url("url");
  if (out.source == RemoteConfigSource::Url && out.url.empty())
    throw Refusal{s.Name("url"), "expected an http:// URL for the \"url\" source"};
  out.fetchFault = s.Word<FetchFault>("fetchFault",
                                      {{"none", FetchFault::None},
                                       {"fail", FetchFault::Fail},
                                       {"cancel", FetchFault::Cancel},
                                       {"pending", FetchFault::Pending}},
                                      FetchFault::None);
  out.fetchLatency = NumberIn(s, "fetchLatency", out.fetchLatency, 0.0f, kLongestWait);
  return out;
}

AppServicesSettings ReadAppServices(const Section& s, const std::filesystem::path& folder) {
  AppServicesSettings out;
  // The accepted words come from DependencyStatusName, which ToString also uses, so reading and
  // printing cannot drift apart.
  auto status = [](DependencyStatus value) { return std::pair{DependencyStatusName(value), value}; };
  out.dependencyStatus = s.Word<DependencyStatus>(
      "dependencyStatus",
      {status(DependencyStatus::Available), status(DependencyStatus::Missing), status(DependencyStatus::UpdateRequired),
       status(DependencyStatus::Disabled), status(DependencyStatus::Invalid)},
      DependencyStatus::Available);
  if (s.Has("remoteConfig"))
    out.remoteConfig = ReadRemoteConfig(Section(s.Member("remoteConfig"), s.Name("remoteConfig"),
                                                {"source", "file", "url", "fetchFault", "fetchLatency"}),
                                        folder);
  return out;
}

DeploymentSettings Read(const json& root, const std::filesystem::path& folder) {
  // Unknown top-level names are refused before any part is read. After that analytics, ads and
  // appServices are read in turn, so a file with several mistakes reports only the first.
  const Section top(root, "", {"analytics", "ads", "appServices"});
  // Returns a reference into `root`, which the Sections built below also keep; appServices is the
  // one part that may be absent.
  auto required = [&](std::string_view key) -> const json& {
    if (!top.Has(key)) throw Refusal{std::string(key), "expected an object, but it is missing"};
    return top.Member(key);
  };
  DeploymentSettings out;
  out.analytics = ReadAnalytics(
      Section(required("analytics"), "analytics", {"apiKey", "backend", "collectorUrl", "startupParametersError"}));
  out.ads = ReadAds(
      Section(required("ads"), "ads", {"bannerUnitId", "interstitialUnitId", "rewardedUnitId", "network", "fault"}));
  if (top.Has("appServices"))
    out.appServices = ReadAppServices(
        Section(top.Member("appServices"), "appServices", {"dependencyStatus", "remoteConfig"}), folder);
  return out;
}

std::string_view SourceWord(RemoteConfigSource source) { return source == RemoteConfigSource::Url ? "url" : "file"; }

std::string_view FaultWord(FetchFault fault) {
  switch (fault) {
    case FetchFault::Fail:
      return "fail";
    case FetchFault::Cancel:
      return "cancel";
    case FetchFault::Pending:
      return "pending";
    case FetchFault::None:
      break;
  }
  return "none";
}

}  // namespace

SettingsLoad ParseDeploymentSettings(std::string_view jsonText, std::string_view fileName,
                                     const std::filesystem::path& folder) {
  const std::string prefix = std::string(fileName) + ": ";
  engine::JsonTextFault fault;
  std::optional<json> root = engine::ParseJsonText(jsonText, fault);
  if (!root) {
    // The parser's own message quotes the text near the fault, which may be the API key.
    std::string place;
    // Joins the path to the fault with dots, so the tokens "ads" and "network" give "ads.network";
    // with no tokens the message goes straight from file name to description.
    for (const std::string& token : fault.tokens) place += (place.empty() ? "" : ".") + token;
    return {std::nullopt, prefix + (place.empty() ? "" : place + ": ") + fault.Description()};
  }
  try {
    return {Read(*root, folder), ""};
  } catch (const Refusal& r) {
    // A complete message reads, for example, "settings.json: ads.network.fillRate: expected a
    // number from 0 to 1".
    return {std::nullopt, prefix + r.setting + ": " + r.expected};
  }
}

SettingsLoad LoadDeploymentSettings(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::string> text = engine::ReadTextFile(file, &error);
  // The read error is returned as it came, without the file name prefix that parsing errors get.
  if (!text) return {std::nullopt, error};
  return ParseDeploymentSettings(*text, file.generic_string(), file.parent_path());
}

// These values bypass the parser's checks, so an edit must keep the UUID and ad unit forms by
// hand. Everything not set here keeps its struct default.
DeploymentSettings DefaultDeploymentSettings() {
  DeploymentSettings s;
  s.analytics.apiKey = ApiKey("0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9");
  s.ads.bannerUnitId = "a1b2c3d4e5f60718";
  s.ads.interstitialUnitId = "b2c3d4e5f6071829";
  s.ads.rewardedUnitId = "c3d4e5f60718293a";
  return s;
}

std::string ToString(const DeploymentSettings& s) {
  const RemoteConfigSettings& rc = s.appServices.remoteConfig;
  nlohmann::ordered_json out;
  // Writes the constant and never calls Reveal(), so the key cannot reach the text.
  out["analytics"] = {{"apiKey", ApiKey::kRedacted},
                      {"backend", s.analytics.backend == AnalyticsBackend::Collector ? "collector" : "file"},
                      {"collectorUrl", s.analytics.collectorUrl},
                      {"startupParametersError", s.analytics.startupParametersError}};
  out["ads"] = {{"bannerUnitId", s.ads.bannerUnitId},
                {"interstitialUnitId", s.ads.interstitialUnitId},
                {"rewardedUnitId", s.ads.rewardedUnitId},
                {"network", AdNetworkJson(s.ads.network)},
                {"fault", AdFaultWord(s.ads.fault)}};
  out["appServices"] = {{"dependencyStatus", DependencyStatusName(s.appServices.dependencyStatus)},
                        {"remoteConfig",
                         {{"source", SourceWord(rc.source)},
                          {"file", rc.file.generic_string()},
                          {"url", rc.url},
                          {"fetchFault", FaultWord(rc.fetchFault)},
                          {"fetchLatency", engine::TraceNumber(rc.fetchLatency)}}}};
  // An indent of -1 keeps the text on one line. The replace handler substitutes invalid UTF-8,
  // which a path might contain, where the default handler would throw.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdk
