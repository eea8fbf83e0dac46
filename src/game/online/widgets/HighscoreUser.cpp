/*
 * Fills a highscore row with rank, name and score at construction and adds the picture once the
 * manager has it. UpdateStatus does that last part, whether or not the login is valid. The setters
 * change only what is displayed; UserTable keeps the record as it was given.
 */
#include "game/online/widgets/HighscoreUser.h"

#include "game/core/Text.h"
#include "game/menu/Looks.h"
#include "game/online/facebook/FacebookManager.h"

namespace online {

HighscoreUser::HighscoreUser(menu::Context& game, menu::NewItemList& list, std::string_view templateFile,
                             FacebookManager& manager, Record user)
    : SessionElement(game, list, templateFile, menu::MenuElements::Pointer::Ignored),
      UserTable(std::move(user)) {
  SetName(UserTable.name);
  SetScore(UserTable.score);
  SetRank(UserTable.rank);
  if (!manager.PictureOf(UserTable.id)) {
    // The request runs later on the game thread, not inside the constructor, and holds the manager
    // by reference, so the manager must still exist by then.
    Lifetime.Defer(Game.GameThread, [this, &manager] {
      manager.RequestPicture({.id = UserTable.id, .picture = UserTable.picture});
    });
  }
  manager.AddButton(Lifetime, *this);
}

void HighscoreUser::UpdateStatus(const FacebookManager& manager) {
  if (const platform::Texture picture = manager.PictureOf(UserTable.id)) {
    const platform::Item pictureItem = Item->Child("Picture");
    pictureItem->SetImage(picture);
    pictureItem->FadeTo(core::White);
  }
}

void HighscoreUser::SetName(std::string_view name) { Item->Child("Name")->SetText(name); }

void HighscoreUser::SetScore(double score) { Item->Child("Score")->SetText(core::NumberText(score)); }

void HighscoreUser::SetRank(int rank) {
  // The more digits, the smaller the type.
  const std::string_view chosen = rank >= 10000 ? "Rank10000" : rank >= 100 ? "Rank1000" : "Rank10";
  // All three items are coloured each time, so a rank going from 99 to 100 hides Rank10 as it
  // shows Rank1000. Rank 9999 still uses Rank1000.
  for (const std::string_view child : {"Rank10", "Rank1000", "Rank10000"}) {
    Item->Child(child)->SetColor(menu::ShownIf(child == chosen));
  }
  Item->Child(chosen)->SetText(std::to_string(rank) + ".");
}

}  // namespace online
