#pragma once

#include <string>
#include <string_view>

#include "game/online/widgets/SessionElement.h"

namespace online {

/// Both fill their panel's width and are 46 high.
constexpr std::string_view HighscoreTopRowTemplate = "Elements/RacePlayers_Template_Top.rvMenu";
constexpr std::string_view HighscoreRowTemplate = "Elements/RacePlayers_Template.rvMenu";

/// A row of a highscore list: rank, picture, name and score. It registers itself with the manager. The colour
/// of its `Item` is that of the plate alone.
class HighscoreUser : public SessionElement {
 public:
  struct Record {
    /// The Facebook id; empty for none.
    std::string id;
    std::string name;
    /// A whole number.
    double score = 0;
    int rank = 1;
    /// The address of the picture, when it is known.
    std::string picture;
  };

  HighscoreUser(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                FacebookManager& manager, Record user);

  void UpdateStatus(const FacebookManager& manager) override;

  void SetName(std::string_view name);
  void SetScore(double score);
  void SetRank(int rank);

  const Record UserTable;
};

}  // namespace online
