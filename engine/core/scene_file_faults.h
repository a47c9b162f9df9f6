#pragma once
// Faults found in scene and prefab files, worded for the person who edits them: the file,
// the object path, the component, the field, the reason, and the line where it stands
// ("content/scenes/GamePlay.json: object /HUD/carScore, component Text, field "txt": no
// such field (line 14)").

#include "engine/core/scene_file_json.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a value was written: a file and the value inside it.
struct SourceSpot {
  const JsonFile* file = nullptr;
  const JsonValue* value = nullptr;
};

/// The parts of a message that say where a fault is; empty parts are left out.
struct FaultPlace {
  std::string_view objectPath;
  std::string_view component;
  std::string_view field;
};

class FaultList {
 public:
  /// Adds a fault at `spot`; the line is looked up from the file's text.
  void add(const SourceSpot& spot, const FaultPlace& place, std::string_view reason);
  /// Adds a message that is already complete (a syntax error names its own line).
  void addMessage(std::string message);

  bool empty() const { return messages_.empty(); }
  /// Every message, the overflow note last when there were too many to keep.
  std::vector<std::string> messages() const;
  /// The messages one a line.
  std::string joined() const;

 private:
  std::vector<std::string> messages_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
