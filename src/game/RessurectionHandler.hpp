#pragma once
// One resurrection request from the game-over dialog: offers the resurrection for the run's price in stars,
// takes the stars and resurrects the run, or leads back to the game-over dialog.
#include <memory>

#include "game/RunServices.hpp"

namespace game {

class GameEngine;

class RessurectionHandler final : public std::enable_shared_from_this<RessurectionHandler> {
 public:
  // `onGameOver` is the game screen's game-over callback, handed to the reopened game-over dialog.
  RessurectionHandler(std::weak_ptr<GameEngine> engine, double score, int price, RunServices& services,
                      DialogCallback onGameOver);

  // Opens the offer. The handler keeps itself alive until its dialog has reported.
  void ressurect();

 private:
  void backToGameOver();

  std::weak_ptr<GameEngine> engine_;
  double score_;
  int price_;
  RunServices& services_;
  DialogCallback onGameOver_;
};

}  // namespace game
