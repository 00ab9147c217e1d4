#pragma once
// The information page: background and texts over the safe zone, the headline, a close button back to the menu
// and the notice button that opens the copyright address in the browser. The corner elements follow the
// visible screen (its origin measures the letterbox margin). On Android the back key leads to the menu; the
// screen listens from its construction until `cleanUp`.
#include <memory>
#include <vector>

#include "platform/handle.hpp"
#include "screens/IScreen.hpp"

namespace game {

class InfoScreen final : public IScreen {
  struct Token {
    explicit Token() = default;
  };

 public:
  static std::shared_ptr<InfoScreen> create();
  explicit InfoScreen(Token) {}

  void init(std::function<void()> ready) override;
  void open(const ScreenStateData& data) override;
  void cleanUp(std::function<void()> done) override;
  [[nodiscard]] ScreenStateData getCurrentStateData() override { return nullptr; }

 private:
  void build();

  std::vector<platform::Handle> presses_;
  platform::Handle backKey_;
};

}  // namespace game
