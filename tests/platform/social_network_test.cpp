/*
 * Checks two implementations of the social network: a local one that stores posts in an outbox
 * file, and a recording one that plays back scripted outcomes. Both take a listener at login and
 * report later outcomes to it through timers, so a test makes its calls, then advances the virtual
 * clock and steps the timers before it looks at the collected events. The local tests also read
 * the outbox back from the documents folder, to compare what was reported with what was really
 * stored. Sessions, refused logins, damaged outboxes and listeners that call back into the service
 * are covered on the way.
 */
#include "platform/social_network.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "platform/timers.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> kPost{{"message", "I just ran 52.5 meters with my dog!"},
                                               {"name", "Dog Run"}};

class SocialNetworkTest : public ::testing::Test {
 protected:
  // The files are a parameter so that a test can hand in a documents folder that cannot be
  // written. The log function refers to the fixture, which outlives the networks the tests create
  // as locals.
  std::unique_ptr<SocialNetwork> make(Files& f, int refusedLogins = 0) {
    LocalSocialNetworkOptions options;
    options.refusedLogins = refusedLogins;
    options.log = [this](const std::string& line) { log.push_back(line); };
    return makeLocalSocialNetwork(f, timers, options);
  }
  // The clock moves before the timers are stepped; in the other order the step would still see the
  // old time and a due answer would wait another frame.
  void frame() {
    clock.advanceFrames(1);
    timers.step(clock.now());
  }
  SocialListener listener() {
    return [this](const SocialEvent& e) { events.push_back(e); };
  }
  // A missing outbox gives a null value, whose size is 0, so a check for one entry fails instead
  // of crashing. It looks in the fixture's own documents folder, whichever files the network was
  // given.
  nlohmann::json outbox() const {
    const auto text = files.readFile(files.documentsPath(kLocalSocialOutboxFile));
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  static bool says(const SocialEvent& e, const std::string& words) {
    return e.response.find(words) != std::string::npos;
  }

  testsupport::TempDir folder{"social_network_test"};  // declared first: the members below use it
  fs::path root = folder.path();
  Files files{root / "res", root / "docs"};
  VirtualClock clock;
  Timers timers{clock};
  std::vector<SocialEvent> events;
  std::vector<std::string> log;
};

TEST_F(SocialNetworkTest, RefusedLoginsFailUntilUsedUpAndStoreNothing) {
  auto network = make(files, 2);
  for (int attempt = 0; attempt < 2; ++attempt) {
    network->login("app-1", {"publish_stream"}, listener());
    network->request("me/feed", "POST", kPost);  // no session: refused, nothing stored
    frame();
  }
  network->login("app-1", {"publish_stream"}, listener());
  network->request("me/feed", "POST", kPost);
  frame();
  std::vector<std::string> seen;
  // Each event becomes "type:phase" plus ":error" if it failed. Requests have an empty phase, so a
  // refused one reads "request::error" and a stored one "request:".
  for (const auto& e : events) seen.push_back(e.type + ":" + e.phase + (e.isError ? ":error" : ""));
  EXPECT_EQ(seen,
            (std::vector<std::string>{"session:loginFailed:error", "request::error", "session:loginFailed:error",
                                      "request::error", "session:login", "request:"}));
  // Three posts were sent, but only the one after the successful third login may be in the outbox.
  EXPECT_EQ(outbox().size(), 1u);
}

TEST_F(SocialNetworkTest, LocalSessionAndPostsReachTheOutboxAndSaySo) {
  auto network = make(files);
  network->login("app-1", {"publish_stream"}, listener());
  EXPECT_TRUE(events.empty());  // outcomes come on a later frame, never inside the call
  frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, "session");
  EXPECT_EQ(events[0].phase, "login");
  EXPECT_FALSE(events[0].isError);
  EXPECT_TRUE(says(events[0], "no network")) << events[0].response;

  network->request("me/feed", "POST", kPost);
  network->request("me/feed", "POST", {{"message", "second"}});
  frame();
  ASSERT_EQ(events.size(), 3u);
  for (int i : {1, 2}) {
    EXPECT_EQ(events[i].type, "request");
    EXPECT_FALSE(events[i].isError);
    EXPECT_TRUE(says(events[i], "Stored locally")) << events[i].response;
  }
  const nlohmann::json expected = nlohmann::json::array(
      {{{"appId", "app-1"}, {"path", "me/feed"}, {"method", "POST"}, {"fields", kPost}},
       {{"appId", "app-1"}, {"path", "me/feed"}, {"method", "POST"}, {"fields", {{"message", "second"}}}}});
  // The posts stand in the order they were sent, each with the app id given at login.
  EXPECT_EQ(outbox(), expected);
}

TEST_F(SocialNetworkTest, WhatCannotBeStoredIsAnsweredWithAnError) {
  fs::create_directories(root / "blocked");
  std::ofstream(root / "blocked" / "file") << "x";
  // The documents folder would lie below a regular file, so it cannot be created whatever rights
  // the user running the test has.
  Files blocked(root / "res", root / "blocked" / "file" / "docs");
  struct Case {
    const char* name;
    bool login;
    std::string method;
    Files* files;
    std::string words;
  };
  const Case cases[] = {
      {"no session", false, "POST", &files, "Not logged in"},
      {"not a post", true, "GET", &files, "needs the network"},
      {"outbox not writable", true, "POST", &blocked, "could not be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share the fixture's event list but get a network each, so neither events nor a
    // session carry over.
    events.clear();
    auto network = make(*c.files);
    network->login("app", {"publish_stream"}, listener());
    // Logging out again is how the first row gets a listener to answer to but no session.
    if (!c.login) network->logout();
    network->request("me/feed", c.method, kPost);
    frame();
    ASSERT_FALSE(events.empty());
    // Login and logout may be answered in the same frame, so the request's answer is looked for at
    // the end of the list.
    EXPECT_EQ(events.back().type, "request");
    EXPECT_TRUE(events.back().isError);
    EXPECT_TRUE(says(events.back(), c.words)) << events.back().response;
  }
  // The first two rows use the writable folder, and a refused request must not even create the
  // file there.
  EXPECT_FALSE(files.exists(files.documentsPath(kLocalSocialOutboxFile)));
}

TEST_F(SocialNetworkTest, DamagedOutboxIsSetAsideAndANewOneStarted) {
  // The test writes the damaged file itself before the service has stored anything, so the folder
  // has to exist already.
  fs::create_directories(root / "docs");
  const auto aside = [&](const char* suffix) {
    return files.readFile(root / "docs" / (std::string(kLocalSocialOutboxFile) + suffix));
  };
  auto network = make(files);
  network->login("app", {}, listener());
  for (const char* damaged : {"{ not json", "[ cut"}) {
    // Opening the stream empties the file, so the second round replaces the good outbox left by
    // the first. The same network must notice this, which means it reads the file again for each
    // post.
    std::ofstream(files.documentsPath(kLocalSocialOutboxFile)) << damaged;
    network->request("me/feed", "POST", kPost);
    frame();
    // Just the new post is there: nothing is salvaged from the damaged text.
    EXPECT_EQ(outbox().size(), 1u);
  }
  // The second damaged outbox goes beside the first instead of over it.
  EXPECT_EQ(aside(".damaged"), std::optional<std::string>("{ not json"));
  EXPECT_EQ(aside(".damaged-2"), std::optional<std::string>("[ cut"));
}

TEST_F(SocialNetworkTest, AnOutboxNestedFarTooDeepIsSetAsideAndThePostStored) {
  fs::create_directories(root / "docs");
  // The brackets balance, so this is well-formed JSON, 100,000 levels deep. A syntax check would
  // accept it, while code that walks it by recursion could run out of stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  std::ofstream(files.documentsPath(kLocalSocialOutboxFile)) << deep;
  auto network = make(files);
  network->login("app", {}, listener());
  network->request("me/feed", "POST", kPost);
  frame();
  ASSERT_FALSE(events.empty());
  EXPECT_FALSE(events.back().isError) << events.back().response;
  EXPECT_EQ(outbox().size(), 1u);
  // The old outbox is kept byte for byte.
  EXPECT_EQ(files.readFile(root / "docs" / (std::string(kLocalSocialOutboxFile) + ".damaged")), deep);
}

TEST_F(SocialNetworkTest, ListenerMayRetryAndDestroyedServiceDeliversNothing) {
  auto network = make(files);
  int logins = 0;
  // The listener logs in again while it is itself being called, and that login replaces it. The
  // service must therefore cope with losing the listener it is just running.
  network->login("app", {}, [&](const SocialEvent& e) {
    events.push_back(e);
    if (e.phase == "login" && ++logins < 3) network->login("app", {}, listener());
  });
  frame();
  frame();
  EXPECT_EQ(events.size(), 2u);  // the second login replaced the listener that retried

  network->request("me/feed", "POST", kPost);
  // The post's answer is still due at this point. The next timer step must drop it rather than
  // call into the destroyed service.
  network.reset();
  frame();
  EXPECT_EQ(events.size(), 2u);
}

TEST(RecordingSocialNetwork, AnswersWithScriptedOutcomesOnTheNextFrame) {
  VirtualClock clock;
  Timers timers(clock);
  RecordingSocialNetwork network(timers);
  std::vector<SocialEvent> events;
  const auto frame = [&] {
    clock.advanceFrames(1);
    timers.step(clock.now());
  };
  // Scripted outcomes are used up in order, one for each login or request. The third login and the
  // second request find nothing scripted and succeed.
  network.scriptLogin(LoginOutcome::Failed);
  network.scriptLogin(LoginOutcome::Cancelled);
  network.scriptRequest(false, "server error");
  network.login("app", {"publish_stream"}, [&](const SocialEvent& e) { events.push_back(e); });
  network.login("app", {"publish_stream"}, [&](const SocialEvent& e) { events.push_back(e); });
  network.login("app", {"publish_stream"}, [&](const SocialEvent& e) { events.push_back(e); });
  network.request("me/feed", "POST", kPost);
  network.request("me/feed", "POST", kPost);
  network.logout();
  EXPECT_TRUE(events.empty());
  frame();
  // All six answers arrive in one frame, in the order of the calls. A cancelled login has its own
  // phase and does not count as an error.
  const std::vector<SocialEvent> expected{
      {"session", "loginFailed", true, ""}, {"session", "loginCancelled", false, ""},
      {"session", "login", false, ""},      {"request", "", true, "server error"},
      {"request", "", false, ""},           {"session", "logout", false, ""},
  };
  EXPECT_EQ(events, expected);
  // An emitted event reaches the listener at once, without a frame in between.
  network.emit({"dialog", "", false, "dialog answer"});
  EXPECT_EQ(events.back().response, "dialog answer");

  EXPECT_EQ(network.loginCount(), 3);
  ASSERT_EQ(network.requests().size(), 2u);
  EXPECT_EQ(network.requests()[0].fields, kPost);
  EXPECT_EQ(network.calls().front().permissions, std::vector<std::string>{"publish_stream"});
  EXPECT_EQ(network.calls().back().name, "logout");
}

TEST(RecordingSocialNetwork, NeverAnswersWhenScriptedSo) {
  VirtualClock clock;
  Timers timers(clock);
  RecordingSocialNetwork network(timers);
  std::vector<SocialEvent> events;
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      clock.advanceFrames(1);
      timers.step(clock.now());
    }
  };
  const auto listen = [&](const SocialEvent& e) { events.push_back(e); };
  // The login gets no answer, yet its listener is in place and receives the answers to the
  // requests.
  network.scriptLogin(LoginOutcome::NoAnswer);
  network.scriptRequestNoAnswer();
  network.login("app", {}, listen);
  network.request("me/feed", "POST", kPost);
  network.request("me/feed", "POST", kPost);  // the script is used up: answered
  // Ten seconds at 60 frames a second, to show that the missing answers do not merely come late.
  frames(600);
  EXPECT_EQ(events, (std::vector<SocialEvent>{{"request", "", false, ""}}));

  events.clear();
  network.setAnswering(false);  // a network that swallows everything
  // An outcome scripted during the silence is not used up by the swallowed request; it waits for
  // the first request that is answered again.
  network.scriptRequest(false, "kept for later");
  network.login("app", {}, listen);
  network.request("me/feed", "POST", kPost);
  network.logout();
  frames(600);
  EXPECT_TRUE(events.empty());
  // Three calls from the first half and three from the second.
  EXPECT_EQ(network.calls().size(), 6u);  // still recorded
  network.setAnswering(true);
  network.request("me/feed", "POST", kPost);
  frames(1);
  // The swallowed calls are not answered afterwards. The request is answered although logout came
  // before it: this network does not check for a session, and the listener stays.
  EXPECT_EQ(events, (std::vector<SocialEvent>{{"request", "", true, "kept for later"}}));
}

}  // namespace
}  // namespace platform
