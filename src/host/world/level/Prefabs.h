#pragma once

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/system/Xml.h"

namespace host {

class Assets;

/// Whether a name stays inside the folder that it is looked up in: letters, digits, "_" and single "/".
[[nodiscard]] bool IsPlainName(std::string_view name);

/// The prefab files of one level, with their parameters filled in.
class Prefabs {
 public:
  explicit Prefabs(const Assets& assets) : Data(assets) {}

  /// The file that a `<prefab name="...">` asks for, in which each "$parameter" has become the element's
  /// attribute of that name, or the file's default. It lives as long as this. Throws `DataError`.
  [[nodiscard]] const XmlFile& Open(const XmlFile& file, pugi::xml_node use);

 private:
  struct Source {
    std::string Text;
    std::map<std::string, std::string> Defaults;
  };

  const Source& Load(const XmlFile& file, pugi::xml_node use, const std::string& path);

  const Assets& Data;
  std::map<std::string, Source> Sources;
  /// By path and parameters.
  std::map<std::string, std::unique_ptr<XmlFile>> Filled;
};

}  // namespace host
