#include "engine/data/BlueprintLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Operations.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonPointerPath.h"
#include "engine/data/JsonSchema.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonTree.h"
#include "engine/data/NamedTemplateError.h"
#include "engine/data/Registry.h"

namespace engine {

namespace {

using nlohmann::json;

using Path = JsonPointerPath;

// Every float of level data, coordinates and sizes above all, stays within this: past it a
// sphere's reach or a zone's place would make the physics grid and the level check count cells
// beyond any memory, and float steps grow coarser than a cube.
constexpr double kLevelNumberLimit = 1e6;
// Far deeper than any record of records a level holds, and shallow enough for the walks over a
// value (its hash, its comparison, its copy), which take a call per level.
constexpr size_t kFieldValueDepth = 64;
constexpr const char* kBeyondLevelRange = "expected a number from -1000000 to 1000000 (the range of level data)";

// Takes integers only. The unsigned branch is needed because a value above the int64 range would
// wrap when read as int64_t: 18446744073709551615 would turn into -1 and pass.
bool IsInt32(const json& integer) {
  return integer.is_number_unsigned() ? integer.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()}
                                      : integer.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                            integer.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

bool IsLevelNumber(const json& number) { return std::abs(number.get<double>()) <= kLevelNumberLimit; }

// The file's bytes, read at once into a buffer of its size and the parser's padding; nothing when
// it is no regular file or cannot be opened (a folder opens, and then reports a size no buffer can
// take). What a failing read delivered is kept, for the parser to refuse.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form reports a missing file as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // The stream was opened at its end, so the position is the size; a failed tellg gives -1, which
  // counts as 0.
  const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
  std::string text;
  // Reserved before the resize, so that the padding lies behind the text in the same allocation
  // without being part of its length.
  text.reserve(static_cast<size_t>(size) + kQuickJsonPadding);
  text.resize(static_cast<size_t>(size));
  in.seekg(0);
  in.read(text.data(), size);
  // Cuts the text to what was really read; shrinking leaves the reserved capacity as it was.
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// A number as nlohmann's get<T>() converts it: from its own kind straight to T.
template <class T>
T NumberAs(const JsonNode& number) {
  // The kind tells which member holds the number. Any other kind falls to the default and reads
  // `real`, so callers must pass a number.
  switch (number.kind) {
    case JsonKind::Integer:
      return static_cast<T>(number.integer);
    case JsonKind::Unsigned:
      return static_cast<T>(number.whole);
    default:
      return static_cast<T>(number.real);
  }
}

// A member the schema has checked to be of the kind read, or `fallback` when it is absent.
std::string TextOr(const JsonNode& object, std::string_view name, std::string_view fallback) {
  const JsonNode* member = object.Find(name);
  return std::string(member ? member->Text() : fallback);
}
bool BoolOr(const JsonNode& object, std::string_view name, bool fallback) {
  const JsonNode* member = object.Find(name);
  return member ? member->boolean : fallback;
}
int IntOr(const JsonNode& object, std::string_view name, int fallback) {
  const JsonNode* member = object.Find(name);
  return member ? NumberAs<int>(*member) : fallback;
}

// An absent member or one that is no array gives the fallback. An array must already be known to
// hold three numbers, since its entries are read without a test.
Vec3 ReadVec3(const JsonNode* v, Vec3 fallback) {
  if (!v || v->kind != JsonKind::Array) return fallback;
  return Vec3(NumberAs<float>(v->children[0]), NumberAs<float>(v->children[1]), NumberAs<float>(v->children[2]));
}

// The object and everything below it: the nodes are reserved at once, since a level holds
// thousands.
size_t CountObjects(const JsonNode& object) {
  // Starts at one for the object itself: a root with two childless children counts 3.
  size_t count = 1;
  if (const JsonNode* children = object.Find("children"))
    for (const JsonNode& child : children->Children()) count += CountObjects(child);
  return count;
}

// The member `name` of a fields object or record, null when it has none; and what the required
// check asks of it, for the file's structure and the kept values alike.
const JsonNode* MemberOf(const JsonNode& object, const std::string& name) { return object.Find(name); }
const json* MemberOf(const json& object, const std::string& name) {
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}
bool IsNull(const JsonNode& v) { return v.kind == JsonKind::Null; }
bool IsNull(const json& v) { return v.is_null(); }
// As nlohmann's empty(): null, or a container without entries.
bool IsEmpty(const JsonNode& v) {
  // The count is asked of containers only, so a text or a number is not empty, whatever its value.
  return v.kind == JsonKind::Null || ((v.kind == JsonKind::Array || v.kind == JsonKind::Object) && v.count == 0);
}
bool IsEmpty(const json& v) { return v.empty(); }

// A reference or hook target still to be resolved once every node of the file is known.
struct PendingRef {
  // Points into Blueprint::values, whose entries stay in place, so it still holds when the
  // reference is resolved after the walk.
  const json* value;
  std::string pointer;
  const FieldShape* shape;    // the reference's field shape; null for hook targets
  std::string componentName;  // "component" member, if any
};

class Loader {
 public:
  Loader(Blueprint& bp, const TemplateLoader& loadTemplate) : bp_(bp), loadTemplate_(loadTemplate) {}

  // `doc`: checked against the schema.
  void Run(const JsonNode& doc) {
    bp_.isScene = doc.Find("type")->Text() == "scene";
    if (bp_.isScene) {
      bp_.name = std::string(doc.Find("name")->Text());
      const JsonNode& objects = *doc.Find("objects");
      size_t count = 0;
      // Only a scene is counted; a template's nodes grow as they are read, which is why nodes are
      // reached by index.
      for (const JsonNode& object : objects.Children()) count += CountObjects(object);
      bp_.nodes.reserve(count);
      const Path document;
      const Path objectsPath(document, "objects");
      for (size_t i = 0; i < objects.count; ++i)
        bp_.roots.push_back(ReadObject(objects.children[i], Path(objectsPath, i), -1));
    } else {
      const Path document;
      bp_.roots.push_back(ReadObject(*doc.Find("object"), Path(document, "object"), -1));
      // The root is the first node added, so it is at the front.
      bp_.name = bp_.nodes.front().name;
    }
    // Must follow the whole walk: the first object of a file may refer to the last one, which has
    // no node until then.
    for (const PendingRef& ref : pending_) Resolve(ref);
  }

 private:
  [[noreturn]] void Fail(const Path& pointer, const std::string& message) const { Fail(pointer.ToString(), message); }
  [[noreturn]] void Fail(const std::string& pointer, const std::string& message) const {
    throw DataError(bp_.file.generic_string(), pointer, message);
  }

  // Appends the object and then everything below it, and returns its index. The index is taken
  // before the children are read, which gives the tree order: a root with children A and B, A
  // having a child C, becomes 0 root, 1 A, 2 C, 3 B.
  int ReadObject(const JsonNode& object, const Path& pointer, int parent) {
    const int index = static_cast<int>(bp_.nodes.size());
    bp_.nodes.emplace_back();
    {
      // This reference lives only in this block: reading the children below appends to the same
      // vector and may move every node.
      NodeBlueprint& node = bp_.nodes.back();
      node.name = std::string(object.Find("name")->Text());
      node.tag = TextOr(object, "tag", "");
      node.layer = IntOr(object, "layer", 0);
      node.active = BoolOr(object, "active", true);
      node.survivesSceneLoads = BoolOr(object, "surviveSceneLoads", false);
      node.parent = parent;
      if (const JsonNode* t = object.Find("transform")) {
        node.position = ReadVec3(t->Find("position"), node.position);
        // The file gives angles in degrees and the node keeps a quaternion. Without a rotation the
        // node's identity default stays.
        if (const JsonNode* r = t->Find("rotation")) node.rotation = RotationFromEulerDegrees(ReadVec3(r, Vec3(0.0f)));
        node.scale = ReadVec3(t->Find("scale"), node.scale);
      }
    }
    // A child (parent 0 or more) is refused, and so is a template's root, although its parent is
    // -1 too.
    if (node(index).survivesSceneLoads && (parent >= 0 || !bp_.isScene))
      Fail(Path(pointer, "surviveSceneLoads"), "only root objects of a scene can survive scene loads");
    if (const JsonNode* components = object.Find("components")) {
      const Path componentsPath(pointer, "components");
      node(index).components.reserve(components->count);
      for (size_t i = 0; i < components->count; ++i)
        node(index).components.push_back(ReadComponent(components->children[i], Path(componentsPath, i)));
    }
    if (const JsonNode* children = object.Find("children")) {
      const Path childrenPath(pointer, "children");
      // The returned index is not needed here: a child is tied to its parent by its own `parent`
      // member alone.
      for (size_t i = 0; i < children->count; ++i) ReadObject(children->children[i], Path(childrenPath, i), index);
    }
    return index;
  }

  // Looked up anew at each use, since an index stays right when the vector grows and a reference
  // does not.
  NodeBlueprint& node(int index) { return bp_.nodes[static_cast<size_t>(index)]; }

  ComponentBlueprint ReadComponent(const JsonNode& component, const Path& pointer) {
    const std::string_view typeName = component.Find("type")->Text();
    const TypeInfo* type = TypeRegistry().Find(typeName);
    // Records share the registry with components, so a known name is not enough.
    if (!type || type->isRecord) Fail(Path(pointer, "type"), "unknown component \"" + std::string(typeName) + "\"");
    ComponentBlueprint out{type, {}};
    // Looked for first, but reported after the faults of the fields that are there.
    std::optional<DataError> missing;
    const JsonNode* fields = component.Find("fields");
    // The fault is held back so that a misspelt required field is reported as unknown, at its own
    // place, rather than as missing. With no other fault, the held one is thrown after the loop.
    try {
      CheckRequiredFields(*type, fields, pointer, Path(pointer, "fields"));
    } catch (const DataError& e) {
      missing = e;
    }
    if (fields) {
      const Path fieldsPath(pointer, "fields");
      out.fields.reserve(fields->count);
      for (const JsonNode& value : fields->Children()) {
        const Path fieldPointer(fieldsPath, value.Key());
        const FieldInfo* field = type->FindField(value.Key());
        if (!field)
          Fail(fieldPointer, "unknown field \"" + std::string(value.Key()) + "\" of " + std::string(typeName));
        // Keeps the address of the stored value, which may be one that an earlier component
        // already uses.
        out.fields.emplace_back(field, &KeepValue(field->shape, value, fieldPointer));
      }
    }
    if (missing) throw *missing;
    return out;
  }

  // Makes a field value an nlohmann value and checks it where it stays: refs and templates are
  // found by the address of their value. A value that none points into is shared by every field
  // of the same shape that sets the same one (a level's cubes all set the same mesh and colour),
  // which has passed the same check; such repeats are found in the file, before any is made.
  const json& KeepValue(const FieldShape& shape, const JsonNode& value, const Path& pointer) {
    if (JsonDepth(value) > kFieldValueDepth)
      Fail(pointer, "nested deeper than " + std::to_string(kFieldValueDepth) + " levels of arrays and objects");
    const size_t hash = HashJsonNode(value);
    for (auto [it, end] = shared_.equal_range(hash); it != end; ++it)
      if (it->second.shape == &shape && SameJsonNode(*it->second.source, value)) return *it->second.value;
    const size_t refsBefore = pending_.size();
    const size_t templatesBefore = bp_.templates.size() + bp_.onDemandTemplates.size();
    const json& kept = bp_.values.emplace_back(ToJson(value));
    CheckValue(shape, kept, pointer);
    if (pending_.size() == refsBefore && bp_.templates.size() + bp_.onDemandTemplates.size() == templatesBefore)
      shared_.emplace(hash, SharedValue{&shape, &value, &kept});
    return kept;
  }

  // Absent or null (or an empty array where one entry is read): either way the scene has not
  // supplied what the code uses unchecked. `fields`: the fields' object, nullptr when there is none.
  template <class Value>
  void CheckRequiredFields(const TypeInfo& type, const Value* fields, const Path& pointer, const Path& fieldsPath) {
    // Serves both a component, whose fields sit in an object of their own, and a record, which
    // holds them directly. Without a fields object the fault is placed at `pointer`, as there is
    // nothing deeper to point at; a component without required fields may leave that object out.
    for (const FieldInfo& field : type.fields) {
      if (!field.required) continue;
      // A lambda, so the text is put together only when a check fails.
      auto what = [&] { return "required field \"" + field.name + "\" of " + type.name; };
      if (!fields) Fail(pointer, "missing " + what());
      const Value* value = MemberOf(*fields, field.name);
      if (!value) Fail(fieldsPath, "missing " + what());
      if (IsNull(*value)) Fail(Path(fieldsPath, field.name), what() + " cannot be null");
      if (field.nonEmpty && IsEmpty(*value)) Fail(Path(fieldsPath, field.name), what() + " needs at least one entry");
    }
  }

  // Descends through arrays and records by calling itself with a longer pointer, so a fault in the
  // third entry of an array is reported at ".../2". Scalars are only checked; references and
  // templates are also recorded.
  void CheckValue(const FieldShape& shape, const json& v, const Path& pointer) {
    switch (shape.kind) {
      case FieldKind::Number:
        CheckFloat(v, pointer);
        return;
      case FieldKind::Integer: {
        // A number written as 3.0 counts as whole, 3.5 does not. The range is compared as double,
        // which holds every 32-bit integer exactly: 2147483647 passes and 2147483648 is refused.
        const bool whole = v.is_number() && std::floor(v.get<double>()) == v.get<double>();
        if (!whole || v.get<double>() < std::numeric_limits<int32_t>::min() ||
            v.get<double>() > std::numeric_limits<int32_t>::max())
          Fail(pointer, "expected a 32-bit integer");
        return;
      }
      case FieldKind::Bool:
        if (!v.is_boolean()) Fail(pointer, "expected true or false");
        return;
      case FieldKind::Text:
        if (!v.is_string()) Fail(pointer, "expected a text");
        return;
      case FieldKind::Vector3:
        CheckNumbers(v, pointer, 3, 3, "expected a vector [x, y, z]");
        return;
      case FieldKind::Color:
        CheckNumbers(v, pointer, 3, 4, "expected a colour [r, g, b] or [r, g, b, a]");
        return;
      case FieldKind::Enum:
        CheckEnum(*shape.enumInfo, v, pointer);
        return;
      case FieldKind::ObjectRef:
      case FieldKind::TransformRef:
      case FieldKind::ComponentRef:
        CheckReference(shape, v, pointer);
        return;
      case FieldKind::Template:
        CheckTemplate(v, pointer);
        return;
      case FieldKind::OnDemandTemplate:
        // Only the form is checked here and the file is not opened. The pointer is kept as text
        // because the path object is gone by the time of the load.
        if (!TemplateFileOf(v, pointer).empty()) bp_.onDemandTemplates[&v] = pointer.ToString();
        return;
      case FieldKind::SceneHook:
        CheckHook(v, pointer);
        return;
      case FieldKind::Array:
        if (!v.is_array()) Fail(pointer, "expected an array");
        for (size_t i = 0; i < v.size(); ++i) CheckValue(*shape.element, v[i], Path(pointer, i));
        return;
      case FieldKind::Record:
        CheckRecord(*shape.record, v, pointer);
        return;
    }
  }

  // Both bounds are included: a vector passes 3 and 3, a colour 3 and 4, which leaves its alpha
  // optional.
  void CheckNumbers(const json& v, const Path& pointer, size_t minCount, size_t maxCount, const char* message) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) Fail(pointer, message);
    for (size_t i = 0; i < v.size(); ++i) CheckFloat(v[i], Path(pointer, i));
  }

  void CheckFloat(const json& v, const Path& pointer) {
    if (!v.is_number()) Fail(pointer, "expected a number");
    if (!IsLevelNumber(v)) Fail(pointer, kBeyondLevelRange);
  }

  // Takes a value by name or by integer: with Red = 0 and Blue = 1, both "Blue" and 1 pass. The
  // names gathered on the way are used only when nothing matches, so the message lists them all.
  void CheckEnum(const EnumInfo& info, const json& v, const Path& pointer) {
    std::string names;
    for (const auto& [name, value] : info.values) {
      if ((v.is_string() && v == name) || (v.is_number_integer() && v == value)) return;
      names += (names.empty() ? "\"" : ", \"") + name + "\"";
    }
    Fail(pointer, "expected one of " + names + " (" + info.name + ")");
  }

  // Checks the form and the component name, but not whether the path leads anywhere: that waits
  // for Resolve. Null is accepted and leaves nothing to resolve.
  void CheckReference(const FieldShape& shape, const json& v, const Path& pointer) {
    if (v.is_null()) return;
    // contains has to come before the index: on a const value, operator[] must not be given a
    // missing key.
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string())
      Fail(pointer, "expected a reference {\"ref\": \"path\"} or null");
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it.key() != "ref" && it.key() != "component")
        Fail(Path(pointer, it.key()), "unknown member \"" + it.key() + "\"");
    std::string component;
    if (auto c = v.find("component"); c != v.end()) {
      if (!c->is_string()) Fail(Path(pointer, "component"), "expected a component type name");
      component = c->get<std::string>();
      const TypeInfo* type = TypeRegistry().Find(component);
      if (!type || type->isRecord) Fail(Path(pointer, "component"), "unknown component \"" + component + "\"");
      // Asks the type's prototype, so a component of the wrong type is refused before any object
      // exists.
      if (shape.kind == FieldKind::ComponentRef && !shape.accepts(type->Prototype()))
        Fail(Path(pointer, "component"), component + " is not a " + shape.componentName);
    }
    pending_.push_back(PendingRef{&v, pointer.ToString(), &shape, component});
  }

  // The file a template value names, "" for null; refuses any other form.
  std::string TemplateFileOf(const json& v, const Path& pointer) const {
    // Since an empty file name is refused below, an empty result means null and nothing else, and
    // callers rely on that.
    if (v.is_null()) return {};
    if (!v.is_object() || v.size() != 1 || !v.contains("template") || !v["template"].is_string())
      Fail(pointer, "expected a template {\"template\": \"file\"} or null");
    std::string file = v["template"].get<std::string>();
    if (file.empty()) Fail(Path(pointer, "template"), "expected a template file name");
    return file;
  }

  void CheckTemplate(const json& v, const Path& pointer) {
    const std::string file = TemplateFileOf(v, pointer);
    if (file.empty()) return;
    try {
      // Loads the template now, which may run another Loader on another blueprint. A fault in
      // there is rethrown with the place in this file that asked for the template.
      bp_.templates[&v] = loadTemplate_(file);
    } catch (const DataError& inner) {
      throw NamedTemplateError(inner, file, bp_.file.generic_string(), pointer.ToString());
    }
  }

  // Checks the bindings one by one: the form, then the target, then the operation, which decides
  // what argument is allowed. The target has to come first because the operation is looked up in
  // the target's component type.
  void CheckHook(const json& v, const Path& pointer) {
    if (!v.is_array()) Fail(pointer, "expected a list of bindings");
    for (size_t i = 0; i < v.size(); ++i) {
      const json& binding = v[i];
      const Path at(pointer, i);
      if (!binding.is_object()) Fail(at, "expected a binding {\"target\", \"operation\", \"argument\"}");
      for (auto it = binding.begin(); it != binding.end(); ++it)
        if (it.key() != "target" && it.key() != "operation" && it.key() != "argument")
          Fail(Path(at, it.key()), "unknown member \"" + it.key() + "\"");
      if (!binding.contains("target")) Fail(at, "missing member \"target\"");
      if (!binding.contains("operation") || !binding["operation"].is_string()) Fail(at, "missing member \"operation\"");
      // Static because the pending reference keeps the shape's address until Resolve, long after
      // this call has returned.
      static const FieldShape anyObject = FieldShape::Of(FieldKind::ObjectRef);
      const json& target = binding["target"];
      // Tested here because CheckReference takes null as a valid, empty reference.
      if (target.is_null()) Fail(Path(at, "target"), "a binding needs a target");
      // A target by type names no node, so it adds no pending reference.
      const bool byType = target.is_object() && target.contains("first");
      if (byType)
        CheckFirstOfType(target, Path(at, "target"));
      else
        CheckReference(anyObject, target, Path(at, "target"));
      const std::string operation = binding["operation"].get<std::string>();
      ArgumentKind expected = ArgumentKind::None;
      if (byType || target.contains("component")) {
        // The type is used without a null test: both target checks above have already refused
        // unknown names.
        const TypeInfo* type = TypeRegistry().Find(target[byType ? "first" : "component"].get<std::string>());
        const OperationInfo* op = type->FindOperation(operation);
        if (!op) Fail(Path(at, "operation"), "unknown operation \"" + operation + "\" of " + type->name);
        expected = op->argument;
      } else if (!ObjectOperationArgument(operation, expected)) {
        Fail(Path(at, "operation"), "unknown operation \"" + operation + "\" of a scene object");
      }
      CheckArgument(expected, binding.contains("argument") ? &binding["argument"] : nullptr, Path(at, "argument"), at);
    }
  }

  // {"first": "TypeName"}: the first active component of that type when the hook runs.
  void CheckFirstOfType(const json& target, const Path& pointer) {
    // The size test rules out "first" together with "ref" or any other member.
    if (target.size() != 1 || !target["first"].is_string())
      Fail(pointer, "expected {\"first\": \"ComponentType\"} with nothing else");
    const TypeInfo* type = TypeRegistry().Find(target["first"].get<std::string>());
    if (!type || type->isRecord)
      Fail(Path(pointer, "first"), "unknown component \"" + target["first"].get<std::string>() + "\"");
  }

  void CheckArgument(ArgumentKind expected, const json* argument, const Path& pointer, const Path& bindingPointer) {
    if (expected == ArgumentKind::Float && argument && argument->is_number() && !IsLevelNumber(*argument))
      Fail(pointer, kBeyondLevelRange);
    const bool ok = [&] {
      if (!argument) return expected == ArgumentKind::None;
      switch (expected) {
        case ArgumentKind::None:
          return false;
        case ArgumentKind::Bool:
          return argument->is_boolean();
        case ArgumentKind::Int:
          return argument->is_number_integer() && IsInt32(*argument);
        case ArgumentKind::Float:
          return argument->is_number();
        case ArgumentKind::Text:
          return argument->is_string();
      }
      return false;
    }();
    if (!ok)
      Fail(argument ? pointer : bindingPointer, std::string("the operation takes ") + ArgumentKindName(expected));
  }

  // As with components, the fields that are there are checked first, so a wrong name is reported
  // before a missing one.
  void CheckRecord(const TypeInfo& record, const json& v, const Path& pointer) {
    if (!v.is_object()) Fail(pointer, "expected a " + record.name + " record");
    for (auto it = v.begin(); it != v.end(); ++it) {
      const FieldInfo* field = record.FindField(it.key());
      if (!field) Fail(Path(pointer, it.key()), "unknown field \"" + it.key() + "\" of " + record.name);
      CheckValue(field->shape, *it, Path(pointer, it.key()));
    }
    // The same pointer twice, as a record's fields have no object of their own.
    CheckRequiredFields(record, &v, pointer, pointer);
  }

  // A path inside the file: the first segment names a root object of the file.
  int FindNode(std::string_view path) const {
    // Walks the path one name at a time, with -1 standing for "above the roots". "Door/Handle"
    // first finds the root Door, then the node named Handle whose parent is Door. An empty path
    // returns -1, and among siblings of the same name the first in the file wins.
    int at = -1;
    while (!path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view name = path.substr(0, slash);
      // After the last name the rest is empty, which ends the loop.
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
      int next = -1;
      if (at < 0) {
        for (int root : bp_.roots)
          if (bp_.nodes[static_cast<size_t>(root)].name == name) {
            next = root;
            break;
          }
      } else {
        for (size_t i = 0; i < bp_.nodes.size(); ++i)
          if (bp_.nodes[i].parent == at && bp_.nodes[i].name == name) {
            next = static_cast<int>(i);
            break;
          }
      }
      if (next < 0) return -1;
      at = next;
    }
    return at;
  }

  // Settles one reference as either a node of this file or an absolute path left for the build.
  // "/Level/Door" in a scene with those nodes becomes an index; in a template it always stays a
  // path. A relative path has to be found in the file.
  void Resolve(const PendingRef& ref) {
    const std::string path = (*ref.value)["ref"].get<std::string>();
    RefTarget target;
    target.pointer = ref.pointer;
    if (!path.empty() && path.front() == '/') {
      // A scene's own roots come first: a scene file may name itself absolutely.
      target.node = bp_.isScene ? FindNode(std::string_view(path).substr(1)) : -1;
      if (target.node < 0) target.absolutePath = path;
    } else {
      target.node = FindNode(path);
      if (target.node < 0) Fail(std::string(ref.pointer).append("/ref"), "reference to nothing: \"" + path + "\"");
    }
    // A path left for the build has no node to look at yet, so its component is not checked here.
    if (target.node >= 0) CheckComponentOnNode(ref, node(target.node));
    // The target has been moved from, so the code below reads the map's entry. An unordered_map
    // keeps its elements in place when it grows, so the addresses put in absoluteRefs stay good.
    auto [it, inserted] = bp_.refs.emplace(ref.value, std::move(target));
    if (it->second.node < 0) bp_.absoluteRefs.push_back(&it->second);
  }

  void CheckComponentOnNode(const PendingRef& ref, const NodeBlueprint& target) {
    // A plain object reference asks for no component, so any node will do.
    const bool wantsComponent = !ref.componentName.empty() || (ref.shape && ref.shape->kind == FieldKind::ComponentRef);
    if (!wantsComponent) return;
    for (const ComponentBlueprint& c : target.components) {
      // A named component must match by exact type name; without a name, any component that the
      // field accepts will do.
      if (!ref.componentName.empty() ? c.type->name == ref.componentName : ref.shape->accepts(c.type->Prototype()))
        return;
    }
    const std::string wanted = !ref.componentName.empty() ? ref.componentName : ref.shape->componentName;
    std::string message = "\"";
    message.append((*ref.value)["ref"].get<std::string>()).append("\" has no ").append(wanted);
    Fail(std::string(ref.pointer).append("/ref"), message);
  }

  Blueprint& bp_;
  const TemplateLoader& loadTemplate_;
  // In the order met during the walk, so the first bad reference in that order is the one
  // reported.
  std::vector<PendingRef> pending_;
  struct SharedValue {
    const FieldShape* shape;
    const JsonNode* source;  // in the file's tree, which outlives the loading
    const json* value;
  };
  // A multimap, since different values can have the same hash and one value can be kept under
  // several shapes.
  std::unordered_multimap<size_t, SharedValue> shared_;  // field values shared so far, by their hash
};

std::unique_ptr<Blueprint> LoadBlueprintFromTree(const JsonTree& tree, const std::filesystem::path& name,
                                                 const JsonSchema& schema, const TemplateLoader& loadTemplate) {
  auto bp = std::make_unique<Blueprint>();
  bp->file = name;
  // Has to pass before Loader runs, which dereferences members such as "type" and "name" without a
  // null test.
  if (auto violation = schema.ValidateTree(tree.Root()))
    throw DataError(name.generic_string(), violation->pointer, violation->message);
  Loader(*bp, loadTemplate).Run(tree.Root());
  return bp;
}

}  // namespace

std::unique_ptr<Blueprint> LoadBlueprintFromJson(json document, const std::filesystem::path& name,
                                                 const JsonSchema& schema, const TemplateLoader& loadTemplate) {
  // The adopted tree is a temporary that lives until the end of this statement, and so through the
  // whole load.
  return LoadBlueprintFromTree(*JsonTree::Adopting(std::move(document)), name, schema, loadTemplate);
}

std::unique_ptr<Blueprint> LoadBlueprint(const std::filesystem::path& assetsRoot, const std::filesystem::path& file,
                                         const JsonSchema& schema, const TemplateLoader& loadTemplate) {
  // The tree views the text, so both stay until the blueprint has copied the values it keeps.
  std::optional<std::string> text = ReadWholeFile(assetsRoot / file);
  if (!text) throw DataError(file.generic_string(), "", kUnreadableFile);
  JsonTextFault fault;
  const std::unique_ptr<JsonTree> tree = ParseJsonTree(std::move(*text), fault);
  // No tree means the parser has described the problem in `fault`.
  if (!tree) throw ToDataError(file.generic_string(), fault);
  return LoadBlueprintFromTree(*tree, file, schema, loadTemplate);
}

}  // namespace engine
