// The GL driver (Mesa's software rasteriser and the LLVM it compiles shaders with) keeps a
// few allocations until the process ends. They are not the game's, so the leak checker of
// sanitizer builds is told to skip them; everything of ours is still checked.

extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
  return "leak:libLLVM\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libEGL_mesa\n"
         "leak:libglapi\n";
}
