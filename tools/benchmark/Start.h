#pragma once

#include <string_view>

namespace benchmark {

/// The option that makes this program call `ShowFirstFrame`.
constexpr std::string_view FirstFrameOption = "--first-frame";

/// Starts the game as a new player would, in a window if there is a display, and prints a line once its first
/// frame is shown.
void ShowFirstFrame();

/// The seconds from starting a new process to that line. Throws `std::runtime_error` if none comes.
[[nodiscard]] double TimeStart();

}  // namespace benchmark
