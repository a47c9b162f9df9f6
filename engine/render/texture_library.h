#pragma once
// The procedural surface textures on the GPU, made the first time a material names them.

#include "engine/render/gpu_texture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine::render {

class TextureLibrary {
 public:
  TextureLibrary();

  /// The texture called `name`; plain white for an empty name, and for an unknown one (logged
  /// once per name).
  const GpuTexture& get(std::string_view name);
  const GpuTexture& white() const { return *white_; }

 private:
  std::unique_ptr<GpuTexture> white_;
  std::map<std::string, std::unique_ptr<GpuTexture>, std::less<>> made_;
  std::set<std::string, std::less<>> unknown_;
};

}  // namespace engine::render
