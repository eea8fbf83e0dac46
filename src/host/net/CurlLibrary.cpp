/*
 * Loads libcurl while the program runs, looks up the functions it needs by name and starts the
 * library with one multi handle. Each step that fails throws, so a finished object has all its
 * functions and its handle. The destructor ends the handle before the library's global state, the
 * reverse of how they were started.
 */
#include "host/net/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace host {
namespace {

constexpr const char* FileName = "libcurl.so.4";

}  // namespace

CurlLibrary::CurlLibrary() : Library(dlopen(FileName, RTLD_NOW | RTLD_LOCAL)) {
  if (Library == nullptr) {
    throw std::runtime_error(fmt::format("{} cannot be loaded: {}", FileName, dlerror()));
  }
  const auto find = [this]<typename Function>(Function& function, const char* name) {
    // `dlsym` gives a bare pointer and the variable alone supplies the type, so each name must
    // belong to the variable beside it.
    function = reinterpret_cast<Function>(dlsym(Library, name));
    if (function == nullptr) {
      throw std::runtime_error(fmt::format("{} has no {}", FileName, name));
    }
  };
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  find(globalInit, "curl_global_init");
  find(multiInit, "curl_multi_init");
  find(EasyInit, "curl_easy_init");
  find(EasySetOption, "curl_easy_setopt");
  find(EasyInfo, "curl_easy_getinfo");
  find(EasyError, "curl_easy_strerror");
  find(EasyCleanup, "curl_easy_cleanup");
  find(MultiAdd, "curl_multi_add_handle");
  find(MultiRemove, "curl_multi_remove_handle");
  find(MultiPerform, "curl_multi_perform");
  find(MultiInfo, "curl_multi_info_read");
  find(MultiCleanup, "curl_multi_cleanup");
  find(GlobalCleanup, "curl_global_cleanup");
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    throw std::runtime_error(fmt::format("{} does not start", FileName));
  }
  Multi = multiInit();
  if (Multi == nullptr) {
    // A constructor that throws gets no destructor call, so the global start is undone here.
    GlobalCleanup();
    throw std::runtime_error(fmt::format("{} does not start", FileName));
  }
}

// The library stays loaded: what its own dependencies keep for the whole process must not be freed under
// them.
CurlLibrary::~CurlLibrary() {
  if (Multi != nullptr) {
    MultiCleanup(Multi);
    GlobalCleanup();
  }
}

}  // namespace host
