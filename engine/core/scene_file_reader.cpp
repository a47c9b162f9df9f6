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

// The properties of an object, read the same way for plain objects and prefab overrides.
struct Property {
  std::string_view key;
  void (*read)(ObjectPlan& object, const Json& value);
};
const std::array<Property, 6> kProperties = {{
    {"tag", [](ObjectPlan& o, const Json& v) { FieldCodec<std::string>::fromJson(o.tag, v, nullptr); }},
    {"active", [](ObjectPlan& o, const Json& v) { FieldCodec<bool>::fromJson(o.active, v, nullptr); }},
    {"keepAcrossLoads",
     [](ObjectPlan& o, const Json& v) { FieldCodec<bool>::fromJson(o.keepAcrossLoads, v, nullptr); }},
    {"position", [](ObjectPlan& o, const Json& v) { FieldCodec<glm::vec3>::fromJson(o.position, v, nullptr); }},
    {"rotation", [](ObjectPlan& o, const Json& v) { FieldCodec<glm::vec3>::fromJson(o.rotationDegrees, v, nullptr); }},
    {"scale", [](ObjectPlan& o, const Json& v) { FieldCodec<glm::vec3>::fromJson(o.scale, v, nullptr); }},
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
    SourceSpot top{&file, ""};
    if (!file.root.is_object()) {
      fault(top, {}, fmt::format("a scene is written as {{\"objects\": [...]}}, got {}", jsonTypeName(file.root)));
      return;
    }
    checkKeys(file.root, top, {}, kSceneKeys);
    auto objects = file.root.find("objects");
    if (objects == file.root.end()) return;
    SourceSpot list{&file, "/objects"};
    if (!objects->is_array()) {
      fault(list, {}, fmt::format("\"objects\" must be an array, got {}", jsonTypeName(*objects)));
      return;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
      readObject((*objects)[i], {&file, pointerTo(list.pointer, i)}, kNoObject, 0, {});
    }
  }

 private:
  // How an object node is being placed: under which name, and whether it is a prefab's root.
  struct Placement {
    const std::string* name = nullptr;  // the instance's name wins over the node's own
    std::string_view fallbackName;      // a prefab root without a name takes the prefab's
    bool prefabRoot = false;
  };

  int readObject(const Json& node, const SourceSpot& spot, int parent, int depth, const Placement& placement) {
    std::string guessedPath = pathUnder(parent, "?");
    if (!node.is_object()) {
      fault(spot, {guessedPath}, fmt::format("an object is written as {{...}}, got {}", jsonTypeName(node)));
      return kNoObject;
    }
    if (stopped_) return kNoObject;
    if (depth >= kMaxObjectNesting) {
      fault(spot, {guessedPath}, fmt::format("objects are nested deeper than {} levels", kMaxObjectNesting));
      stopped_ = true;
      return kNoObject;
    }
    deepest_ = std::max(deepest_, depth);
    std::string name = readName(node, spot, parent, placement);
    if (node.contains("prefab")) return readInstance(node, spot, parent, depth, name);
    if (name.empty()) fault(spot, {guessedPath}, "an object needs a \"name\"");
    if (!roomForOneMore(spot, guessedPath)) return kNoObject;
    int index = addObject(name.empty() ? std::string("?") : std::move(name), parent, placement.prefabRoot);
    checkKeys(node, spot, {plan_.objects[index].path}, kObjectKeys);
    if (node.contains("set")) fault(at(spot, "set"), {plan_.objects[index].path}, "\"set\" needs \"prefab\"");
    readProperties(node, spot, index);
    readContents(node, spot, index, depth);
    return index;
  }

  // The name the object gets: the instance's, the node's own, or the prefab's; empty if none.
  std::string readName(const Json& node, const SourceSpot& spot, int parent, const Placement& placement) {
    if (placement.name) return *placement.name;
    auto it = node.find("name");
    if (it == node.end()) return std::string(placement.fallbackName);
    std::string name = "?";
    if (!it->is_string()) {
      fault(at(spot, "name"), {pathUnder(parent, "?")}, fmt::format("a name is a text, got {}", jsonTypeName(*it)));
      return name;
    }
    name = it->get<std::string>();
    if (std::string problem = nameProblem(name); !problem.empty())
      fault(at(spot, "name"), {pathUnder(parent, "?")}, problem);
    return name;
  }

  int readInstance(const Json& node, const SourceSpot& spot, int parent, int depth, const std::string& name) {
    const Json& prefabValue = node["prefab"];
    SourceSpot prefabSpot = at(spot, "prefab");
    std::string shownPath = pathUnder(parent, name.empty() ? "?" : name);
    if (!prefabValue.is_string()) {
      fault(prefabSpot, {shownPath}, fmt::format("\"prefab\" is a prefab's name, got {}", jsonTypeName(prefabValue)));
      return kNoObject;
    }
    auto prefabName = prefabValue.get<std::string>();
    if (name.empty()) shownPath = pathUnder(parent, lastPart(prefabName));
    checkKeys(node, spot, {shownPath}, kObjectKeys);
    if (std::find(chain_.begin(), chain_.end(), prefabName) != chain_.end()) {
      std::string cycle;
      for (const std::string& link : chain_) cycle += link + " -> ";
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
      root = readObject(file->root, {file, ""}, parent, depth + 1, inner);
      chain_.pop_back();
      instanceStarts_.pop_back();
      if (root != kNoObject) keepCopy(prefabName, *file, start, deepest_ - (depth + 1));
      deepest_ = std::max(deepestBefore, deepest_);
    }
    if (root == kNoObject) return kNoObject;
    readProperties(node, spot, root);
    if (auto set = node.find("set"); set != node.end()) readOverrides(*set, at(spot, "set"), root, prefabName);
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
    if (auto name = file.root.find("name"); name != file.root.end()) {
      if (!name->is_string() || !nameProblem(name->get_ref<const std::string&>()).empty()) return nullptr;
    }
    return &copy;
  }

  // The name a placement without one gives the prefab's root: the root's own, or the prefab's.
  static std::string rootName(const JsonFile& file, std::string_view prefabName) {
    auto name = file.root.find("name");
    return name == file.root.end() ? std::string(prefabName) : name->get<std::string>();
  }

  void keepCopy(std::string_view prefabName, const JsonFile& file, std::size_t start, int depthBelowRoot) {
    // A root that is itself a placement of another prefab takes its name another way: read.
    if (!faults_.empty() || stopped_ || file.root.contains("prefab") || copies_.contains(prefabName)) return;
    PrefabCopy copy;
    copy.depthBelowRoot = depthBelowRoot;
    copy.objects.assign(plan_.objects.begin() + static_cast<std::ptrdiff_t>(start), plan_.objects.end());
    const int offset = static_cast<int>(start);
    const std::size_t rootPathLength = copy.objects.front().path.size();
    for (ObjectPlan& object : copy.objects) {
      object.path.erase(0, rootPathLength);
      object.parent = object.parent == kNoObject || object.parent < offset ? kNoObject : object.parent - offset;
      object.instanceRoot -= offset;
      for (int& child : object.children) child -= offset;
    }
    copies_.emplace(std::string(prefabName), std::move(copy));
  }

  // Appends `copy` under `parent` with its root called `name`; the root's index.
  int placeCopy(const PrefabCopy& copy, int parent, const std::string& name) {
    const int offset = static_cast<int>(plan_.objects.size());
    const std::string rootPath = pathUnder(parent, name);
    for (const ObjectPlan& original : copy.objects) {
      ObjectPlan& object = plan_.objects.emplace_back(original);
      object.path.insert(0, rootPath);
      object.parent = object.parent == kNoObject ? parent : object.parent + offset;
      object.instanceRoot += offset;
      for (int& child : object.children) child += offset;
    }
    plan_.objects[static_cast<std::size_t>(offset)].name = name;
    if (parent != kNoObject) plan_.objects[static_cast<std::size_t>(parent)].children.push_back(offset);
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

  int addObject(std::string name, int parent, bool prefabRoot) {
    int index = static_cast<int>(plan_.objects.size());
    ObjectPlan object;
    object.path = pathUnder(parent, name);
    object.name = std::move(name);
    object.parent = parent;
    object.instanceRoot = prefabRoot ? index : (parent == kNoObject ? kNoObject : plan_.objects[parent].instanceRoot);
    plan_.objects.push_back(std::move(object));
    if (parent != kNoObject) plan_.objects[parent].children.push_back(index);
    return index;
  }

  std::string pathUnder(int parent, std::string_view name) const {
    return fmt::format("{}/{}", parent == kNoObject ? std::string_view{} : plan_.objects[parent].path, name);
  }

  void readProperties(const Json& node, const SourceSpot& spot, int index) {
    for (const Property& property : kProperties) {
      auto it = node.find(property.key);
      if (it == node.end()) continue;
      try {
        property.read(plan_.objects[index], *it);
      } catch (const ContentFault& problem) {
        fault(at(spot, property.key), {plan_.objects[index].path, {}, property.key}, problem.what());
      }
    }
  }

  // Components and children: an object's own, or the ones an instance adds to its prefab.
  void readContents(const Json& node, const SourceSpot& spot, int index, int depth) {
    if (auto list = node.find("components"); list != node.end()) {
      SourceSpot listSpot = at(spot, "components");
      if (!list->is_array()) {
        fault(listSpot, {plan_.objects[index].path},
              fmt::format("\"components\" must be an array, got {}", jsonTypeName(*list)));
      } else {
        for (std::size_t i = 0; i < list->size(); ++i) readComponent((*list)[i], at(listSpot, i), index);
      }
    }
    if (auto list = node.find("children"); list != node.end()) {
      SourceSpot listSpot = at(spot, "children");
      if (!list->is_array()) {
        fault(listSpot, {plan_.objects[index].path},
              fmt::format("\"children\" must be an array, got {}", jsonTypeName(*list)));
      } else {
        for (std::size_t i = 0; i < list->size(); ++i) readObject((*list)[i], at(listSpot, i), index, depth + 1, {});
      }
    }
  }

  void readComponent(const Json& node, const SourceSpot& spot, int index) {
    const std::string& path = plan_.objects[index].path;
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
      fault(spot, {path},
            fmt::format("a component is written as {{\"type\": \"Name\", \"fields\": {{...}}}}, got {}",
                        node.is_object() ? "no \"type\" text" : jsonTypeName(node)));
      return;
    }
    auto typeName = node["type"].get<std::string>();
    const TypeDescription* type = TypeRegistry::global().find(typeName);
    if (type == nullptr) {
      fault(at(spot, "type"), {path}, fmt::format("unknown component type \"{}\"", typeName));
      return;
    }
    FaultPlace place{path, type->name};
    checkKeys(node, spot, place, kComponentKeys);
    ComponentPlan component{type};
    if (auto enabled = node.find("enabled"); enabled != node.end()) {
      try {
        FieldCodec<bool>::fromJson(component.enabled, *enabled, nullptr);
      } catch (const ContentFault& problem) {
        fault(at(spot, "enabled"), {path, type->name, "enabled"}, problem.what());
      }
    }
    if (auto fields = node.find("fields"); fields != node.end()) {
      SourceSpot fieldsSpot = at(spot, "fields");
      if (!fields->is_object()) {
        fault(fieldsSpot, place, fmt::format("\"fields\" must be an object, got {}", jsonTypeName(*fields)));
      } else {
        for (const auto& [name, value] : fields->items()) setField(component, name, value, at(fieldsSpot, name), path);
      }
    }
    plan_.objects[index].components.push_back(std::move(component));
  }

  // Records a value for `name`; a later value for the same field (an override) replaces it.
  void setField(ComponentPlan& component, std::string_view name, const Json& value, const SourceSpot& spot,
                std::string_view path) {
    const FieldDescription* field = component.type->field(name);
    if (field == nullptr) {
      fault(spot, {path, component.type->name, name}, "no such field");
      return;
    }
    auto same = std::find_if(component.fields.begin(), component.fields.end(),
                             [field](const FieldPlan& f) { return f.field == field; });
    FieldPlan plan{field, &value, spot};
    if (same != component.fields.end()) {
      *same = std::move(plan);
    } else {
      component.fields.push_back(std::move(plan));
    }
  }

  void readOverrides(const Json& set, const SourceSpot& spot, int root, std::string_view prefabName) {
    const std::string& rootPath = plan_.objects[root].path;
    if (!set.is_object()) {
      fault(spot, {rootPath},
            fmt::format("\"set\" must be an object of \"Type.field\": value, got {}", jsonTypeName(set)));
      return;
    }
    for (const auto& [key, value] : set.items()) {
      SourceSpot entry = at(spot, key);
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
      const std::string& targetPath = plan_.objects[target].path;
      auto& components = plan_.objects[target].components;
      auto component = std::find_if(components.begin(), components.end(),
                                    [&](const ComponentPlan& c) { return c.type->name == parsed.type; });
      if (component == components.end()) {
        fault(entry, {targetPath, parsed.type},
              fmt::format("\"set\" key \"{}\": no such component on this object", key));
        continue;
      }
      setField(*component, parsed.field, value, entry, targetPath);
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
      const auto& children = plan_.objects[current].children;
      auto next = std::find_if(children.begin(), children.end(), [&](int c) { return plan_.objects[c].name == part; });
      current = next == children.end() ? kNoObject : *next;
    }
    return current;
  }

  template <std::size_t N>
  void checkKeys(const Json& node, const SourceSpot& spot, const FaultPlace& place,
                 const std::array<std::string_view, N>& allowed) {
    for (const auto& [key, value] : node.items()) {
      if (!isOneOf(key, allowed)) fault(at(spot, key), place, fmt::format("unknown key \"{}\"", key));
    }
  }

  static SourceSpot at(const SourceSpot& spot, std::string_view key) {
    return {spot.file, pointerTo(spot.pointer, key)};
  }
  static SourceSpot at(const SourceSpot& spot, std::size_t index) {
    return {spot.file, pointerTo(spot.pointer, index)};
  }
  void fault(const SourceSpot& spot, const FaultPlace& place, std::string_view reason) {
    faults_.add(spot, place, reason);
  }

  PrefabLibrary& prefabs_;
  ScenePlan& plan_;
  FaultList& faults_;
  std::vector<std::string> chain_;                         // prefabs being placed, outermost first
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
