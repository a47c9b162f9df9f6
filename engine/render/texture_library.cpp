/*
 * Serves surface textures by name, making each at its first request. Names the generator does not
 * know are put in a set that is checked before anything is made, and from then on they share the
 * white pixel with empty names.
 */
#include "engine/render/texture_library.h"

#include "engine/core/log.h"
#include "engine/render/procedural_textures.h"

#include <fmt/ranges.h>

namespace engine::render {

TextureLibrary::TextureLibrary() {
  PixelImage white;
  white.width = white.height = 1;
  white.rgba = {255, 255, 255, 255};
  white_ = std::make_unique<GpuTexture>(white, TextureUse::Surface);
}

const GpuTexture& TextureLibrary::get(std::string_view name) {
  if (name.empty() || unknown_.contains(name)) return *white_;
  if (auto found = made_.find(name); found != made_.end()) return *found->second;
  std::optional<PixelImage> image = makeProceduralTexture(name);
  if (!image) {
    logWarning("texture \"{}\" is unknown; drawing plain colour. Textures: {}", name,
               fmt::join(proceduralTextureNames(), ", "));
    unknown_.emplace(name);
    return *white_;
  }
  // Entries are not replaced or removed, so a returned reference lasts as long as the library.
  auto& slot = made_[std::string(name)];
  slot = std::make_unique<GpuTexture>(*image, TextureUse::Surface);
  return *slot;
}

}  // namespace engine::render
