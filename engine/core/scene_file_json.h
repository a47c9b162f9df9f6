#pragma once
// Reading the JSON of scene and prefab files. The parsed tree carries no positions, so a
// fault found after parsing names its value by JSON pointer, and the line is looked up from
// the file's text only when a message is written: good files pay nothing for it.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One scene or prefab file: the name its messages use, its text and its parsed tree.
struct JsonFile {
  std::string label;  ///< "content/scenes/GamePlay.json"
  std::string text;
  nlohmann::json root;
};

/// Reads and parses `path`; null with `error` set ("<label>: ... (line 3, column 5)") when
/// the file cannot be read or is not valid JSON. Comments (// and /* */) are allowed.
std::unique_ptr<JsonFile> readJsonFile(const std::filesystem::path& path, std::string label, std::string& error);

/// Parses `text` as `readJsonFile` does.
std::unique_ptr<JsonFile> parseJsonText(std::string text, std::string label, std::string& error);

/// The 1-based line where the value at `pointer` (its key, for a member of an object)
/// stands in `text`; 0 when there is no such value.
int lineOfPointer(const std::string& text, std::string_view pointer);

/// Appends one reference token to a JSON pointer, escaping '~' and '/'.
void appendPointerToken(std::string& pointer, std::string_view token);
std::string pointerTo(std::string_view base, std::string_view token);
std::string pointerTo(std::string_view base, std::size_t index);

}  // namespace engine
