#pragma once
// What the dog and theme carousels share: a horizontal slide show with one card per catalogue record, a tap
// detector on its touch area that acts on the centred card (choose it, offer to unlock it for stars, or say
// that the stars do not suffice), and the way from a locked card into the pet shop.
//
// A tap acts on the card centred when the finger lifts: that card, its record and its price are what an
// "unlock" answer acts on, even when the release has slid the strip on to another card in the meantime.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/SelectorItem.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"
#include "vandrel/ui/ScreenSlideShow.hpp"

namespace game {

class Selector : public platform::Group {
 public:
  // A touch that ends strictly less than this far from where it began, in x and in y, is a tap.
  static constexpr double kTapDistance = 10;
  static constexpr double kSlideTime = 250;

  ~Selector() override;

  // For the screen's buttons: opens the pet shop at the centred card's item when it is locked, else chooses it.
  void loadSelection();
  // Reads only the slide show's position and the card's flag (called on every frame).
  [[nodiscard]] bool isCurrentItemLocked() const;
  // The centred card, 1 to n: the slide show's selected index limited to the cards there are.
  [[nodiscard]] int getCurrentItemIndex() const;
  // Jumps so that the card at the index is centred; nothing without an index.
  void setCurrentItem(std::optional<int> index);
  // Stops every card's fade and the slide show's slide.
  void destroy();
  // Hides the cards two steps or more from the centre (they lie outside the safe zone) and shows the others.
  void cullItems();

  [[nodiscard]] const std::shared_ptr<vandrel::ui::ScreenSlideShow>& slideShow() const { return show_; }
  [[nodiscard]] const std::vector<std::shared_ptr<SelectorItem>>& items() const { return items_; }
  [[nodiscard]] const std::shared_ptr<SelectorItem>& currentItem() const;
  [[nodiscard]] double step() const { return step_; }

 protected:
  Selector(double step, std::string sectionId);
  // Inserts the cards in order and starts at the stored choice's card (the first without one); once, from the
  // derived class's create.
  void build(std::vector<std::shared_ptr<SelectorItem>> items, std::optional<int> storedIndex);
  // Chooses an unlocked card (stores the choice and goes on).
  virtual void choose(const SelectorItem& item) = 0;

 private:
  void touched(const platform::TouchEvent& event);
  void actOn(const std::shared_ptr<SelectorItem>& item);

  double step_;
  std::string sectionId_;
  std::shared_ptr<vandrel::ui::ScreenSlideShow> show_;
  std::vector<std::shared_ptr<SelectorItem>> items_;
  std::optional<int> storedIndex_;
  platform::Point touchStart_;
  double culledAt_ = 0;
  bool culled_ = false;
};

}  // namespace game
