#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// A data file that cannot be used; the message reads "file:line: reason".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A parsed XML data file that knows its line numbers. Every check here throws `DataError`.
class XmlFile {
 public:
  XmlFile(std::string path, std::string text);

  [[nodiscard]] pugi::xml_node Root() const { return Document.document_element(); }
  [[nodiscard]] const std::string& Path() const { return FilePath; }

  [[noreturn]] void Fail(pugi::xml_node node, std::string_view reason) const;
  /// Refuses any other attribute, so that a slip of the pen does not pass unnoticed.
  void AllowOnly(pugi::xml_node node, std::initializer_list<std::string_view> attributes) const;

  [[nodiscard]] std::string Required(pugi::xml_node node, const char* attribute) const;
  [[nodiscard]] float Number(pugi::xml_node node, const char* attribute, float absent) const;
  [[nodiscard]] bool Flag(pugi::xml_node node, const char* attribute, bool absent = false) const;
  /// The finite numbers, separated by blanks or commas, of an attribute; none when it is absent.
  [[nodiscard]] std::vector<float> Numbers(pugi::xml_node node, const char* attribute) const;

 private:
  [[noreturn]] void FailAt(std::ptrdiff_t offset, std::string_view reason) const;

  std::string FilePath;
  std::string Text;
  pugi::xml_document Document;
};

}  // namespace host
