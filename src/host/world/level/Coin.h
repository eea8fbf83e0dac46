#pragma once

#include <glm/ext/matrix_transform.hpp>

#include "host/scene/ModelLibrary.h"
#include "host/world/level/Piece.h"

namespace host {

inline const MeshPtr& CoinMesh(ModelLibrary& models, const Piece& coin) {
  return models.GetMesh("Levels/Coin.xml", coin.Reacts.ScoreType - score_type::YellowCoin + 1);
}

/// A coin stands upright however its place is turned.
inline glm::mat4 CoinFrame(const Piece& coin) {
  return glm::scale(glm::translate(glm::mat4(1), glm::vec3(coin.Frame[3])),
                    glm::vec3(glm::length(coin.Frame[1])));
}

}  // namespace host
