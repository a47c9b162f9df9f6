#include "engine/core/shared_library.h"

#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> fileNames) {
  for (const char* fileName : fileNames) {
    // Symbols are resolved as they are called: a library asked for a few functions need not
    // have all of its own dependencies' symbols looked up now.
    handle_ = dlopen(fileName, RTLD_LAZY | RTLD_LOCAL);
    if (handle_ != nullptr) {
      error_.clear();
      return;
    }
    if (error_.empty()) error_ = dlerror();  // the first name is the one people look for
  }
  if (error_.empty()) error_ = "no library file named";
}

void* SharedLibrary::address(const char* name) {
  if (handle_ == nullptr) return nullptr;
  void* found = dlsym(handle_, name);
  if (found == nullptr && error_.empty()) error_ = std::string("no function ") + name;
  return found;
}

void stopCalledUnusableLibrary(const std::string& why) {
  std::fprintf(stderr, "dinorampage: %s, yet it was called\n", why.c_str());
  std::abort();
}

}  // namespace engine
