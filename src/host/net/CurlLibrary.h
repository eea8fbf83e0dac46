#pragma once

#include <curl/curl.h>

namespace host {

/// libcurl, opened at the first request to a game server. Linked to the program, it and the libraries it
/// needs in turn would be loaded and linked at every start, and most games never ask a server.
class CurlLibrary {
 public:
  /// Throws `std::runtime_error` when libcurl cannot be found.
  CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;
  ~CurlLibrary();

  decltype(&curl_easy_init) EasyInit = nullptr;
  decltype(&curl_easy_setopt) EasySetOption = nullptr;
  decltype(&curl_easy_getinfo) EasyInfo = nullptr;
  decltype(&curl_easy_strerror) EasyError = nullptr;
  decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
  decltype(&curl_multi_add_handle) MultiAdd = nullptr;
  decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
  decltype(&curl_multi_perform) MultiPerform = nullptr;
  decltype(&curl_multi_info_read) MultiInfo = nullptr;
  /// The multi handle, which all transfers share.
  CURLM* Multi = nullptr;

 private:
  void* Library = nullptr;
  decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
  decltype(&curl_global_cleanup) GlobalCleanup = nullptr;
};

}  // namespace host
