#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/system/Xml.h"
#include "host/ui/layout/ItemDesign.h"

namespace host::ui {

/// Reads one attribute of a layout file. What is not of the asked form throws `DataError`.
class AttributeValue {
 public:
  AttributeValue(const XmlFile& file, pugi::xml_node node, pugi::xml_attribute attribute)
      : File(file), Element(node), Attribute(attribute) {}

  [[nodiscard]] std::string Text() const { return Attribute.value(); }
  [[nodiscard]] bool Flag() const { return File.Flag(Element, Attribute.name()); }
  [[nodiscard]] double Number() const { return File.Number(Element, Attribute.name(), 0); }
  [[nodiscard]] double NumberWithin(double least, double most) const;
  [[nodiscard]] platform::Point Pair() const;
  /// Two fractions, or the names of sides.
  [[nodiscard]] platform::Point Anchor() const;
  [[nodiscard]] std::pair<Length, Length> Lengths() const;
  [[nodiscard]] platform::Color Color() const;

  /// The enumerator at the position of the word in `words`.
  template <class Enum>
  [[nodiscard]] Enum OneOf(std::initializer_list<std::string_view> words) const {
    return static_cast<Enum>(PositionIn(words));
  }

 private:
  [[noreturn]] void Needs(std::string_view form) const;
  [[nodiscard]] std::vector<std::string_view> TwoWords(std::string_view form) const;
  [[nodiscard]] int PositionIn(std::initializer_list<std::string_view> words) const;

  const XmlFile& File;
  pugi::xml_node Element;
  pugi::xml_attribute Attribute;
};

}  // namespace host::ui
