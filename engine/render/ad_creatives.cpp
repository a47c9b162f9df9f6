/*
 * Turns the creatives file into lists of UI items that are ready to draw. readAdCreatives parses
 * the file, readSet walks the formats and readItem builds each box or text. A fault in an item
 * carries its path, such as banner[2].rect, up to readAdCreatives, which logs it and returns an
 * empty set. One bad item therefore discards the whole file's contents, not just its own list.
 */
#include "engine/render/ad_creatives.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/scene_file_json.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine::render {
namespace {

constexpr std::array<std::string_view, 3> kFormats = {"banner", "mediumRectangle", "fullScreen"};
constexpr std::array<std::string_view, 6> kItemFields = {"rect", "color",    "cornerRadius",
                                                         "text", "fontSize", "alignment"};

// Reads `field` of `item` into `out` when it is there; a fault names the field.
template <typename T>
void readField(const Json& item, std::string_view field, T& out, const std::string& where) {
  // An absent field leaves out at the caller's default, so only rect, tested in readItem, is
  // mandatory.
  auto found = item.find(field);
  if (found == item.end()) return;
  try {
    FieldCodec<T>::fromJson(out, *found, nullptr);
  } catch (const ContentFault& fault) {
    throwFault("{}.{}: {}", where, field, fault.what());
  }
}

UiItem readItem(const Json& in, const std::string& where) {
  if (!in.is_object()) throwFault("{}: expected an object, got {}", where, jsonTypeName(in));
  for (const auto& [key, value] : in.items()) {
    // Rejecting unknown keys makes a misspelt field an error instead of a silently kept default.
    if (std::find(kItemFields.begin(), kItemFields.end(), key) == kItemFields.end()) {
      throwFault("{}.{}: unknown field", where, key);
    }
  }
  if (!in.contains("rect")) throwFault("{}.rect: missing", where);
  UiItem item;
  glm::vec4 rect{0.0f};
  readField(in, "rect", rect, where);
  // The four numbers are two corners, not a corner and a size: [10, 20, 110, 50] is 100 wide and
  // 30 high.
  item.min = {rect.x, rect.y};
  item.max = {rect.z, rect.w};
  glm::vec4 colour{1.0f};
  readField(in, "color", colour, where);
  // The presence of text alone picks the kind. Fields of the other kind pass the name check but
  // are not read, such as fontSize on a box.
  if (in.contains("text")) {
    item.kind = UiItem::Kind::Text;
    item.text.colour = colour;
    readField(in, "text", item.text.text, where);
    readField(in, "fontSize", item.text.fontSize, where);
    readField(in, "alignment", item.text.alignment, where);
  } else {
    item.box.colour = colour;
    readField(in, "cornerRadius", item.box.cornerRadius, where);
  }
  return item;
}

std::vector<UiItem>& listOf(AdCreativeSet& set, std::string_view format) {
  if (format == "banner") return set.banner;
  if (format == "mediumRectangle") return set.mediumRectangle;
  // readSet has checked the name against kFormats, so what is left is fullScreen; a new format
  // needs a branch here or its items land in this list.
  return set.fullScreen;
}

AdCreativeSet readSet(const Json& root) {
  if (!root.is_object()) throwFault("expected an object of ad formats, got {}", jsonTypeName(root));
  AdCreativeSet set;
  for (const auto& [key, value] : root.items()) {
    if (key == "interstitialFooter") {
      if (!value.is_string()) throwFault("interstitialFooter: expected a text, got {}", jsonTypeName(value));
      set.interstitialFooter = value.get<std::string>();
      continue;
    }
    if (std::find(kFormats.begin(), kFormats.end(), key) == kFormats.end()) throwFault("{}: unknown ad format", key);
    if (!value.is_array()) throwFault("{}: expected an array of items, got {}", key, jsonTypeName(value));
    std::vector<UiItem>& items = listOf(set, key);
    for (std::size_t i = 0; i < value.size(); ++i) items.push_back(readItem(value[i], fmt::format("{}[{}]", key, i)));
  }
  return set;
}

}  // namespace

AdCreativeSet readAdCreatives(const std::filesystem::path& file) {
  const std::string label = file.string();
  std::error_code missing;
  // With an error code, exists reports a failed lookup as false instead of throwing.
  if (!std::filesystem::exists(file, missing)) {
    logError("{}: missing; the test ads show no creative", label);
    return {};
  }
  std::string error;
  std::unique_ptr<JsonFile> parsed = readJsonFile(file, label, error);
  if (!parsed) {
    logError("{}; the test ads show no creative", error);
    return {};
  }
  try {
    return readSet(parsed->root().toJson());
  } catch (const ContentFault& fault) {
    logError("{}: {}; the test ads show no creative", label, fault.what());
    return {};
  }
}

AdCreatives::AdCreatives(Runtime& runtime) : creatives_(readAdCreatives(runtime.options().contentDir / kFile)) {}

}  // namespace engine::render
