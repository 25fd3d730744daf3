#pragma once
// An object template field whose file loads the first time the game builds it, not with the
// scene: a list of levels names every level, and a session builds one or two of them.
#include <string>
#include <thread>

#include "engine/data/Template.h"

namespace engine {

class AssetLibrary;

class OnDemandTemplate {
 public:
  OnDemandTemplate() = default;
  // `file`: as the scene names it; `namingFile` and `pointer`: where, for the load's messages.
  OnDemandTemplate(AssetLibrary& assets, std::string file, std::string namingFile, std::string pointer);

  bool IsSet() const { return !file_.empty(); }
  // Asset-relative and normalised, as the asset library keys it; "" when unset.
  std::string File() const;
  // The template, loaded and checked through the asset library on the first call (main thread
  // only: the library is not thread-safe). Unset when none is named, or when the file is refused,
  // after one error line naming the file, the JSON pointer and where the template was named.
  Template Get() const;
  // False when a template is named and its file is refused (after the error line).
  bool Loads() const { return !IsSet() || Get().IsSet(); }

 private:
  AssetLibrary* assets_ = nullptr;
  std::string file_;
  std::string namingFile_;
  std::string pointer_;
  std::thread::id mainThread_;  // the thread that built the field: the one that may load it
  mutable Template loaded_;
};

}  // namespace engine
