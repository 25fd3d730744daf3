#pragma once
// The component registry: every component and record type declares its fields (in declared
// order) and its public operations by name. Each class describes itself in its own .cpp:
//
//   void GameController::Describe(engine::TypeRegistration<GameController> type) {
//     type.Field("explosionForce", &GameController::explosionForce)
//         .Operation("PasteCube", &GameController::PasteCube);
//   }
//
// and its module's type list registers it:
//
//   GameController::Describe(registry.AddComponent<GameController>("GameController"));
//
// Registering a type a second time changes nothing, so modules may register their types
// whenever they are needed.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/data/FieldTraits.h"

namespace engine {

namespace detail {

template <class A>
constexpr ArgumentKind ArgumentKindOf() {
  using B = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<B, bool>)
    return ArgumentKind::Bool;
  else if constexpr (std::is_same_v<B, int32_t>)
    return ArgumentKind::Int;
  else if constexpr (std::is_same_v<B, float>)
    return ArgumentKind::Float;
  else if constexpr (std::is_same_v<B, std::string>)
    return ArgumentKind::Text;
  else
    static_assert(sizeof(B) == 0, "operations take no argument, or one bool, int32_t, float or std::string");
}

template <class A>
std::remove_cvref_t<A> ArgumentValue(const Argument& argument) {
  return std::get<std::remove_cvref_t<A>>(argument);
}

}  // namespace detail

// Builds the description of T; a no-op when T was registered before.
template <class T>
class TypeRegistration {
 public:
  explicit TypeRegistration(TypeInfo* info) : info_(info) {}

  template <class F>
  TypeRegistration& Field(std::string name, F T::*member) {
    return AddField(std::move(name), member, false);
  }
  // A field the scene data must supply: a file that leaves it out or sets it to null is refused.
  template <class F>
  TypeRegistration& Required(std::string name, F T::*member) {
    return AddField(std::move(name), member, true);
  }
  // A required array the code reads an entry of without a check: an empty one is refused too.
  template <class E>
  TypeRegistration& NonEmpty(std::string name, std::vector<E> T::*member) {
    AddField(std::move(name), member, true);
    if (info_) info_->fields.back().nonEmpty = true;
    return *this;
  }

  // Loads what T builds while its scene is created, before the scene replaces the old one (see
  // PrepareSceneBuild); false refuses the scene load.
  TypeRegistration& BeforeSceneBuild(bool (T::*method)(Engine&)) {
    if (info_)
      info_->beforeSceneBuild = [method](void* instance, Engine& engine) {
        return (static_cast<T*>(instance)->*method)(engine);
      };
    return *this;
  }

  template <class R>
  TypeRegistration& Operation(std::string name, R (T::*method)()) {
    if (info_)
      info_->operations.push_back(
          OperationInfo{std::move(name), ArgumentKind::None,
                        [method](void* instance, const Argument&) { (static_cast<T*>(instance)->*method)(); }});
    return *this;
  }

  template <class R, class A>
  TypeRegistration& Operation(std::string name, R (T::*method)(A)) {
    if (info_)
      info_->operations.push_back(OperationInfo{
          std::move(name), detail::ArgumentKindOf<A>(), [method](void* instance, const Argument& argument) {
            (static_cast<T*>(instance)->*method)(detail::ArgumentValue<A>(argument));
          }});
    return *this;
  }

 private:
  template <class F>
  TypeRegistration& AddField(std::string name, F T::*member, bool required) {
    if (!info_) return *this;
    info_->fields.push_back(FieldInfo{
        std::move(name), FieldTraits<F>::Shape(), required,
        [member](void* instance, const nlohmann::json& value, ApplyContext& context) {
          FieldTraits<F>::Apply(static_cast<T*>(instance)->*member, value, context);
        },
        [member](const void* instance) { return FieldTraits<F>::Save(static_cast<const T*>(instance)->*member); }});
    return *this;
  }

  TypeInfo* info_;
};

class Registry {
 public:
  template <class T>
  TypeRegistration<T> AddComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    if (TypeSlot<T>::info) return TypeRegistration<T>(nullptr);
    TypeInfo& info = Add(name);
    info.make = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    info.frameHooks = Component::FrameHooksOf<T>();
    TypeSlot<T>::info = &info;
    return TypeRegistration<T>(&info);
  }

  template <class R>
  TypeRegistration<R> AddRecord(std::string name) {
    if (TypeSlot<R>::info) return TypeRegistration<R>(nullptr);
    TypeInfo& info = Add(name);
    info.isRecord = true;
    TypeSlot<R>::info = &info;
    return TypeRegistration<R>(&info);
  }

  template <class E>
  void AddEnum(std::string name, std::vector<std::pair<std::string, int>> values) {
    if (EnumSlot<E>::info) return;
    auto info = std::make_unique<EnumInfo>(EnumInfo{std::move(name), std::move(values)});
    EnumSlot<E>::info = info.get();
    enums_.push_back(std::move(info));
  }

  const TypeInfo* Find(std::string_view name) const;
  // Every registered component and record type, in name order.
  template <class F>
  void ForEachType(F&& visit) const {
    for (const auto& [name, info] : types_) visit(*info);
  }

 private:
  TypeInfo& Add(const std::string& name);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::vector<std::unique_ptr<EnumInfo>> enums_;
};

// The process-wide registry: types are registered once and stay for the process's life.
Registry& TypeRegistry();

}  // namespace engine
