#pragma once
// A whole run on the headless driver: the real engine on the stage, a recording double for the application's
// services, per-test settings and track data, and a scripted jumper that plays by looking ahead.
#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordingRunServices.hpp"
#include "core/Session.hpp"
#include "game/Dog.hpp"
#include "game/DogAttributes.hpp"
#include "game/GameEngine.hpp"
#include "game/ScriptedJumper.hpp"
#include "game/ThemeAttributes.hpp"
#include "game/Track.hpp"
#include "game/TrackObject.hpp"
#include "gui/TopPanel.hpp"
#include "platform/clock.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/sprite.hpp"
#include "support/headless_driver.hpp"

namespace game::testing {

// Settings of the shipped `setup` with some keys replaced.
inline void patchSetup(platform::Platform& p, const nlohmann::json& patch) {
  nlohmann::json s = p.data().require("setup");
  s.merge_patch(patch);
  p.data().put("setup", s);
}

// A track whose flat chunk, the only one it lays during the tutorial start, carries a barrier the dog cannot
// pass without jumping.
inline void putBarrierTrack(platform::Platform& p) {
  nlohmann::json config = p.data().require("tracks.medieval");
  const nlohmann::json chunk = {
      {"id", 1},
      {"difficulty", 0},
      {"startPlatformLevel", 90},
      {"endPlatformLevel", 90},
      {"objects",
       {{{"object", "platform6"}, {"x", 0}, {"y", 90}}, {{"object", "barrier2"}, {"x", 250}, {"y", 90}}}}};
  config["flatTrack"] = chunk;
  config["tracks"] = nlohmann::json::array({chunk});
  p.data().put("tracks.fixture", config);
}

// A track of the shipped medieval objects: `flat` is the flat chunk's placements, `tracks` the chunks the random
// and custom modes choose from (each {id, placements}; a single placement may stand alone); every chunk runs
// from level 90 to 90.
inline void putTrack(platform::Platform& p, const nlohmann::json& flat,
                     const std::vector<std::pair<int, nlohmann::json>>& tracks) {
  nlohmann::json config = p.data().require("tracks.medieval");
  auto chunk = [](int id, const nlohmann::json& objects) {
    return nlohmann::json{{"id", id},
                          {"difficulty", 0},
                          {"startPlatformLevel", 90},
                          {"endPlatformLevel", 90},
                          {"objects", objects.is_array() ? objects : nlohmann::json::array({objects})}};
  };
  config["flatTrack"] = chunk(1, flat);
  config["tracks"] = nlohmann::json::array();
  for (const auto& [id, objects] : tracks) config["tracks"].push_back(chunk(id, objects));
  p.data().put("tracks.fixture", config);
}

inline nlohmann::json placed(const std::string& object, double x, double y) {
  return {{"object", object}, {"x", x}, {"y", y}};
}

class RunHarness {
 public:
  explicit RunHarness(const std::string& themeId = "medieval", int dogIndex = 0,
                      const nlohmann::json& setupPatch = nlohmann::json::object(),
                      testsupport::DriverOptions options = {})
      : driver(std::move(options)), services(driver.platform().files()) {
    Session::reset();
    patchSetup(driver.platform(), setupPatch);
    dogs = readDogs(driver.platform().data().require("dogs"));
    themes = readThemes(driver.platform().data().require("themes"));
    dog = dogs.at(static_cast<std::size_t>(dogIndex));
    for (const auto& t : themes) {
      if (t.id == themeId) theme = t;
    }
  }
  ~RunHarness() { stop(); }

  // Builds the run, inserts it, refreshes its first picture and starts it, as the game screen does.
  GameEngine& begin() {
    engine = GameEngine::create(dog, theme, services);
    driver.platform().stage().insert(engine->group());
    engine->onGameFinished = [this](double score, int price) {
      gameOvers.push_back({score, price, driver.clock().frame()});
    };
    engine->refreshScene();
    engine->start();
    return *engine;
  }
  void stop() {
    if (!engine) return;
    engine->cleanUp();
    engine->group()->removeSelf();
    engine.reset();
  }

  // A jumper that presses and releases on the run's touch layer.
  ScriptedJumper jumper() {
    return ScriptedJumper(dog, -0.0004, [this](bool down) { driver.touch(down ? "began" : "ended", 240, 200); });
  }

  [[nodiscard]] std::string scoreText() { return engine->topPanel().getScorePanel().text().text(); }
  [[nodiscard]] int hearts() { return engine->topPanel().getLifeCounter().heartCount(); }

  struct GameOver {
    double score;
    int price;
    std::int64_t frame;
  };

  testsupport::HeadlessDriver driver;
  RecordingRunServices services;
  std::vector<DogAttributes> dogs;
  std::vector<ThemeAttributes> themes;
  DogAttributes dog;
  ThemeAttributes theme;
  std::shared_ptr<GameEngine> engine;
  std::vector<GameOver> gameOvers;
};

// Ground only: the flat chunk is one long platform, the random one a short platform, so that every object's
// width tells the chunk that laid it.
inline void putPlainTrack(RunHarness& run) {
  putTrack(run.driver.platform(), {placed("platform6", 0, 90)}, {{2, {placed("platform3", 0, 90)}}});
  run.theme.trackConfig = "tracks.fixture";
}

}  // namespace game::testing
