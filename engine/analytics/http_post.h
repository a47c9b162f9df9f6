#pragma once
// One JSON POST with libcurl, for the analytics sender: http and https only, no redirects
// followed, a hard timeout, and a way to abandon it early. libcurl and its libraries (TLS,
// name lookup, directory services) are opened with the first sender, not at start: a run
// without an analytics endpoint never loads them.

#include <atomic>
#include <initializer_list>
#include <string>

namespace engine {

struct PostResult {
  long status = 0;    ///< the HTTP status; 0 when no answer came
  std::string error;  ///< why no answer came; empty when one did
  bool ok() const { return status >= 200 && status < 300; }
};

/// The files libcurl is looked for under, in order: either build of it serves.
inline constexpr std::initializer_list<const char*> kCurlLibraryFiles = {"libcurl.so.4", "libcurl-gnutls.so.4"};

/// Opens libcurl from `libraryFiles` and sets it up for the process; call on the main thread
/// before any post. Only the first call does the work; every call returns its answer: empty
/// when posts can be made, otherwise why not, and every post then fails with that reason.
std::string prepareHttp(std::initializer_list<const char*> libraryFiles = kCurlLibraryFiles);

/// Posts `body` to `address`; `abandon` set from another thread ends the request early.
PostResult postJson(const std::string& address, const std::string& body, double timeoutSeconds,
                    const std::atomic<bool>& abandon);

}  // namespace engine
