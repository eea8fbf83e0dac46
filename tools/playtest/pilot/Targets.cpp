// How the pilot reads the screen.
#include "playtest/pilot/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "host/frame/Host.h"
#include "host/system/Parsing.h"
#include "host/ui/Ui.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {
namespace {

using Items = std::vector<host::VisibleItem>;

/// Takes a closing "#2" off a target's value and gives the number; 0 without one.
int TakeIndex(std::string_view& value) {
  // The last "#" counts. "back#2" gives 2 and leaves "back"; "#2" alone is a value in itself; in
  // "Song #one" no number follows, so the value stays whole and the index is 0.
  const auto sign = value.rfind('#');
  if (sign == std::string_view::npos || sign == 0) {
    return 0;
  }
  const auto index = host::ParseNumber<int>(value.substr(sign + 1));
  if (index) {
    value = value.substr(0, sign);
  }
  return index.value_or(0);
}

Items::const_iterator Find(const Items& items, std::string_view target, const Pilot& pilot) {
  // Without a colon, npos + 1 wraps to 0, which leaves the kind empty and fails the check below.
  // Only the first colon splits, so a text may contain others.
  const auto kind = target.substr(0, target.find(':') + 1);
  auto value = target.substr(kind.size());
  int toSkip = TakeIndex(value);
  if (value.empty() || (kind != "id:" && kind != "name:" && kind != "key:" && kind != "text:")) {
    throw Failure("a target that starts with id:, name:, key: or text:", target);
  }
  using host::VisibleItem;
  // A key is compared with the text on screen, after it has been translated below.
  const auto field = kind == "id:"     ? &VisibleItem::Id
                     : kind == "name:" ? &VisibleItem::Name
                                       : &VisibleItem::Text;
  const std::string wanted = kind == "key:" ? pilot.Translate(value) : std::string(value);
  return std::ranges::find_if(items,
                              [&](const auto& item) { return item.*field == wanted && toSkip-- == 0; });
}

// The iterator given back points into `items`, so the caller must keep that list alive while using
// it.
Items::const_iterator Require(const Items& items, std::string_view target, const Pilot& pilot) {
  const auto item = Find(items, target, pilot);
  if (item == items.end()) {
    std::string texts;
    for (const auto& text : pilot.Texts()) {
      texts += fmt::format(" [{}]", text);
    }
    // Texts can span several lines; the message is kept on one.
    std::ranges::replace(texts, '\n', ' ');
    throw Failure(fmt::format("{} to be visible", target),
                  fmt::format("{} with the texts{}", pilot.Screen(), texts));
  }
  return item;
}

/// Whether words are joined as only a key joins them: anywhere by an underscore, or "BestScore" all alone.
bool LooksLikeKey(std::string_view text) {
  const bool oneWord = text.find_first_of(" \n") == std::string_view::npos;
  // Stops short of both ends, so a letter always has two neighbours, and a text of fewer than
  // three characters is never a key.
  for (std::size_t at = 1; at + 1 < text.size(); ++at) {
    // The character functions are undefined for negative values, which bytes of UTF-8 text would
    // be as plain char.
    const unsigned char before = text[at - 1];
    const unsigned char letter = text[at];
    const unsigned char after = text[at + 1];
    // "MENU_START" matches at its underscore and "BestScore" at the S after a small t, while "Best
    // Score" has a space and no underscore and does not match.
    if ((letter == '_' && std::isalnum(before) && std::isalnum(after)) ||
        (oneWord && std::islower(before) && std::isupper(letter))) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<platform::Rect> ButtonAreas(const host::Host& host) {
  std::vector<platform::Rect> areas;
  for (const auto& item : host.Layouts().VisibleItems()) {
    // Items without an extent are left out, as there is no spot in them to click.
    if ((!item.Id.empty() || !item.Text.empty()) && item.Area.Width > 0 && item.Area.Height > 0) {
      areas.push_back(item.Area);
    }
  }
  return areas;
}

bool Pilot::Shown(std::string_view target) const {
  const Items items = Host().Layouts().VisibleItems();
  return Find(items, target, *this) != items.end();
}

platform::Rect Pilot::Area(std::string_view target) const {
  // The temporary list lives to the end of this statement, long enough for the area to be copied
  // out.
  return Require(Host().Layouts().VisibleItems(), target, *this)->Area;
}

platform::Point Pilot::Center(std::string_view target) const {
  return Require(Host().Layouts().VisibleItems(), target, *this)->Center;
}

std::string Pilot::Text(std::string_view target) const {
  const Items items = Host().Layouts().VisibleItems();
  const auto item = Require(items, target, *this);
  // Relies on tree order, where an item's descendants follow it directly. With 2 descendants three
  // items are searched, the target itself first, so its own text wins.
  const auto withText =
      std::find_if(item, item + 1 + item->Descendants, [](const auto& at) { return !at.Text.empty(); });
  return withText == item + 1 + item->Descendants ? "" : withText->Text;
}

std::vector<std::string> Pilot::Texts() const {
  std::vector<std::string> texts;
  for (const auto& item : Host().Layouts().VisibleItems()) {
    if (!item.Text.empty()) {
      texts.push_back(item.Text);
    }
  }
  return texts;
}

std::vector<std::string> Pilot::UntranslatedTexts() const {
  auto texts = Texts();
  std::erase_if(texts, [](const std::string& text) { return !LooksLikeKey(text); });
  return texts;
}

}  // namespace playtest
