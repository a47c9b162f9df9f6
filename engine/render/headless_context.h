#pragma once
// An OpenGL ES 3.0 context with no window and no display: EGL on Mesa's surfaceless
// platform (the llvmpipe software rasteriser when there is no GPU). Frames are drawn into an
// OffscreenFramebuffer and read back.

#include <memory>
#include <string>

namespace engine::render {

class HeadlessContext {
 public:
  /// Creates the context and makes it current; null with `error` filled when this machine
  /// cannot give one (no EGL, no Mesa driver).
  static std::unique_ptr<HeadlessContext> create(std::string& error);
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  /// "llvmpipe (LLVM 15.0.6, 256 bits)": what draws the frames.
  std::string rendererName() const;

 private:
  HeadlessContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::render
