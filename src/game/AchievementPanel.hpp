#pragma once
// The banner that announces achievements during play: the bar with the achievement's icon and title slides in
// from the right edge of the safe zone, holds, and slides out past its left edge. Announcements that arrive
// while one shows wait in a queue and follow one after another.
#include <memory>
#include <string>
#include <vector>

#include "platform/display.hpp"
#include "platform/handle.hpp"
#include "utils/SpriteLoader.hpp"

namespace game {

class AchievementPanel final : public platform::Group {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr double kSlideInTime = 500;
  static constexpr double kHoldTime = 2500;
  static constexpr double kSlideOutTime = 500;
  static constexpr const char* kBarImage = "graphics/gameScreen/achievement_bar.png";
  static constexpr const char* kIconSheet = "ss_achievements.png";
  static constexpr const char* kIconRoot = "graphics/achievements/";
  static constexpr const char* kTitleFont = "tolvane";
  static constexpr double kTitleSize = 25;

  // The bar from the resource manager, the icon sheet loaded, the banner hidden. The caller inserts it and sets
  // its y; the banner sets its own x while it shows.
  static std::shared_ptr<AchievementPanel> create();
  explicit AchievementPanel(Token);
  ~AchievementPanel() override;

  // Queues the achievement; an idle banner shows it at once.
  void animate(const std::string& id);
  // Takes the bar of the language now in use, in the old bar's place; the queue and what shows stay.
  void reskin();
  // Removes icon and title, cancels the running transition and hold timer and hides the banner; the queue and
  // the busy flag stay as they are.
  void clear();

  [[nodiscard]] bool busy() const { return busy_; }
  // The identifiers still queued or showing.
  [[nodiscard]] const std::vector<std::string>& queue() const { return queue_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& icon() const { return icon_; }
  [[nodiscard]] const std::shared_ptr<platform::Text>& title() const { return title_; }
  [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& bar() const { return bar_; }

 private:
  void showNext();
  void slideIn();
  void slideOut();
  void placeBar();

  std::shared_ptr<platform::DisplayObject> bar_;
  std::shared_ptr<platform::DisplayObject> icon_;
  std::shared_ptr<platform::Text> title_;
  SpriteLoader loader_;
  std::vector<std::string> queue_;
  std::size_t position_ = 0;  // 1-based position of the one showing; 0 before the first
  bool busy_ = false;
  platform::Handle transition_;
  platform::Handle holdTimer_;
};

}  // namespace game
