// The score post: login, the post built from the template, the alerts and their retries, in both languages.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/AppController.hpp"
#include "core/Session.hpp"
#include "localization/ResourceManager.hpp"
#include "net/Facebook.hpp"
#include "platform/alerts.hpp"
#include "platform/data_modules.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "support/headless_driver.hpp"

namespace game {
namespace {

using platform::LoginOutcome;

// The driver is a member, so it exists before the constructor body runs and is destroyed after the
// destructor body; setup and cleanup both have a platform to work with. Setup sits in the
// constructor, not in SetUp(), so that a derived fixture can choose the language.
class FacebookPost : public ::testing::Test {
 protected:
  explicit FacebookPost(const std::string& language = "en") {
    Facebook::reset();
    // The login flag is static: left set by an earlier test, it would make the next post skip the
    // login that these tests count.
    Session::facebookLoggedIn = false;
    AppController::resourceManager = std::make_shared<ResourceManager>();
    AppController::resourceManager->setLanguageDirectory(language);
  }
  ~FacebookPost() override {
    Facebook::reset();
    Session::facebookLoggedIn = false;
    AppController::resourceManager.reset();
  }
  platform::RecordingSocialNetwork& network() { return *driver.socialNetwork(); }
  platform::Alerts& alerts() { return driver.platform().alerts(); }
  // Gives an empty title when no alert is up, so a missing alert shows as a failed comparison and
  // not as a null dereference.
  [[nodiscard]] std::string alertTitle() { return alerts().isShowing() ? alerts().current()->title : ""; }
  // at() throws for an absent post or field, which gtest reports as a failure of that test.
  std::string postedMessage(std::size_t i = 0) { return network().requests().at(i).fields.at("message"); }

  testsupport::HeadlessDriver driver;
};

TEST_F(FacebookPost, LogsInOnceThenPostsTheScoreFromTheTemplate) {
  // Nothing is posted yet: the login is requested at once, and its answer arrives with the frames
  // run below.
  Facebook::publishScore(123.5);
  ASSERT_EQ(network().calls().size(), 1u);
  EXPECT_EQ(network().calls()[0].name, "login");
  EXPECT_EQ(network().calls()[0].appId, "100000000000001");
  EXPECT_EQ(network().calls()[0].permissions, std::vector<std::string>{"publish_stream"});
  driver.runFrames(2);
  EXPECT_TRUE(Session::facebookLoggedIn);
  ASSERT_EQ(network().requests().size(), 1u);
  const auto request = network().requests()[0];  // requests() returns a copy
  EXPECT_EQ(request.path, "me/feed");
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(postedMessage(), "I just ran 123.5 meters with my dog!");
  EXPECT_EQ(request.fields.count("source"), 0u) << "the template has none";
  for (const char* key : {"picture", "link", "name", "caption", "description"}) {
    EXPECT_EQ(request.fields.count(key), 1u) << key;
  }
  // The answer to the post needs frames of its own before the alert can appear.
  driver.runFrames(2);
  EXPECT_EQ(alertTitle(), "Success");
  alerts().press(1);

  Facebook::publishScore(50);  // logged in: straight to the request
  driver.runFrames(2);
  EXPECT_EQ(network().loginCount(), 1);
  EXPECT_EQ(postedMessage(1), "I just ran 50 meters with my dog!");
}

TEST_F(FacebookPost, AFailedLoginOffersARetryOnlyOnTheSecondButton) {
  // Each scripted outcome answers one login, so the retry needs a second one; with nothing
  // scripted, logins succeed, as the other tests rely on.
  network().scriptLogin(LoginOutcome::Failed);
  network().scriptLogin(LoginOutcome::Failed);
  Facebook::publishScore(0);
  driver.runFrames(2);
  EXPECT_EQ(alertTitle(), "Login failure");
  alerts().press(2);  // "Yes": log in again, which fails again
  driver.runFrames(2);
  EXPECT_EQ(network().loginCount(), 2);
  EXPECT_EQ(alertTitle(), "Login failure");
  alerts().press(1);  // "No": the attempt ends
  // Extra frames give an unwanted third login or a stray post time to show up before the counts
  // are checked.
  driver.runFrames(5);
  EXPECT_EQ(network().loginCount(), 2);
  EXPECT_TRUE(network().requests().empty());
  EXPECT_FALSE(alerts().isShowing());
  EXPECT_FALSE(Session::facebookLoggedIn);
}

TEST_F(FacebookPost, AFailedPostRetriesWithTheLatestScore) {
  // Covers the first request alone; the second and the retry succeed.
  network().scriptRequest(false, "error");
  Facebook::publishScore(10);
  // The score is read when the post is built, after the login, and not when publishScore() is
  // called. The 20 therefore replaces the 10 before either post goes out, and the retry sends it
  // too.
  Facebook::publishScore(20);  // before any answer: two logins, and both posts send 20
  driver.runFrames(3);
  ASSERT_EQ(network().requests().size(), 2u);
  EXPECT_EQ(alertTitle(), "Success") << "the second post's answer lies on top";
  // Closing the top alert uncovers the failure of the first post, which has been waiting
  // underneath.
  alerts().press(1);
  EXPECT_EQ(alertTitle(), "Posting failure");
  alerts().press(2);
  driver.runFrames(3);
  ASSERT_EQ(network().requests().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(postedMessage(i), "I just ran 20 meters with my dog!") << i;
  EXPECT_TRUE(Session::facebookLoggedIn) << "a failed post keeps the login";
}

TEST_F(FacebookPost, ThePlaceholderIsReplacedEverywhereAndAbsentMeansUnchanged) {
  struct Case {
    std::string message;
    std::string expected;
  };
  // A copy, so that it can be edited and stored again for each case; the next post has to pick up
  // the new template.
  nlohmann::json setup = driver.platform().data().require("graphics_localized.en.setup");
  for (const Case& c : {Case{"<score> and <score>", "7 and 7"}, Case{"no score here", "no score here"}}) {
    setup["facebook_feed_post_params"]["message"] = c.message;
    driver.platform().data().put("graphics_localized.en.setup", setup);
    // Drops the requests of the previous case, so that index 0 is the post of this one.
    network().clear();
    Facebook::publishScore(7);
    driver.runFrames(3);
    // Closes the success alert, which would otherwise stay up into the next case.
    if (alerts().isShowing()) alerts().press(1);
    ASSERT_FALSE(network().requests().empty());
    EXPECT_EQ(postedMessage(), c.expected);
  }
}

TEST(FacebookScoreText, TenthsOnlyWhenThereAreAny) {
  EXPECT_EQ(Facebook::scoreText(12.5), "12.5");
  EXPECT_EQ(Facebook::scoreText(50), "50");
  EXPECT_EQ(Facebook::scoreText(0), "0");
  // In binary floating point the sum is slightly above 0.3, so the text must be rounded to tenths
  // and not print all the digits.
  EXPECT_EQ(Facebook::scoreText(0.1 + 0.2), "0.3");
}

// Runs on the same setup with the German folder, which shows that alerts and message both follow
// the ResourceManager's directory.
class FacebookPostGerman : public FacebookPost {
 protected:
  FacebookPostGerman() : FacebookPost("de") {}
};

TEST_F(FacebookPostGerman, AlertsAndMessageInGerman) {
  network().scriptLogin(LoginOutcome::Failed);
  Facebook::publishScore(3.5);
  driver.runFrames(2);
  ASSERT_TRUE(alerts().isShowing());
  EXPECT_EQ(alerts().current()->title, "Loginfehler");
  EXPECT_EQ(alerts().current()->buttons, (std::vector<std::string>{"Nein", "Ja"}));
  alerts().press(2);  // "Ja"
  // Enough frames for the second login, the post that follows it and the answer to that post.
  driver.runFrames(4);
  ASSERT_EQ(network().requests().size(), 1u);
  // The number keeps its decimal point in German; the template text is all that changes.
  EXPECT_EQ(postedMessage(), "Ich bin gerade 3.5 Meter mit meinem Hund gelaufen!");
  EXPECT_EQ(alertTitle(), "Erfolg");
}

}  // namespace
}  // namespace game
