#pragma once

#include <string_view>

/// The widget templates that several screens use; docs/style.md gives their sizes.
namespace menu::templates {

constexpr std::string_view ButtonLeft = "Elements/Button_Left.rvMenu";
constexpr std::string_view ButtonCenter = "Elements/Button_Center.rvMenu";
constexpr std::string_view ButtonRight = "Elements/Button_Right.rvMenu";
/// An entry of a column of buttons.
constexpr std::string_view Row = "Elements/MP_text_template.rvMenu";
/// The same, as wide as its text.
constexpr std::string_view FittedRow = "Elements/MP_text_template_autosize.rvMenu";
constexpr std::string_view Arrow = "Elements/MenuImageHighlight_template.rvMenu";

}  // namespace menu::templates
