#pragma once

#include <string_view>

namespace host {

/// Whether the text is an http or https address without blanks or control characters.
[[nodiscard]] bool IsWebAddress(std::string_view address);

/// Hands a web address to the desktop's browser, as one argument that no shell reads, and does not wait.
[[nodiscard]] bool OpenInBrowser(std::string_view address);

}  // namespace host
