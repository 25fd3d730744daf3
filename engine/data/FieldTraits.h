/*
 * Gives each supported field type three static operations: Shape describes the JSON it takes,
 * Apply sets the field from such JSON, and Save turns the field back into JSON. The specialisation
 * is picked at compile time from the field's type, and lists call the traits of their element type
 * in turn. References and templates are looked up through the ApplyContext, which plain values
 * ignore. Apply does almost no checking of its own, so the JSON must already have been matched
 * against the Shape. Enums and records also read type information from static slots, which have to
 * be filled before the traits are used.
 */
#pragma once
// How each C++ field type maps to a field shape and is set from checked JSON. Modules add their
// own value types by specialising FieldTraits.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneHook.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeSlot.h"
#include "engine/data/ApplyContext.h"
#include "engine/data/OnDemandTemplate.h"
#include "engine/data/Template.h"

namespace engine {

// One slot per enum type, shared by the whole program and null until it is filled. Shape copies
// the pointer as it stands at that moment, while Save and reading by name dereference it, so
// filling it late leaves a null in the shape.
template <class E>
struct EnumSlot {
  static inline const EnumInfo* info = nullptr;
};

// Fills a scene hook from its checked list of bindings.
void ApplySceneHook(SceneHook& hook, const nlohmann::json& bindings, ApplyContext& context);
// Sets the fields of a registered record from a checked JSON object.
void ApplyRecord(const TypeInfo& record, void* instance, const nlohmann::json& value, ApplyContext& context);

// The JSON a scene file holds for a value: null for an empty reference or template; references
// by absolute path, with the component's type when they name a component.
nlohmann::json SaveReference(const SceneObject* object, const Component* component = nullptr);
nlohmann::json SaveTemplate(const Template& value);
nlohmann::json SaveTemplate(const OnDemandTemplate& value);
nlohmann::json SaveSceneHook(const SceneHook& hook);
// The instance arrives untyped, so it must really be of the type that the record describes;
// nothing here can check that.
nlohmann::json SaveRecord(const TypeInfo& record, const void* instance);

// Enable exists only so that specialisations can carry an enable_if condition, as those for enums,
// component references and plain records do.
template <class T, class Enable = void>
struct FieldTraits;  // a field type without traits does not compile: add a specialisation

// Class types with traits of their own; every other class type is taken for a plain record.
// A module that specialises FieldTraits for a class type sets this to true for it too.
template <class T>
inline constexpr bool kHasOwnTraits = false;
template <>
inline constexpr bool kHasOwnTraits<std::string> = true;
template <>
inline constexpr bool kHasOwnTraits<Vec3> = true;
template <>
inline constexpr bool kHasOwnTraits<Color> = true;
template <>
inline constexpr bool kHasOwnTraits<Template> = true;
template <>
inline constexpr bool kHasOwnTraits<OnDemandTemplate> = true;
template <>
inline constexpr bool kHasOwnTraits<SceneHook> = true;
// Needed because a Ref is itself a class: without this, a component reference would match both its
// own traits and those for plain records.
template <class T>
inline constexpr bool kHasOwnTraits<Ref<T>> = true;
template <class E>
inline constexpr bool kHasOwnTraits<std::vector<E>> = true;

template <>
struct FieldTraits<float> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Number); }
  static void Apply(float& field, const nlohmann::json& v, ApplyContext&) { field = v.get<float>(); }
  static nlohmann::json Save(float field) { return field; }
};
template <>
struct FieldTraits<int32_t> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Integer); }
  static nlohmann::json Save(int32_t field) { return field; }
  // Reads through double, so 3 and 3.0 both give 3. The cast drops any fraction (2.9 would become
  // 2) and is undefined outside the int32_t range, so both must be ruled out beforehand.
  static void Apply(int32_t& field, const nlohmann::json& v, ApplyContext&) {
    field = static_cast<int32_t>(v.get<double>());
  }
};
template <>
struct FieldTraits<bool> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Bool); }
  static void Apply(bool& field, const nlohmann::json& v, ApplyContext&) { field = v.get<bool>(); }
  static nlohmann::json Save(bool field) { return field; }
};
template <>
struct FieldTraits<std::string> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Text); }
  static void Apply(std::string& field, const nlohmann::json& v, ApplyContext&) { field = v.get<std::string>(); }
  static nlohmann::json Save(const std::string& field) { return field; }
};
template <>
struct FieldTraits<Vec3> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Vector3); }
  // Indexing a const JSON array is not bounds-checked, so the array must already be known to hold
  // three numbers.
  static void Apply(Vec3& field, const nlohmann::json& v, ApplyContext&) {
    field = Vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  }
  static nlohmann::json Save(const Vec3& field) { return {field.x, field.y, field.z}; }
};
template <>
struct FieldTraits<Color> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Color); }
  // Alpha is optional: [1, 0, 0] is read with alpha 1 and is saved again as [1, 0, 0, 1], since
  // Save writes all four parts.
  static void Apply(Color& field, const nlohmann::json& v, ApplyContext&) {
    field = Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
  }
  static nlohmann::json Save(const Color& field) { return {field.r, field.g, field.b, field.a}; }
};
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Enum);
    shape.enumInfo = EnumSlot<E>::info;
    return shape;
  }
  // A number is cast as it stands, without a look at the table. A name is searched for in the
  // table, and one that isn't there leaves the field unchanged.
  static void Apply(E& field, const nlohmann::json& v, ApplyContext&) {
    if (v.is_number()) {
      field = static_cast<E>(v.get<int>());
      return;
    }
    for (const auto& [name, value] : EnumSlot<E>::info->values)
      if (name == v.get<std::string>()) field = static_cast<E>(value);
  }
  // When two names share a value, the first in the table is written. A value without a name is
  // written as its number, which Apply reads back.
  static nlohmann::json Save(E field) {
    for (const auto& [name, value] : EnumSlot<E>::info->values)
      if (value == static_cast<int>(field)) return name;
    return static_cast<int>(field);
  }
};
template <>
struct FieldTraits<Ref<SceneObject>> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::ObjectRef); }
  static void Apply(Ref<SceneObject>& field, const nlohmann::json& v, ApplyContext& c) { field = c.ResolveObject(v); }
  static nlohmann::json Save(const Ref<SceneObject>& field) { return SaveReference(field.Get()); }
};
template <>
struct FieldTraits<Ref<Transform>> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::TransformRef); }
  static void Apply(Ref<Transform>& field, const nlohmann::json& v, ApplyContext& c) {
    SceneObject* object = c.ResolveObject(v);
    // An empty reference resolves to no object, which must not be dereferenced to reach its
    // transform.
    field = object ? &object->GetTransform() : nullptr;
  }
  static nlohmann::json Save(const Ref<Transform>& field) {
    // Saved as the owning object with no component named, because Apply finds the object first and
    // takes the transform from it.
    return SaveReference(field.Get() ? &field.Get()->Object() : nullptr);
  }
};
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  // The type test as a plain function, so that its address can be stored in the shape and handed
  // to the context without either knowing T. Types derived from T pass too.
  static bool Accepts(const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::ComponentRef);
    // The slot may still be null here; the general word then stands in for the type's name.
    shape.componentName = TypeSlot<T>::info ? TypeSlot<T>::info->name : std::string("component");
    shape.accepts = &Accepts;
    return shape;
  }
  static void Apply(Ref<T>& field, const nlohmann::json& v, ApplyContext& c) {
    // A null result stays null through the cast and leaves the reference empty.
    field = dynamic_cast<T*>(c.ResolveComponent(v, &Accepts));
  }
  static nlohmann::json Save(const Ref<T>& field) {
    const T* component = field.Get();
    return SaveReference(component ? &component->Object() : nullptr, component);
  }
};
template <>
struct FieldTraits<Template> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::Template); }
  static void Apply(Template& field, const nlohmann::json& v, ApplyContext& c) {
    field = Template(c.ResolveTemplate(v));
  }
  static nlohmann::json Save(const Template& field) { return SaveTemplate(field); }
};
template <>
struct FieldTraits<OnDemandTemplate> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::OnDemandTemplate); }
  static void Apply(OnDemandTemplate& field, const nlohmann::json& v, ApplyContext& c) {
    field = c.ResolveOnDemandTemplate(v);
  }
  static nlohmann::json Save(const OnDemandTemplate& field) { return SaveTemplate(field); }
};
template <>
struct FieldTraits<SceneHook> {
  static FieldShape Shape() { return FieldShape::Of(FieldKind::SceneHook); }
  static void Apply(SceneHook& field, const nlohmann::json& v, ApplyContext& c) { ApplySceneHook(field, v, c); }
  static nlohmann::json Save(const SceneHook& field) { return SaveSceneHook(field); }
};
template <class E>
struct FieldTraits<std::vector<E>> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Array);
    // Built recursively, so a list of lists of numbers yields Array, Array, Number.
    shape.element = std::make_shared<const FieldShape>(FieldTraits<E>::Shape());
    return shape;
  }
  static void Apply(std::vector<E>& field, const nlohmann::json& v, ApplyContext& c) {
    // Clearing first makes resize default-construct every element. With resize alone, old elements
    // would survive, and whatever an element's Apply leaves unset would keep its earlier value.
    field.clear();
    field.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) FieldTraits<E>::Apply(field[i], v[i], c);
  }
  static nlohmann::json Save(const std::vector<E>& field) {
    // Starts as an explicit array so that an empty list is saved as [] and not as null.
    nlohmann::json out = nlohmann::json::array();
    for (const E& element : field) out.push_back(FieldTraits<E>::Save(element));
    return out;
  }
};
// Any other class type is a plain record, registered with Registry::AddRecord before use.
template <class R>
struct FieldTraits<R, std::enable_if_t<std::is_class_v<R> && !kHasOwnTraits<R>>> {
  static FieldShape Shape() {
    FieldShape shape = FieldShape::Of(FieldKind::Record);
    // Null if R is not registered yet when the shape is made; Apply and Save dereference the same
    // slot and so need the registration done.
    shape.record = TypeSlot<R>::info;
    return shape;
  }
  static void Apply(R& field, const nlohmann::json& v, ApplyContext& c) {
    // Resets the record first, so any field that ApplyRecord does not set holds R's own default
    // and not a value from before.
    field = R{};
    ApplyRecord(*TypeSlot<R>::info, &field, v, c);
  }
  static nlohmann::json Save(const R& field) { return SaveRecord(*TypeSlot<R>::info, &field); }
};

}  // namespace engine
