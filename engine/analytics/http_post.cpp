/*
 * Loads libcurl at run time and makes one blocking JSON POST at a time per caller. prepareHttp()
 * fills a table of function pointers once and publishes it through an atomic pointer; postJson()
 * reads that table from whichever thread it runs on. Failures come back as text in the result,
 * with status 0 when no HTTP answer arrived.
 */
#include "engine/analytics/http_post.h"

#include "engine/core/shared_library.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

// The libcurl functions a post calls, found in the library opened at run time. The header
// gives their types only: nothing here links against libcurl.
struct Curl {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
  std::string unusable;  // why posts cannot be made; empty when they can
};

Curl openCurl(std::initializer_list<const char*> libraryFiles) {
  // Static, because the function pointers handed back lead into this library and must stay valid
  // after the call.
  static SharedLibrary library(libraryFiles);  // opened once: prepareHttp calls this once
  Curl curl;
  library.find(curl.globalInit, "curl_global_init");
  library.find(curl.easyInit, "curl_easy_init");
  library.find(curl.easyCleanup, "curl_easy_cleanup");
  library.find(curl.easySetopt, "curl_easy_setopt");
  library.find(curl.easyPerform, "curl_easy_perform");
  library.find(curl.easyGetinfo, "curl_easy_getinfo");
  library.find(curl.easyStrerror, "curl_easy_strerror");
  library.find(curl.slistAppend, "curl_slist_append");
  library.find(curl.slistFreeAll, "curl_slist_free_all");
  // Checked once after all the lookups and before globalInit is called, since a pointer that was
  // not found cannot be called.
  if (!library.error().empty()) {
    curl.unusable = "libcurl cannot be used (" + library.error() + ")";
  } else if (CURLcode code = curl.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    curl.unusable = std::string("libcurl would not start (") + curl.easyStrerror(code) + ")";
  }
  return curl;
}

// The library as the first prepareHttp left it; null before that.
std::atomic<const Curl*> opened{nullptr};

// libcurl treats any count other than the full one as a write error, and without a callback it
// would print the answer to standard output.
size_t discardAnswer(char*, size_t size, size_t count, void*) { return size * count; }

// A nonzero return makes libcurl abort the transfer, so easyPerform returns an error code.
int checkAbandon(void* abandon, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(abandon)->load() ? 1 : 0;
}

}  // namespace

std::string prepareHttp(std::initializer_list<const char*> libraryFiles) {
  // Later calls get the first result, even if they name other files.
  static const Curl curl = openCurl(libraryFiles);
  // Release pairs with the acquire in postJson(): a thread that sees the pointer also sees the
  // filled table.
  opened.store(&curl, std::memory_order_release);
  return curl.unusable;
}

PostResult postJson(const std::string& address, const std::string& body, double timeoutSeconds,
                    const std::atomic<bool>& abandon) {
  const Curl* opening = opened.load(std::memory_order_acquire);
  if (opening == nullptr) return {0, "libcurl was not opened before the first post"};
  const Curl& curl = *opening;
  if (!curl.unusable.empty()) return {0, curl.unusable};
  std::unique_ptr<CURL, decltype(curl.easyCleanup)> request(curl.easyInit(), curl.easyCleanup);
  if (!request) return {0, "libcurl could not start a request"};
  // libcurl keeps only the pointer to this list, so it must live until the transfer is over.
  std::unique_ptr<curl_slist, decltype(curl.slistFreeAll)> headers(
      curl.slistAppend(nullptr, "Content-Type: application/json"), curl.slistFreeAll);
  // Whole milliseconds: 2.5 seconds become 2500.
  auto timeout = static_cast<long>(timeoutSeconds * 1000.0);
  CURL* c = request.get();
  curl.easySetopt(c, CURLOPT_URL, address.c_str());
  curl.easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is returned as its own status, such as 302, which ok() does not accept.
  curl.easySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easySetopt(c, CURLOPT_NOSIGNAL, 1L);  // a thread of its own: no alarm signals
  curl.easySetopt(c, CURLOPT_TIMEOUT_MS, timeout);
  curl.easySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  curl.easySetopt(c, CURLOPT_HTTPHEADER, headers.get());
  // The body is not copied; the caller's string must stay unchanged until easyPerform returns.
  // Setting it also makes the request a POST.
  curl.easySetopt(c, CURLOPT_POSTFIELDS, body.c_str());
  curl.easySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl.easySetopt(c, CURLOPT_WRITEFUNCTION, discardAnswer);
  // The progress callback, and with it the abandon check, runs only when this is 0.
  curl.easySetopt(c, CURLOPT_NOPROGRESS, 0L);
  curl.easySetopt(c, CURLOPT_XFERINFOFUNCTION, checkAbandon);
  curl.easySetopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abandon));
  CURLcode code = curl.easyPerform(c);
  if (code != CURLE_OK) return {0, curl.easyStrerror(code)};
  long status = 0;
  curl.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // Any HTTP status counts as an answer, so a 500 has an empty error and fails only through ok().
  return {status, {}};
}

}  // namespace engine
