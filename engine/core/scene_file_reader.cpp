#include "engine/core/scene_file_reader.h"

#include "engine/core/content_limits.h"
#include "engine/core/type_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::string_view, 1> kSceneKeys = {"objects"};
constexpr std::array<std::string_view, 11> kObjectKeys = {
    "name",       "tag",      "active", "position", "rotation", "scale", "keepAcrossLoads",
    "components", "children", "prefab", "set"};
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};

// A tag is kept as a view into the file; anything but a text gets the codec's fault.
void readTag(std::string_view& out, const JsonValue& value) {
  if (value.isText()) {
    out = value.text();
    return;
  }
  std::string ignored;
  FieldCodec<std::string>::fromJson(ignored, value.toJson(), nullptr);
}

// A vector read number by number, with the checks, numbers and faults of its codec, but
// without making the whole array as JSON first; anything else is left to the codec.
void readVector(glm::vec3& out, const JsonValue& value) {
  if (value.isArray() && value.size() == 3) {
    glm::vec3 read{0.0f};
    int i = 0;
    for (const JsonValue& element : value) {
      const Json number = element.toJson();
      if (!number.is_number()) break;
      FieldCodec<float>::fromJson(read[i++], number, nullptr);
    }
    if (i == 3) {
      out = read;
      return;
    }
  }
  FieldCodec<glm::vec3>::fromJson(out, value.toJson(), nullptr);
}

// The properties of an object, read the same way for plain objects and prefab overrides.
struct Property {
  std::string_view key;
  void (*read)(ObjectPlan& object, const JsonValue& value);
};
const std::array<Property, 6> kProperties = {{
    {"tag", [](ObjectPlan& o, const JsonValue& v) { readTag(o.tag, v); }},
    {"active", [](ObjectPlan& o, const JsonValue& v) { FieldCodec<bool>::fromJson(o.active, v.toJson(), nullptr); }},
    {"keepAcrossLoads",
     [](ObjectPlan& o, const JsonValue& v) { FieldCodec<bool>::fromJson(o.keepAcrossLoads, v.toJson(), nullptr); }},
    {"position", [](ObjectPlan& o, const JsonValue& v) { readVector(o.position, v); }},
    {"rotation", [](ObjectPlan& o, const JsonValue& v) { readVector(o.rotationDegrees, v); }},
    {"scale", [](ObjectPlan& o, const JsonValue& v) { readVector(o.scale, v); }},
}};

template <std::size_t N>
bool isOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Why `name` cannot name an object in a path; empty when it can.
std::string nameProblem(std::string_view name) {
  if (name.empty()) return "a name cannot be empty";
  if (name.find('/') != std::string_view::npos) return fmt::format("name \"{}\" cannot hold '/'", name);
  if (name == "." || name == "..") return fmt::format("name \"{}\" is kept for paths", name);
  return {};
}

// "props/barrel" -> "barrel".
std::string_view lastPart(std::string_view prefabName) {
  std::size_t slash = prefabName.rfind('/');
  return slash == std::string_view::npos ? prefabName : prefabName.substr(slash + 1);
}

// A "set" key: "Type.field" on the instance root, or "path/below:Type.field".
struct OverrideKey {
  std::string_view path, type, field;
};
bool parseOverrideKey(std::string_view key, OverrideKey& out) {
  std::size_t dot = key.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == key.size()) return false;
  out.field = key.substr(dot + 1);
  std::string_view rest = key.substr(0, dot);
  std::size_t colon = rest.rfind(':');
  out.path = colon == std::string_view::npos ? std::string_view{} : rest.substr(0, colon);
  out.type = colon == std::string_view::npos ? rest : rest.substr(colon + 1);
  return !out.type.empty();
}

class PlanReader {
 public:
  PlanReader(PrefabLibrary& prefabs, ScenePlan& plan, FaultList& faults)
      : prefabs_(prefabs), plan_(plan), faults_(faults) {}

  void readScene(const JsonFile& file) {
    const JsonValue& root = file.root();
    SourceSpot top{&file, &root};
    if (!root.isObject()) {
      fault(top, {}, fmt::format("a scene is written as {{\"objects\": [...]}}, got {}", typeName(root)));
      return;
    }
    checkKeys(root, top, {}, kSceneKeys);
    const JsonValue* objects = root.find("objects");
    if (objects == nullptr) return;
    if (!objects->isArray()) {
      fault(at(top, objects), {}, fmt::format("\"objects\" must be an array, got {}", typeName(*objects)));
      return;
    }
    for (const JsonValue& object : *objects) readObject(object, at(top, &object), kNoObject, 0, {});
  }

 private:
  // How an object node is being placed: under which name, and whether it is a prefab's root.
  struct Placement {
    const std::string_view* name = nullptr;  // the instance's name wins over the node's own
    std::string_view fallbackName;           // a prefab root without a name takes the prefab's
    bool prefabRoot = false;
  };

  int readObject(const JsonValue& node, const SourceSpot& spot, int parent, int depth, const Placement& placement) {
    std::string guessedPath = pathUnder(parent, "?");
    if (!node.isObject()) {
      fault(spot, {guessedPath}, fmt::format("an object is written as {{...}}, got {}", typeName(node)));
      return kNoObject;
    }
    if (stopped_) return kNoObject;
    if (depth >= kMaxObjectNesting) {
      fault(spot, {guessedPath}, fmt::format("objects are nested deeper than {} levels", kMaxObjectNesting));
      stopped_ = true;
      return kNoObject;
    }
    deepest_ = std::max(deepest_, depth);
    std::string_view name = readName(node, spot, parent, placement);
    if (node.contains("prefab")) return readInstance(node, spot, parent, depth, name);
    if (name.empty()) fault(spot, {guessedPath}, "an object needs a \"name\"");
    if (!roomForOneMore(spot, guessedPath)) return kNoObject;
    int index = addObject(name.empty() ? "?" : name, parent, placement.prefabRoot);
    checkKeys(node, spot, {plan_.objects[index].path}, kObjectKeys);
    if (const JsonValue* set = node.find("set"))
      fault(at(spot, set), {plan_.objects[index].path}, "\"set\" needs \"prefab\"");
    readProperties(node, spot, index);
    readContents(node, spot, index, depth);
    return index;
  }

  // The name the object gets: the instance's, the node's own, or the prefab's; empty if none.
  // A view into one of the plan's files, or "?".
  std::string_view readName(const JsonValue& node, const SourceSpot& spot, int parent, const Placement& placement) {
    if (placement.name) return *placement.name;
    const JsonValue* given = node.find("name");
    if (given == nullptr) return placement.fallbackName;
    if (!given->isText()) {
      fault(at(spot, given), {pathUnder(parent, "?")}, fmt::format("a name is a text, got {}", typeName(*given)));
      return "?";
    }
    std::string_view name = given->text();
    if (std::string problem = nameProblem(name); !problem.empty())
      fault(at(spot, given), {pathUnder(parent, "?")}, problem);
    return name;
  }

  int readInstance(const JsonValue& node, const SourceSpot& spot, int parent, int depth, std::string_view name) {
    const JsonValue& prefabValue = *node.find("prefab");
    SourceSpot prefabSpot = at(spot, &prefabValue);
    std::string shownPath = pathUnder(parent, name.empty() ? "?" : name);
    if (!prefabValue.isText()) {
      fault(prefabSpot, {shownPath}, fmt::format("\"prefab\" is a prefab's name, got {}", typeName(prefabValue)));
      return kNoObject;
    }
    const std::string_view prefabName = prefabValue.text();
    if (name.empty()) shownPath = pathUnder(parent, lastPart(prefabName));
    checkKeys(node, spot, {shownPath}, kObjectKeys);
    if (std::find(chain_.begin(), chain_.end(), prefabName) != chain_.end()) {
      std::string cycle;
      for (std::string_view link : chain_) cycle.append(link).append(" -> ");
      fault(prefabSpot, {shownPath},
            fmt::format("prefab \"{}\" contains itself ({}{})", prefabName, cycle, prefabName));
      return kNoObject;
    }
    const JsonFile* file = nullptr;
    switch (prefabs_.find(prefabName, faults_, file)) {
      case PrefabLibrary::Lookup::Missing:
        fault(prefabSpot, {shownPath}, fmt::format("no prefab named \"{}\"", prefabName));
        return kNoObject;
      case PrefabLibrary::Lookup::Broken: return kNoObject;  // its own fault is already told
      case PrefabLibrary::Lookup::Found: break;
    }
    // "props/barrel" without a name of its own is called "barrel": a name holds no '/'.
    std::string_view ownName = lastPart(prefabName);
    int root = kNoObject;
    if (const PrefabCopy* copy = reusableCopy(prefabName, *file, depth)) {
      root = placeCopy(*copy, parent, name.empty() ? rootName(*file, ownName) : name);
      deepest_ = std::max(deepest_, depth + 1 + copy->depthBelowRoot);
    } else {
      const std::size_t start = plan_.objects.size();
      const int deepestBefore = std::exchange(deepest_, depth + 1);
      chain_.push_back(prefabName);
      instanceStarts_.push_back(start);
      Placement inner{name.empty() ? nullptr : &name, ownName, true};
      root = readObject(file->root(), {file, &file->root()}, parent, depth + 1, inner);
      chain_.pop_back();
      instanceStarts_.pop_back();
      if (root != kNoObject) keepCopy(prefabName, *file, start, deepest_ - (depth + 1));
      deepest_ = std::max(deepestBefore, deepest_);
    }
    if (root == kNoObject) return kNoObject;
    readProperties(node, spot, root);
    if (const JsonValue* set = node.find("set")) readOverrides(*set, at(spot, set), root, prefabName);
    readContents(node, spot, root, depth);
    return root;
  }

  // A prefab's objects as its first placement read them, ready to be copied for the next
  // ones: most of a scene is the same few prefabs placed again and again (legs, wheels,
  // trees), and copying a plan is much cheaper than reading the file's tree again. Indices
  // (parent, children, instanceRoot) count from the copy's root, 0; paths are below the
  // root's ("" for the root, "/Body/Wheel"), as the root's name is the placement's.
  //
  // A copy is kept and used only while the file has no fault at all: then reading the prefab
  // again would find none either and give these very objects. Once a fault is found, every
  // placement is read from its tree, so that each fault is told as it always was, with the
  // object path of the placement it is in. The limits on nesting and size depend on where a
  // placement stands, so a copy that could pass one is not used either.
  struct PrefabCopy {
    std::vector<ObjectPlan> objects;
    int depthBelowRoot = 0;  // how many levels below its root the prefab's objects go
  };

  const PrefabCopy* reusableCopy(std::string_view prefabName, const JsonFile& file, int depth) const {
    if (!faults_.empty() || stopped_) return nullptr;
    auto found = copies_.find(prefabName);
    if (found == copies_.end()) return nullptr;
    const PrefabCopy& copy = found->second;
    if (depth + 1 + copy.depthBelowRoot >= kMaxObjectNesting) return nullptr;
    const std::size_t last = plan_.objects.size() + copy.objects.size() - 1;
    const std::size_t outermost = instanceStarts_.empty() ? plan_.objects.size() : instanceStarts_.front();
    if (last >= kMaxSceneObjects || last - outermost >= kMaxPrefabObjects) return nullptr;
    if (const JsonValue* name = file.root().find("name")) {
      if (!name->isText() || !nameProblem(name->text()).empty()) return nullptr;
    }
    return &copy;
  }

  // The name a placement without one gives the prefab's root: the root's own, or the prefab's.
  static std::string_view rootName(const JsonFile& file, std::string_view prefabName) {
    const JsonValue* name = file.root().find("name");
    return name == nullptr ? prefabName : name->text();
  }

  void keepCopy(std::string_view prefabName, const JsonFile& file, std::size_t start, int depthBelowRoot) {
    // A root that is itself a placement of another prefab takes its name another way: read.
    if (!faults_.empty() || stopped_ || file.root().contains("prefab") || copies_.contains(prefabName)) return;
    PrefabCopy copy;
    copy.depthBelowRoot = depthBelowRoot;
    copy.objects.assign(plan_.objects.begin() + static_cast<std::ptrdiff_t>(start), plan_.objects.end());
    const int offset = static_cast<int>(start);
    const std::size_t rootPathLength = copy.objects.front().path.size();
    // Links out of the prefab's objects (the root's parent) are dropped.
    auto fromRoot = [offset](int& link) { link = link == kNoObject || link < offset ? kNoObject : link - offset; };
    for (ObjectPlan& object : copy.objects) {
      object.path.remove_prefix(rootPathLength);
      fromRoot(object.parent);
      fromRoot(object.firstChild);
      fromRoot(object.lastChild);
      fromRoot(object.nextSibling);
      object.instanceRoot -= offset;
    }
    copies_.emplace(std::string(prefabName), std::move(copy));
  }

  // Appends `copy` under `parent` with its root called `name`; the root's index.
  int placeCopy(const PrefabCopy& copy, int parent, std::string_view name) {
    const int offset = static_cast<int>(plan_.objects.size());
    const std::string_view rootPath = keptPathUnder(parent, name);
    auto fromHere = [offset](int& link) {
      if (link != kNoObject) link += offset;
    };
    for (const ObjectPlan& original : copy.objects) {
      ObjectPlan& object = plan_.objects.emplace_back(original);
      object.path = original.path.empty() ? rootPath : plan_.texts.join(rootPath, original.path);
      object.parent = original.parent == kNoObject ? parent : original.parent + offset;
      fromHere(object.firstChild);
      fromHere(object.lastChild);
      fromHere(object.nextSibling);
      object.instanceRoot += offset;
    }
    plan_.objects[static_cast<std::size_t>(offset)].name = name;
    if (parent != kNoObject) appendChild(parent, offset);
    return offset;
  }

  // False, with the fault told once, when one more object would pass a size limit. Reading
  // stops there: prefabs that place one another can ask for more objects than any machine holds.
  bool roomForOneMore(const SourceSpot& spot, const std::string& guessedPath) {
    if (plan_.objects.size() >= kMaxSceneObjects) {
      fault(spot, {guessedPath}, fmt::format("the scene has more than {} objects", kMaxSceneObjects));
      stopped_ = true;
    } else if (!instanceStarts_.empty() && plan_.objects.size() - instanceStarts_.front() >= kMaxPrefabObjects) {
      fault(spot, {guessedPath},
            fmt::format("prefab \"{}\" expands to more than {} objects", chain_.front(), kMaxPrefabObjects));
      stopped_ = true;
    }
    return !stopped_;
  }

  int addObject(std::string_view name, int parent, bool prefabRoot) {
    int index = static_cast<int>(plan_.objects.size());
    ObjectPlan object;
    object.path = keptPathUnder(parent, name);
    object.name = name;
    object.parent = parent;
    object.instanceRoot = prefabRoot ? index : (parent == kNoObject ? kNoObject : plan_.objects[parent].instanceRoot);
    plan_.objects.push_back(object);
    if (parent != kNoObject) appendChild(parent, index);
    return index;
  }

  void appendChild(int parent, int child) {
    ObjectPlan& holder = plan_.objects[static_cast<std::size_t>(parent)];
    if (holder.lastChild == kNoObject) {
      holder.firstChild = child;
    } else {
      plan_.objects[static_cast<std::size_t>(holder.lastChild)].nextSibling = child;
    }
    holder.lastChild = child;
  }

  // The path of `name` under `parent`, kept with the plan.
  std::string_view keptPathUnder(int parent, std::string_view name) {
    std::string_view base = parent == kNoObject ? std::string_view{} : plan_.objects[parent].path;
    return plan_.texts.join(base, "/", name);
  }

  // The same for a message.
  std::string pathUnder(int parent, std::string_view name) const {
    std::string_view base = parent == kNoObject ? std::string_view{} : plan_.objects[parent].path;
    std::string path;
    path.reserve(base.size() + 1 + name.size());
    path.append(base).append(1, '/').append(name);
    return path;
  }

  void readProperties(const JsonValue& node, const SourceSpot& spot, int index) {
    for (const Property& property : kProperties) {
      const JsonValue* given = node.find(property.key);
      if (given == nullptr) continue;
      try {
        property.read(plan_.objects[index], *given);
      } catch (const ContentFault& problem) {
        fault(at(spot, given), {plan_.objects[index].path, {}, property.key}, problem.what());
      }
    }
  }

  // Components and children: an object's own, or the ones an instance adds to its prefab.
  void readContents(const JsonValue& node, const SourceSpot& spot, int index, int depth) {
    if (const JsonValue* list = node.find("components")) {
      if (!list->isArray()) {
        fault(at(spot, list), {plan_.objects[index].path},
              fmt::format("\"components\" must be an array, got {}", typeName(*list)));
      } else {
        if (list->size() > 0) {
          std::vector<ComponentPlan>& components = plan_.objects[index].editComponents();
          components.reserve(components.size() + list->size());
        }
        for (const JsonValue& component : *list) readComponent(component, at(spot, &component), index);
      }
    }
    if (const JsonValue* list = node.find("children")) {
      if (!list->isArray()) {
        fault(at(spot, list), {plan_.objects[index].path},
              fmt::format("\"children\" must be an array, got {}", typeName(*list)));
      } else {
        for (const JsonValue& child : *list) readObject(child, at(spot, &child), index, depth + 1, {});
      }
    }
  }

  void readComponent(const JsonValue& node, const SourceSpot& spot, int index) {
    const std::string_view path = plan_.objects[index].path;
    const JsonValue* typeValue = node.find("type");
    if (typeValue == nullptr || !typeValue->isText()) {
      fault(spot, {path},
            fmt::format("a component is written as {{\"type\": \"Name\", \"fields\": {{...}}}}, got {}",
                        node.isObject() ? "no \"type\" text" : typeName(node)));
      return;
    }
    const std::string_view typeText = typeValue->text();
    const TypeDescription* type = TypeRegistry::global().find(typeText);
    if (type == nullptr) {
      fault(at(spot, typeValue), {path}, fmt::format("unknown component type \"{}\"", typeText));
      return;
    }
    FaultPlace place{path, type->name};
    checkKeys(node, spot, place, kComponentKeys);
    ComponentPlan component{type};
    if (const JsonValue* enabled = node.find("enabled")) {
      try {
        FieldCodec<bool>::fromJson(component.enabled, enabled->toJson(), nullptr);
      } catch (const ContentFault& problem) {
        fault(at(spot, enabled), {path, type->name, "enabled"}, problem.what());
      }
    }
    if (const JsonValue* fields = node.find("fields")) {
      if (!fields->isObject()) {
        fault(at(spot, fields), place, fmt::format("\"fields\" must be an object, got {}", typeName(*fields)));
      } else {
        component.fields.reserve(fields->size());
        for (const JsonValue* value : inKeyOrder(*fields)) setField(component, value->key(), at(spot, value), path);
      }
    }
    plan_.objects[index].editComponents().push_back(std::move(component));
  }

  // Records a value for `name`; a later value for the same field (an override) replaces it.
  void setField(ComponentPlan& component, std::string_view name, const SourceSpot& spot, std::string_view path) {
    const FieldDescription* field = component.type->field(name);
    if (field == nullptr) {
      fault(spot, {path, component.type->name, name}, "no such field");
      return;
    }
    auto same = std::find_if(component.fields.begin(), component.fields.end(),
                             [field](const FieldPlan& f) { return f.field == field; });
    FieldPlan plan{field, spot};
    if (same != component.fields.end()) {
      *same = std::move(plan);
    } else {
      component.fields.push_back(std::move(plan));
    }
  }

  void readOverrides(const JsonValue& set, const SourceSpot& spot, int root, std::string_view prefabName) {
    const std::string_view rootPath = plan_.objects[root].path;
    if (!set.isObject()) {
      fault(spot, {rootPath}, fmt::format("\"set\" must be an object of \"Type.field\": value, got {}", typeName(set)));
      return;
    }
    for (const JsonValue* value : inKeyOrder(set)) {
      const std::string_view key = value->key();
      SourceSpot entry = at(spot, value);
      OverrideKey parsed;
      if (!parseOverrideKey(key, parsed)) {
        fault(entry, {rootPath}, fmt::format("\"set\" key \"{}\" is not \"Type.field\" or \"path:Type.field\"", key));
        continue;
      }
      int target = findBelow(root, parsed.path);
      if (target == kNoObject) {
        fault(entry, {rootPath},
              fmt::format("\"set\" key \"{}\": prefab \"{}\" has no object \"{}\"", key, prefabName, parsed.path));
        continue;
      }
      const std::string_view targetPath = plan_.objects[target].path;
      const auto& components = plan_.objects[target].components();
      auto component = std::find_if(components.begin(), components.end(),
                                    [&](const ComponentPlan& c) { return c.type->name == parsed.type; });
      if (component == components.end()) {
        fault(entry, {targetPath, parsed.type},
              fmt::format("\"set\" key \"{}\": no such component on this object", key));
        continue;
      }
      const auto which = component - components.begin();
      setField(plan_.objects[target].editComponents()[static_cast<std::size_t>(which)], parsed.field, entry,
               targetPath);
    }
  }

  // The object at `path` ("Body/Wheel") below `root`, by names; the first of equal names.
  int findBelow(int root, std::string_view path) const {
    int current = root;
    while (!path.empty() && current != kNoObject) {
      std::size_t slash = path.find('/');
      std::string_view part = path.substr(0, slash);
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (part.empty() || part == ".") continue;
      int child = plan_.objects[current].firstChild;
      while (child != kNoObject && plan_.objects[child].name != part) child = plan_.objects[child].nextSibling;
      current = child;
    }
    return current;
  }

  template <std::size_t N>
  void checkKeys(const JsonValue& node, const SourceSpot& spot, const FaultPlace& place,
                 const std::array<std::string_view, N>& allowed) {
    auto unknown = [&](const JsonValue& member) { return !isOneOf(member.key(), allowed); };
    if (std::none_of(node.begin(), node.end(), unknown)) return;
    for (const JsonValue* member : inKeyOrder(node)) {
      if (unknown(*member)) fault(at(spot, member), place, fmt::format("unknown key \"{}\"", member->key()));
    }
  }

  // The members of an object by key, the order in which its faults are told and its
  // fields written, as they always were.
  static std::vector<const JsonValue*> inKeyOrder(const JsonValue& object) {
    std::vector<const JsonValue*> members;
    members.reserve(object.size());
    for (const JsonValue& member : object) members.push_back(&member);
    std::sort(members.begin(), members.end(),
              [](const JsonValue* a, const JsonValue* b) { return a->key() < b->key(); });
    return members;
  }

  static std::string typeName(const JsonValue& value) { return jsonTypeName(value.toJson()); }

  static SourceSpot at(const SourceSpot& spot, const JsonValue* value) { return {spot.file, value}; }
  void fault(const SourceSpot& spot, const FaultPlace& place, std::string_view reason) {
    faults_.add(spot, place, reason);
  }

  PrefabLibrary& prefabs_;
  ScenePlan& plan_;
  FaultList& faults_;
  std::vector<std::string_view> chain_;                    // prefabs being placed, outermost first
  std::vector<std::size_t> instanceStarts_;                // where the objects of each of them begin
  bool stopped_ = false;                                   // a size limit was passed: the file is refused, reading ends
  int deepest_ = 0;                                        // the deepest level an object has been read at
  std::map<std::string, PrefabCopy, std::less<>> copies_;  // by prefab name; see PrefabCopy
};

}  // namespace

void readScenePlan(const JsonFile& sceneFile, PrefabLibrary& prefabs, ScenePlan& plan, FaultList& faults) {
  PlanReader(prefabs, plan, faults).readScene(sceneFile);
}

}  // namespace engine
