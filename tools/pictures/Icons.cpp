/*
 * Reads an SVG once and draws it anew at each size, so that no icon is a scaled copy of another.
 * The first size that fails ends the work with an exception, and the icons saved before it stay on
 * disk.
 */
#include "pictures/Icons.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "host/system/NativeFile.h"
#include "host/ui/Surface.h"

namespace pictures {

void BuildIcons(const std::string& svg, const std::string& folder, const std::string& name) {
  const auto text = host::ReadNativeFile(svg);
  if (!text) {
    throw std::runtime_error(fmt::format("{} cannot be read", svg));
  }
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const auto size = fmt::format("{0}x{0}", side);
    const std::filesystem::path apps = std::filesystem::path(folder) / size / "apps";
    std::filesystem::create_directories(apps);
    const auto icon = host::ui::DrawSvg(*text, side, side);
    if (!icon) {
      throw std::runtime_error(fmt::format("{} cannot be drawn at {}", svg, size));
    }
    host::ui::SavePng(icon, (apps / (name + ".png")).string());
  }
}

}  // namespace pictures
