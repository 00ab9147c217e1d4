/*
 * Records unlocks and best scores in memory and mirrors them to one JSON document. init() loads
 * that document and must come first, because unlocks and scores sent earlier are logged and
 * dropped. Each accepted change updates memory and then writes the complete records, so a later
 * write also carries what a failed one missed. Opening the dashboard takes a snapshot of the
 * records, has a describer turn it into words, wraps those words into columns and puts the
 * finished group on the stage's overlay. The touch listeners and pending writes point back to the
 * service, so their lifetimes are tied to it.
 */
#include "platform/game_network.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/alerts.hpp"
#include "platform/console.hpp"
#include "platform/display.hpp"
#include "platform/document_json.hpp"
#include "platform/files.hpp"
#include "platform/number_text.hpp"
#include "platform/overlay_widgets.hpp"
#include "platform/viewport.hpp"

namespace platform {

namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// The score and the text sent with it are stored and replaced together, so the dashboard shows the
// text that belongs to the best score.
struct BestScore {
  double score = 0;
  std::string displayText;
};

// The panel's largest size; buildDashboard shrinks it on a screen that leaves less room.
constexpr double kPanelWidth = 440;
constexpr double kPanelHeight = 290;
constexpr double kPadding = 12;
constexpr double kEntrySize = 10;
constexpr Color kPanelFill{0.95f, 0.96f, 0.98f, 1};
constexpr Color kInk{0.12f, 0.12f, 0.16f, 1};
constexpr Color kMuted{0.4f, 0.4f, 0.46f, 1};

class LocalGameNetwork final : public GameNetwork {
 public:
  LocalGameNetwork(Files& files, Stage& stage, TextMeasurer& measurer, LocalGameNetworkOptions options)
      : files_(files), stage_(stage), measurer_(measurer), options_(std::move(options)) {}

  // The overlay shares ownership of the dashboard group, so releasing dashboard_ alone would leave
  // the panel on screen after the service is gone.
  ~LocalGameNetwork() override {
    if (dashboard_) dashboard_->removeSelf();
  }

  void init(const std::string& provider, const std::string& /*productKey*/, const std::string& /*productSecret*/,
            const std::string& title, const std::string& clientAppId) override {
    // A second load would replace the records in memory with the file's, losing a change whose
    // write had failed.
    if (initialised_) {
      log("Game network: init ignored: already initialised.");
      return;
    }
    // Set before loading, so a missing or damaged file still leaves a working service that starts
    // with empty records.
    initialised_ = true;
    load();
    log("Game network: " + inQuotes(provider) + " initialised locally as " + inQuotes(title) +
        " (client application " + inQuotes(clientAppId) +
        "). There is no network here: achievements and scores are kept on this device in " +
        kLocalGameNetworkFile + ".");
  }

  void unlockAchievement(const std::string& achievementId) override {
    if (!initialised_) {
      log("Game network: unlockAchievement(" + inQuotes(achievementId) + ") ignored: not initialised.");
      return;
    }
    // A repeated unlock neither moves the achievement in the list nor causes another write.
    if (std::find(achievements_.begin(), achievements_.end(), achievementId) != achievements_.end()) {
      log("Game network: achievement " + inQuotes(achievementId) + " was already unlocked.");
      return;
    }
    achievements_.push_back(achievementId);
    saveRecords("Game network: achievement " + inQuotes(achievementId) + " unlocked");
  }

  void setHighScore(const std::string& leaderboardId, double score, const std::string& displayText) override {
    const std::string request = "setHighScore(" + inQuotes(leaderboardId) + ", " + numberToText(score) + ", " +
                                inQuotes(displayText) + ")";
    if (!initialised_) {
      log("Game network: " + request + " ignored: not initialised.");
      return;
    }
    // NaN compares false with everything, so it would pass the test below and replace a real best.
    // The JSON library also writes non-finite numbers as null, which load() could not read back as
    // a score, and the whole file would then count as damaged.
    if (!std::isfinite(score)) {
      log("Game network: " + request + " ignored: the score is not a finite number.");
      return;
    }
    const auto it = best_.find(leaderboardId);
    // A tie keeps the earlier entry with its text: with a best of 120, another 120 changes nothing
    // and 121 replaces it. The first score for a leaderboard is accepted whatever its value, even
    // a negative one.
    if (it != best_.end() && it->second.score >= score) {
      log("Game network: leaderboard " + inQuotes(leaderboardId) + " keeps its best " +
          numberToText(it->second.score) + " (" + inQuotes(it->second.displayText) + "); " + numberToText(score) +
          " is not higher.");
      return;
    }
    best_[leaderboardId] = BestScore{score, displayText};
    saveRecords("Game network: leaderboard " + inQuotes(leaderboardId) + " best is now " + numberToText(score) +
                " (" + inQuotes(displayText) + ")");
  }

  // Takes effect at the next opening, since a dashboard on screen keeps the words it was built
  // with. An empty describer brings back the plain wording.
  void setDashboardDescriber(DashboardDescriber describe) override { describe_ = std::move(describe); }

  void showDashboard() override {
    // Closing only detaches the group and leaves dashboard_ set, so having a parent is what tells
    // a shown dashboard from a closed one. There is no test for init() here: the describer is told
    // through the records' initialised flag.
    if (dashboard_ && dashboard_->parent()) {
      log("Game network: the dashboard is already shown.");
      return;
    }
    buildDashboard();
    log("Game network: dashboard shown.");
  }

 private:
  void log(const std::string& line) const {
    if (options_.log) {
      options_.log(line);
    } else {
      consoleLine(line);
    }
  }

  // Reads the records; a damaged file is set aside beside itself (never over an earlier copy) and the records
  // start empty.
  // A file that cannot be read is told by the files and never written over: the records start empty.
  void load() {
    const DocumentRead read = files_.readDocument(kLocalGameNetworkFile);
    if (read.status == DocumentRead::Status::Missing || read.status == DocumentRead::Status::Unreadable) return;
    try {
      // A file that is too large is given the form of a damaged parse result, so that it takes the
      // same path as malformed JSON.
      DocumentJson parsed = read.status == DocumentRead::Status::TooLarge ? DocumentJson{nullptr, read.message}
                                                                          : parseDocumentJson(read.content);
      // Thrown to reach the handler below, which also receives the JSON library's own exceptions
      // for a missing key or a value of the wrong type.
      if (parsed.damage) throw std::runtime_error(*parsed.damage);
      const nlohmann::json& json = parsed.value;
      // Everything is read into locals and moved to the members only once the whole document has
      // proved readable. An error in the last entry therefore cannot leave half of the records
      // loaded.
      std::vector<std::string> achievements;
      for (const auto& id : json.at("achievements")) achievements.push_back(id.get<std::string>());
      std::map<std::string, BestScore> best;
      for (const auto& [id, entry] : json.at("leaderboards").items()) {
        best[id] = BestScore{entry.at("score").get<double>(), entry.at("displayText").get<std::string>()};
      }
      achievements_ = std::move(achievements);
      best_ = std::move(best);
    } catch (const std::exception& e) {
      // Moving the file away frees its name, so the next save does not overwrite what might still
      // be recovered from it.
      const auto aside = files_.moveDocumentAside(kLocalGameNetworkFile);
      log(std::string("Game network: ") + kLocalGameNetworkFile + " is damaged (" + e.what() + "); " +
          (aside ? "it was set aside as " + *aside : std::string("it could not be set aside")) +
          " and the records start empty.");
    }
  }

  // Writes the records, then logs `what` with the outcome.
  void saveRecords(std::string what) const {
    // Made an object explicitly, because a default JSON value is null and would be written as such
    // when there are no scores yet.
    nlohmann::json leaderboards = nlohmann::json::object();
    for (const auto& [id, entry] : best_) {
      leaderboards[id] = {{"score", entry.score}, {"displayText", entry.displayText}};
    }
    const nlohmann::json json = {{"achievements", achievements_}, {"leaderboards", leaderboards}};
    // With the replace handler, invalid UTF-8 in an identifier or text is written as the
    // replacement character. The default handler would throw out of the unlock or score request
    // instead.
    files_.writeDocument(
        kLocalGameNetworkFile, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace),
        [this, alive = std::weak_ptr<bool>(alive_), what = std::move(what)](const WriteResult& r) {
          if (alive.expired()) return;
          log(what + (r.ok ? std::string(", saved locally.")
                           : std::string(", but it could not be saved to ") + kLocalGameNetworkFile + "."));
        });
  }

  // Needs dashboard_ to exist already. Each text goes on top of the earlier children, which is why
  // the backdrop and panel are added before any text.
  void addText(const std::string& text, double left, double top, double size, Color color) {
    auto object = Text::create(text, left, top, "", size);
    object->setTextColor(color);
    dashboard_->insert(object);
  }

  // Copies the records, so a describer cannot change them. The map's order lists leaderboards by
  // identifier, while achievements keep their unlock order.
  [[nodiscard]] GameNetworkRecords records() const {
    GameNetworkRecords r;
    r.initialised = initialised_;
    r.achievements = achievements_;
    for (const auto& [id, entry] : best_) r.leaderboards.push_back({id, entry.score, entry.displayText});
    return r;
  }

  // Writes `lines` downwards from `top` in columns of `width` side by side from `left`, each going on in the
  // next when it reaches `bottom`; what does not fit in `columns` is summed up last.
  void addColumns(const std::vector<DashboardView::Line>& lines, double left, double top, double bottom,
                  double width, int columns) {
    const TextStyle style{"", kEntrySize};
    // One height, measured on a sample with both an ascender and a descender, serves every row, so
    // rows line up across columns.
    const double lineHeight = measurer_.measure(style, "Ag").height;
    std::vector<DashboardView::Line> wrapped;
    for (const auto& line : lines) {
      // Lines are wrapped before anything is counted, because one entry can take several rows.
      // Each part keeps the shade of the line it came from.
      for (auto& part : wrapText(measurer_, style, line.text, width)) {
        wrapped.push_back({std::move(part), line.reached});
      }
    }
    // Only whole rows count. On the default 480 by 320 screen the text runs from 65 to 259, so a
    // line height of 13 gives floor(194 / 13) = 14 rows per column, and 28 over two columns.
    const auto perColumn = static_cast<std::size_t>(std::max(0.0, std::floor((bottom - top) / lineHeight)));
    const std::size_t capacity = perColumn * static_cast<std::size_t>(columns);
    if (wrapped.size() > capacity && capacity > 0) {
      // The summary takes the last slot, so one row fewer is kept. With 30 rows and room for 28,
      // 27 stay and the last reads "... +3". The number counts wrapped rows, not entries.
      const std::size_t hidden = wrapped.size() - (capacity - 1);
      wrapped.resize(capacity - 1);
      wrapped.push_back({"... +" + std::to_string(hidden), false});
    }
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
      // Fills a column to its end before starting the next: with 14 rows per column, row 13 ends
      // the first column and row 14 starts the second at the top.
      const std::size_t column = i / perColumn;
      const double x = left + static_cast<double>(column) * (width + kPadding);
      const double y = top + static_cast<double>(i % perColumn) * lineHeight;
      addText(wrapped[i].text, x, y, kEntrySize, wrapped[i].reached ? kInk : kMuted);
    }
  }

  void buildDashboard() {
    // Everything is built anew at each opening, so the words, records and screen size are current.
    // The fresh button set holds just the close button, which its listener below addresses as 1.
    dashboard_ = Group::create();
    buttons_ = overlay::OverlayButtons();
    const Bounds screen = options_.viewport ? options_.viewport->metrics().screenBounds() : options_.screen;
    auto backdrop = overlay::addBackdrop(*dashboard_, screen);

    // Leaves a margin of at least kPadding on every side. The default screen allows 456 by 296, so
    // the panel gets its full 440 by 290.
    const double width = std::min(kPanelWidth, screen.width() - 2 * kPadding);
    const double height = std::min(kPanelHeight, screen.height() - 2 * kPadding);
    // Centred from the sum of both edges, so it also holds when the screen does not start at zero:
    // for -40 to 520 the panel's left is (480 - 440) / 2 = 20.
    const double left = (screen.xMin + screen.xMax - width) / 2;
    const double top = (screen.yMin + screen.yMax - height) / 2;
    overlay::addPanel(*dashboard_, left, top, width, height, kPanelFill);

    const DashboardView view = (describe_ ? describe_ : describeRecordsPlainly)(records());
    addText(view.title, left + kPadding, top + kPadding, 16, kInk);
    addText(view.note, left + kPadding, top + kPadding + 20, kEntrySize, kMuted);

    const double columnsTop = top + kPadding + 38;
    const double buttonTop = top + height - kPadding - 28;
    // Three columns: the achievements flow over the first two, the leaderboards take the third.
    const double columnWidth = (width - 4 * kPadding) / 3;
    // The heading goes in as the first line, so it wraps and takes up rows like the entries below
    // it.
    std::vector<DashboardView::Line> achievements{{view.achievementsHeading, true}};
    achievements.insert(achievements.end(), view.achievements.begin(), view.achievements.end());
    std::vector<DashboardView::Line> leaderboards{{view.leaderboardsHeading, true}};
    leaderboards.insert(leaderboards.end(), view.leaderboards.begin(), view.leaderboards.end());
    addColumns(achievements, left + kPadding, columnsTop, buttonTop - 6, columnWidth, 2);
    // Lines up with the step addColumns uses. At width 440 a column is (440 - 48) / 3, about
    // 130.7, and the third starts 36 + 261.3 = 297.3 from the panel's left edge.
    addColumns(leaderboards, left + 3 * kPadding + 2 * columnWidth, columnsTop, buttonTop - 6, columnWidth, 1);

    auto closeButton = buttons_.add(*dashboard_, (screen.xMin + screen.xMax) / 2 - 50, buttonTop, 100, 28, 6,
                                    view.close, TextStyle{"", 14}, kInk);

    // A press on the close button closes on release over it; every other touch is swallowed (modal).
    listeners_.clear();
    // The returned handles have to be stored, since dropping a Handle cancels its listener.
    listeners_.push_back(backdrop->addTouchListener([this](const TouchEvent& e) {
      buttons_.onBackdropTouch(e);
      return true;
    }));
    listeners_.push_back(closeButton->addTouchListener([this](const TouchEvent& e) {
      if (buttons_.onButtonTouch(1, e) != 0) {
        // This only takes the group off the overlay. dashboard_ still owns it, so the button whose
        // listener is running is not destroyed under it.
        dashboard_->removeSelf();
        log("Game network: dashboard closed.");
      }
      return true;
    }));
    // Inserted last, when the group is complete.
    stage_.overlay().insert(dashboard_);
  }

  // These three are borrowed and must outlive the service, as must the viewport in the options
  // when one is set.
  Files& files_;
  Stage& stage_;
  TextMeasurer& measurer_;
  LocalGameNetworkOptions options_;
  bool initialised_ = false;
  std::vector<std::string> achievements_;  // in the order they were unlocked
  std::map<std::string, BestScore> best_;
  DashboardDescriber describe_;
  std::shared_ptr<Group> dashboard_;
  overlay::OverlayButtons buttons_;
  // Declared after dashboard_ and buttons_, so it is destroyed before them and the listeners are
  // cancelled while what they use still exists.
  std::vector<Handle> listeners_;
  // Expires with this object: a write's outcome that arrives later is then dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

// Marks every line as reached, so none is dimmed. A leaderboard shows the text sent with its best
// and not the number: "level1" with "1,200 pts" gives "level1: 1,200 pts".
DashboardView describeRecordsPlainly(const GameNetworkRecords& records) {
  DashboardView view;
  view.title = "Game network";
  view.note = records.initialised ? "Kept on this device: there is no network here."
                                  : "Not initialised: nothing is recorded yet.";
  view.achievementsHeading = "Achievements unlocked: " + std::to_string(records.achievements.size());
  for (const auto& id : records.achievements) view.achievements.push_back({id, true});
  view.leaderboardsHeading = "Leaderboard bests";
  for (const auto& best : records.leaderboards) {
    view.leaderboards.push_back({best.leaderboardId + ": " + best.displayText, true});
  }
  view.close = "Close";
  return view;
}

std::unique_ptr<GameNetwork> makeLocalGameNetwork(Files& files, Stage& stage, TextMeasurer& measurer,
                                                  Timers& /*timers*/, LocalGameNetworkOptions options) {
  return std::make_unique<LocalGameNetwork>(files, stage, measurer, std::move(options));
}

}  // namespace platform
