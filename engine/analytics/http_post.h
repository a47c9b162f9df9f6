#pragma once
// One JSON POST with libcurl, for the analytics sender: http and https only, no redirects
// followed, a hard timeout, and a way to abandon it early.

#include <atomic>
#include <string>

namespace engine {

struct PostResult {
  long status = 0;    ///< the HTTP status; 0 when no answer came
  std::string error;  ///< why no answer came; empty when one did
  bool ok() const { return status >= 200 && status < 300; }
};

/// Sets libcurl up for the process; call once on the main thread before any post.
void prepareHttp();

/// Posts `body` to `address`; `abandon` set from another thread ends the request early.
PostResult postJson(const std::string& address, const std::string& body, double timeoutSeconds,
                    const std::atomic<bool>& abandon);

}  // namespace engine
