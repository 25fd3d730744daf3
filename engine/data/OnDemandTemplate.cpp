/*
 * Holds just the file name and the place that named it until Get() first needs the template, then
 * loads it through the asset library and keeps the result in loaded_. The constructor notes its
 * own thread, and a load from a different one ends the process.
 */
#include "engine/data/OnDemandTemplate.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/data/AssetLibrary.h"
#include "engine/data/NamedTemplateError.h"
#include "engine/platform/Log.h"

namespace engine {

OnDemandTemplate::OnDemandTemplate(AssetLibrary& assets, std::string file, std::string namingFile, std::string pointer)
    : assets_(&assets),
      file_(std::move(file)),
      namingFile_(std::move(namingFile)),
      pointer_(std::move(pointer)),
      mainThread_(std::this_thread::get_id()) {}

std::string OnDemandTemplate::File() const {
  return IsSet() ? std::filesystem::path(file_).lexically_normal().generic_string() : std::string();
}

Template OnDemandTemplate::Get() const {
  // A template already loaded returns before the thread check, which therefore guards the load
  // alone.
  if (loaded_ || !IsSet()) return loaded_;
  if (std::this_thread::get_id() != mainThread_) {
    std::fprintf(stderr, "fatal: %s loaded off the main thread; the asset library is not thread-safe\n", file_.c_str());
    std::abort();
  }
  try {
    loaded_ = Template(assets_->Load(file_));
  } catch (const DataError& e) {
    LogError(NamedTemplateError(e, file_, namingFile_, pointer_).what());
  } catch (const std::exception& e) {  // the schema itself could not be read
    LogError(file_ + ": " + e.what());
  }
  // After a refusal loaded_ is still unset, so the next call tries the file and logs again.
  return loaded_;
}

}  // namespace engine
