#pragma once
// Reading the JSON of scene and prefab files into a flat document (json_document.h). Each
// value keeps where it stands in the text, so a fault found after reading names its line,
// counted only when a message is written: good files pay nothing for it.

#include "engine/core/json_document.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One scene or prefab file: the name its messages use, its text and its values.
struct JsonFile {
  std::string label;  ///< "content/scenes/GamePlay.json"
  std::string text;
  JsonDocument document;  ///< views into `text`, so a file stays where it was read
  const JsonValue& root() const { return *document.root(); }
};

/// Reads and parses `path`; null with `error` set ("<label>: ... (line 3, column 5)") when
/// the file cannot be read or is not valid JSON. Comments (// and /* */) are allowed.
std::unique_ptr<JsonFile> readJsonFile(const std::filesystem::path& path, std::string label, std::string& error);

/// Parses `text` as `readJsonFile` does.
std::unique_ptr<JsonFile> parseJsonText(std::string text, std::string label, std::string& error);

/// The 1-based line of `offset` in `text`.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace engine
