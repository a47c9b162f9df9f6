/*
 * Collects worded fault messages up to a fixed cap and counts those beyond it, so a badly broken
 * file still gives a list of readable length.
 */
#include "engine/core/scene_file_faults.h"

#include "engine/core/printable_text.h"

#include <fmt/format.h>

namespace engine {
namespace {
// A file with a systematic mistake repeats it on every object; the first ones tell the story.
constexpr std::size_t kMaxMessages = 50;
}  // namespace

void FaultList::add(const SourceSpot& spot, const FaultPlace& place, std::string_view reason) {
  // dropped_ grows only once the list is full, so empty() can look at messages_ alone.
  if (messages_.size() >= kMaxMessages) {
    ++dropped_;
    return;
  }
  std::string text = spot.file ? spot.file->label : std::string("scene");
  text += ": ";
  if (!place.objectPath.empty()) text += fmt::format("object {}, ", place.objectPath);
  if (!place.component.empty()) text += fmt::format("component {}, ", place.component);
  if (!place.field.empty()) text += fmt::format("field \"{}\", ", place.field);
  // With a component but no field, the text ends in "component Text, " and that last comma becomes
  // a colon. With no parts at all, the ": " after the label stays.
  if (text.ends_with(", ")) {
    text.resize(text.size() - 2);
    text += ": ";
  }
  text += reason;
  // 0 stands for no known place; lineAt itself counts from 1.
  int line = spot.file && spot.value ? lineAt(spot.file->text, spot.value->offset()) : 0;
  if (line > 0) text += fmt::format(" (line {})", line);
  messages_.push_back(printableText(text));
}

void FaultList::addMessage(std::string message) {
  if (messages_.size() >= kMaxMessages) {
    ++dropped_;
    return;
  }
  messages_.push_back(printableText(message));
}

std::vector<std::string> FaultList::messages() const {
  std::vector<std::string> all = messages_;
  // 53 faults give 50 messages and "... and 3 more faults".
  if (dropped_ > 0) all.push_back(fmt::format("... and {} more faults", dropped_));
  return all;
}

std::string FaultList::joined() const {
  std::string text;
  for (const std::string& message : messages()) {
    if (!text.empty()) text += '\n';
    text += message;
  }
  return text;
}

}  // namespace engine
