/*
 * Checks at which launches the rating prompt appears and what each answer leaves behind. The
 * decision is tested alone, as a function of platform name, stored answer, launch number and two
 * settings. The prompt tests go through a headless driver: create() shows an alert, and pressing a
 * button writes Session::rateMeState and may open a store page. Session and AppController hold
 * static state, so the fixture prepares it in start() and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/AppController.hpp"
#include "core/RateMe.hpp"
#include "core/Session.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/alerts.hpp"
#include "platform/headless/recording_shell.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

TEST(RateMeDecision, LaunchesThatAsk) {
  struct Case {
    double launches, frequency;
    std::vector<int> asking;  // among launches 1..30
  };
  // The first number is the first asking launch, the second the distance to the next: 5 and 10
  // give 5, 15 and 25 within 30 launches, 3 and 2 give each odd launch from 3 to 29.
  for (const Case& c : {Case{5, 10, {5, 15, 25}}, Case{3, 2, {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}},
                        // Mend: no modulo by zero; a frequency of 0 or less asks at the first launch only.
                        Case{5, 0, {5}}, Case{5, -3, {5}}}) {
    std::vector<int> asked;
    for (int launch = 1; launch <= 30; ++launch) {
      if (RateMe::shouldAsk("Android", 0, launch, c.launches, c.frequency)) asked.push_back(launch);
    }
    EXPECT_EQ(asked, c.asking) << c.launches << "/" << c.frequency;
  }
  // Each line takes launch 5, which asks on a phone, and changes one input. A desktop platform
  // name or a stored answer of 1 is enough to keep the prompt away.
  EXPECT_TRUE(RateMe::shouldAsk("iPhone OS", 0, 5, 5, 10));
  EXPECT_FALSE(RateMe::shouldAsk("Linux", 0, 5, 5, 10));
  EXPECT_FALSE(RateMe::shouldAsk("Mac OS X", 0, 5, 5, 10));
  EXPECT_FALSE(RateMe::shouldAsk("Android", 1, 5, 5, 10));
}

class RatePrompt : public ::testing::Test {
 protected:
  void start(const std::string& platformName, const std::string& language, double launch) {
    testsupport::DriverOptions o;
    o.platformName = platformName;
    driver = std::make_unique<testsupport::HeadlessDriver>(o);
    AppController::reset();
    AppController::setDebug(false);
    Session::initSession();
    // Set after initSession(), which loads the stored record and would overwrite the number. The
    // language directory must follow before create(), which takes its texts from it.
    Session::launchesCounter = launch;
    AppController::resourceManager = std::make_shared<ResourceManager>();
    AppController::resourceManager->setLanguageDirectory(language);
  }
  void TearDown() override {
    AppController::reset();
    AppController::setDebug(std::nullopt);
  }
  platform::Alerts& alerts() { return driver->platform().alerts(); }

  std::unique_ptr<testsupport::HeadlessDriver> driver;
};

TEST_F(RatePrompt, AnswersByButtonPosition) {
  struct Case {
    std::string platformName;
    int button;
    double state;
    std::vector<std::string> urls;
  };
  // Buttons count from 1. The first two both store 1, which ends the asking, but only the first
  // opens a page; the third stores 0, so a later launch can ask again.
  for (const Case& c : {Case{"Android", 1, 1, {"https://example.com/dogrun/android"}},
                        Case{"iPhone OS", 1, 1, {"https://example.com/dogrun/appstore"}},
                        Case{"Android", 2, 1, {}}, Case{"Android", 3, 0, {}}}) {
    SCOPED_TRACE(c.platformName + " " + std::to_string(c.button));
    start(c.platformName, "en", 5);
    // The handle is kept in a local because dropping it would close the alert before a button is
    // pressed.
    const auto prompt = RateMe::create();
    ASSERT_TRUE(alerts().isShowing());
    EXPECT_EQ(alerts().current(),
              (platform::AlertRecord{"Like the app?",
                                     "If you want us to make the game even better, you can support it.",
                                     {"Rate me!", "Close", "Maybe later"}}));
    Session::rateMeState = 7;  // shows what the answer writes
    alerts().press(c.button);
    EXPECT_EQ(Session::rateMeState, c.state);
    EXPECT_EQ(driver->shell().openedURLs(), c.urls);
    // The record is written: a fresh read gives the answer.
    Session::reset();
    Session::initSession();
    EXPECT_EQ(Session::rateMeState, c.state);
  }
}

// The answer does not depend on the page: even when the shell reports that the URL did not open, 1
// is stored and the player is not asked again.
TEST_F(RatePrompt, TheStorePageFailingToOpenStillStoresTheAnswer) {
  start("Android", "en", 15);
  driver->shell().setOpenURLResult(false);
  const auto prompt = RateMe::create();
  alerts().press(1);
  EXPECT_EQ(Session::rateMeState, 1);
}

TEST_F(RatePrompt, GermanTextsAndNoPromptOffLaunchOrOffPhone) {
  start("Android", "de", 5);
  auto prompt = RateMe::create();
  EXPECT_EQ(alerts().current()->title, "Gefällt Ihnen die App?");
  EXPECT_EQ(alerts().current()->buttons,
            (std::vector<std::string>{"Bewerte mich!", "Schließen", "Später vielleicht"}));
  prompt.reset();  // dropping the prompt closes its alert unanswered
  EXPECT_FALSE(alerts().isShowing());

  // Launch 6 fails on the number alone and Linux at launch 5 on the platform alone, so each
  // condition is seen to hold the prompt back by itself.
  start("Android", "en", 6);
  prompt = RateMe::create();
  EXPECT_FALSE(alerts().isShowing());
  start("Linux", "en", 5);
  prompt = RateMe::create();
  EXPECT_FALSE(alerts().isShowing());
}

}  // namespace
}  // namespace game
