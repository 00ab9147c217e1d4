/*
 * Stands between the engine and the application: calls made through RunServices end up as entries
 * in public members that a test reads afterwards. Sounds and network calls become plain strings
 * kept in call order, so a test can compare text or count entries. The four dialog methods all go
 * through one private helper, which records the dialog and then takes the next scripted answer, if
 * there is one. The pet shop state and the pictures are real objects, so purchases and image
 * lookups run the real code.
 */
#pragma once
// A recording double of what a run asks of the application: every sound, game-network call and dialog is
// recorded; dialogs are answered by the test (at once from a script, or later through the recorded callback).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/RunServices.hpp"
#include "localization/ResourceManager.hpp"
#include "petShop/PetShopState.hpp"
#include "platform/files.hpp"

namespace game::testing {

class RecordingRunServices final : public RunServices {
 public:
  struct Dialog {
    std::string name;  // "ressurect", "notEnoughtStars", "gameOver", "toolTip"
    double score = 0;
    int price = 0;
    std::string picture;
    // Stays callable after a scripted answer has been given, so calling it again by hand would
    // answer the same dialog twice.
    DialogCallback answer;
  };

  explicit RecordingRunServices(const platform::Files& files) : inventory(files) { inventory.loadPetShopState(); }

  void playSound(const std::string& key) override { sounds.push_back(key); }
  void star() override { sounds.push_back("star"); }
  void bark() override { sounds.push_back("bark"); }
  void playDeath() override { sounds.push_back("death"); }
  // Both numbers are cut to whole ones, not rounded: a time of 1500 and a volume of 0.5 give
  // "fadeTheme 1500 50".
  void fadeTheme(double time, double volume) override {
    sounds.push_back("fadeTheme " + std::to_string(static_cast<int>(time)) + " " +
                     std::to_string(static_cast<int>(volume * 100)));
  }
  void loadDogSpecificSounds(const DogAttributes&) override { sounds.push_back("loadDog"); }

  void checkScoreLocally(double score) override { lastLocalScore = score; }
  void checkJumpLengthLocally(double length) override { jumpLengths.push_back(length); }
  void checkScore(double v) override { network.push_back("checkScore " + num(v)); }
  void checkTotalScore(double v) override { network.push_back("checkTotalScore " + num(v)); }
  void checkTotalGameplayTime(double v) override { network.push_back("checkTotalGameplayTime " + num(v)); }
  void checkTotalJumpHeight(double v) override { network.push_back("checkTotalJumpHeight " + num(v)); }
  void checkJumpLength(double v) override { network.push_back("checkJumpLength " + num(v)); }
  void uploadScore(double v) override { network.push_back("uploadScore " + num(v)); }
  void uploadTotalJumpHeight(double v) override { network.push_back("uploadTotalJumpHeight " + num(v)); }
  void uploadTotalScore(double v) override { network.push_back("uploadTotalScore " + num(v)); }
  void uploadTotalGameplayTime(double v) override { network.push_back("uploadTotalGameplayTime " + num(v)); }

  PetShopState& petShopState() override { return inventory; }
  std::shared_ptr<platform::DisplayObject> getImage(const std::string& path) override {
    if (!resources) {
      resources = std::make_unique<ResourceManager>();
      resources->setLanguageDirectory(resources->defaultDirectory());
    }
    return resources->getImage(path);
  }
  // Returns the same value until a test changes it, so whatever is derived from the time repeats
  // from run to run.
  std::uint32_t timeSeconds() override { return seed; }

  void ressurectDialog(DialogCallback cb) override { open({"ressurect", 0, 0, "", std::move(cb)}); }
  void notEnoughtStarsDialog(DialogCallback cb) override { open({"notEnoughtStars", 0, 0, "", std::move(cb)}); }
  void gameOverDialog(double score, int price, DialogCallback cb) override {
    open({"gameOver", score, price, "", std::move(cb)});
  }
  void toolTipDialog(const ToolTipConfig& config, DialogCallback cb) override {
    open({"toolTip", 0, 0, config.bgImage, std::move(cb)});
  }

  // Matches whole entries, so a fade is counted only when its time and volume are given too.
  [[nodiscard]] int count(const std::string& sound) const {
    int n = 0;
    for (const auto& s : sounds) n += s == sound ? 1 : 0;
    return n;
  }

  PetShopState inventory;
  std::uint32_t seed = 1;
  // The default language's pictures, made on the first picture asked for.
  std::unique_ptr<ResourceManager> resources;
  std::vector<std::string> sounds;
  std::vector<std::string> network;
  std::vector<double> jumpLengths;
  double lastLocalScore = 0;
  std::vector<Dialog> dialogs;      // every dialog opened, in order
  // Taken from the front, one per dialog, whatever the dialog's name.
  std::deque<std::string> answers;  // answered at once while any are left

 private:
  // One decimal, so 1234.56 is recorded as "1234.6"; expected strings must be formatted the same
  // way.
  static std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
  }
  void open(Dialog d) {
    // Recorded before it is answered, so the callback already finds its own dialog in the list.
    dialogs.push_back(d);
    if (answers.empty()) return;
    const std::string a = answers.front();
    // Removed before the callback runs: if that opens another dialog, the nested call must get the
    // next answer, not this one again.
    answers.pop_front();
    // Called on the local copy, which stays valid even if a nested dialog makes the vector
    // reallocate.
    d.answer(a);
  }
};

}  // namespace game::testing
