#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/layout/ItemDesign.h"

namespace platform {
class Log;
}
namespace pugi {
class xml_node;
}
namespace host {
class Assets;
class XmlFile;
}  // namespace host

namespace host::ui {

/// The layout files, each parsed once.
class LayoutFiles {
 public:
  using Layout = std::shared_ptr<const ItemDesign>;

  LayoutFiles(Assets& assets, platform::Log& log) : Data(assets), Log(log) {}

  /// A file that is missing, or was never well-formed, is reported and gives an empty group.
  [[nodiscard]] Layout Get(std::string_view name);
  /// Parses the files that match a pattern such as "Menu/HUD/*.rvMenu", unless they were already.
  void ReadAhead(std::string_view pattern);
  /// Parses every file again. One that has become malformed is logged and keeps its last good form.
  void Reload();

 private:
  /// Null for a file that cannot be used.
  Layout Load(const std::string& path);
  Layout Parse(const XmlFile& file, pugi::xml_node element);
  Layout Include(const XmlFile& file, pugi::xml_node element);

  Assets& Data;
  platform::Log& Log;
  std::map<std::string, Layout, std::less<>> ByName;
  std::map<std::string, Layout> ByPath;
  std::map<std::string, Layout> LastGood;
  /// The chain of files that include each other, while they are being parsed.
  std::vector<std::string> Open;
};

}  // namespace host::ui
