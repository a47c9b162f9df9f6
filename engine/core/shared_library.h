#pragma once
// A shared library opened when it is first needed rather than when the process starts. The
// network and the window pull in large trees of libraries (TLS, sound servers, display
// servers) that the dynamic loader would otherwise map and resolve at every start, headless
// runs and tests included; opened on demand, a run that never posts or opens a window never
// pays for them, and a machine without them still plays, told why where they are needed.
//
// An opened library stays loaded until the process ends: the libraries opened this way start
// threads and keep state of their own, which unloading them midway would leave dangling.

#include <initializer_list>
#include <string>

namespace engine {

/// Ends the process saying "dinorampage: WHY, yet it was called". Calling a function of a
/// library that did not open is a fault in the caller's order of things, not in the
/// machine: said plainly, rather than as a jump to address zero (OpenedFunctions::usable).
[[noreturn]] void stopCalledUnusableLibrary(const std::string& why);

class SharedLibrary {
 public:
  /// Opens the first of `fileNames` (sonames, looked up as the dynamic loader does) that
  /// loads; when none does, loaded() is false and error() says why.
  explicit SharedLibrary(std::initializer_list<const char*> fileNames);

  bool loaded() const { return handle_ != nullptr; }
  /// Empty while every step has worked; otherwise the first failure ("libcurl.so.4: cannot
  /// open shared object file: No such file or directory", "no function curl_easy_init").
  const std::string& error() const { return error_; }

  /// Points `function` at the library's function `name`; leaves it null and sets error()
  /// when the library is not loaded or has no such function.
  template <typename Function>
  void find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(address(name));
  }

 private:
  void* address(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

/// A library's functions as they were found, and why they cannot be used when they cannot
/// (empty when they can): what a library opened on demand hands its callers.
template <typename Functions>
struct OpenedFunctions {
  Functions functions;
  std::string unusable;

  /// The functions, for code that runs only once opening has said yes.
  const Functions& usable() const {
    if (!unusable.empty()) stopCalledUnusableLibrary(unusable);
    return functions;
  }
};

}  // namespace engine
