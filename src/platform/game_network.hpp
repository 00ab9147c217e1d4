#pragma once
// The game network (achievements, leaderboards, its dashboard). Requests take no callback and report nothing
// back. There is no network here: the local service keeps what it is sent in the documents folder, says in
// its log what it did, and draws its dashboard on the stage's overlay.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.hpp"

namespace platform {

class Files;
class Stage;
class TextMeasurer;
class Viewport;
class Timers;

// What the game network has recorded, as its dashboard shows it.
struct GameNetworkRecords {
  struct Best {
    std::string leaderboardId;
    double score = 0;
    std::string displayText;
  };
  bool initialised = false;
  std::vector<std::string> achievements;  // unlocked, in the order they were unlocked
  std::vector<Best> leaderboards;         // by identifier
};

// The dashboard's words: a line per achievement and per leaderboard; a line not `reached` shows dimmed.
struct DashboardView {
  struct Line {
    std::string text;
    bool reached = true;
  };
  std::string title, note, achievementsHeading, leaderboardsHeading, close;
  std::vector<Line> achievements, leaderboards;
};

// Turns the records into the dashboard's words; asked each time the dashboard opens, so it follows the
// language in use.
using DashboardDescriber = std::function<DashboardView(const GameNetworkRecords&)>;

class GameNetwork {
 public:
  virtual ~GameNetwork() = default;
  virtual void init(const std::string& provider, const std::string& productKey, const std::string& productSecret,
                    const std::string& title, const std::string& clientAppId) = 0;
  virtual void unlockAchievement(const std::string& achievementId) = 0;
  virtual void setHighScore(const std::string& leaderboardId, double score, const std::string& displayText) = 0;
  virtual void showDashboard() = 0;
  // The words of a dashboard that the service draws itself; a network with its own dashboard ignores them.
  virtual void setDashboardDescriber(DashboardDescriber /*describe*/) {}
};

// The dashboard's words when the game gives none: the identifiers and display texts as they were sent.
DashboardView describeRecordsPlainly(const GameNetworkRecords& records);

struct LocalGameNetworkOptions {
  // Receives the service's log lines; empty: they go to the console.
  std::function<void(const std::string&)> log;
  // The visible screen in content coordinates, which the dashboard's backdrop covers.
  Bounds screen{0, 0, 480, 320};
  // When set, the screen is read from it each time the dashboard opens instead (it follows a resize).
  const Viewport* viewport = nullptr;
};

// The file in the documents folder that holds the unlocked achievements and the best score per leaderboard.
inline constexpr const char* kLocalGameNetworkFile = ".gameNetwork.json";

// Keeps unlocks and best scores (a higher score replaces a lower one) in kLocalGameNetworkFile, read at
// init() and written atomically after each change. Requests before init() are ignored, and the log says so.
// The product key and secret are neither logged nor stored.
std::unique_ptr<GameNetwork> makeLocalGameNetwork(Files& files, Stage& stage, TextMeasurer& measurer,
                                                  Timers& timers, LocalGameNetworkOptions options = {});

}  // namespace platform
