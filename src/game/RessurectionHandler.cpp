/*
 * Compares the star balance with the price and opens either the offer or the notice of too few
 * stars. The answer arrives in a callback, where "play" pays and revives the run, and "dismiss" or
 * "hwBack" reopens the game-over dialog with the same score and price. Other results do nothing.
 */
#include "game/RessurectionHandler.hpp"

#include "game/GameEngine.hpp"
#include "petShop/PetShopState.hpp"

namespace game {

RessurectionHandler::RessurectionHandler(std::weak_ptr<GameEngine> engine, double score, int price,
                                         RunServices& services, DialogCallback onGameOver)
    : engine_(std::move(engine)),
      score_(score),
      price_(price),
      services_(services),
      onGameOver_(std::move(onGameOver)) {}

void RessurectionHandler::backToGameOver() { services_.gameOverDialog(score_, price_, onGameOver_); }

void RessurectionHandler::ressurect() {
  // The callbacks hold this pointer, so the handler must already be owned by a shared_ptr;
  // otherwise shared_from_this throws.
  auto self = shared_from_this();
  if (services_.petShopState().getStars() >= price_) {
    services_.ressurectDialog([self](const std::string& result) {
      if (result == "play") {
        const auto engine = self->engine_.lock();
        if (!engine) return;  // the run is gone: nothing to pay for
        self->services_.petShopState().addStars(-self->price_);
        self->services_.petShopState().storePetShopState();
        engine->ressurect();
      } else if (result == "dismiss" || result == "hwBack") {
        self->backToGameOver();
      }
    });
    return;
  }
  services_.notEnoughtStarsDialog([self](const std::string& result) {
    if (result == "dismiss" || result == "hwBack") self->backToGameOver();
  });
}

}  // namespace game
