// The tools dialog: the language flags, the sound switch, the social buttons, done and the back key.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "DialogFixture.hpp"
#include "core/Setup.hpp"
#include "core/SoundController.hpp"
#include "gui/dialogs/ToolsDialog.hpp"
#include "localization/ResourceManager.hpp"
#include "platform/console.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/headless/recording_social_network.hpp"
#include "vandrel/ui/SwitchButtonGroup.hpp"

namespace game {
namespace {

// Drives the tools dialog through the layer's toolsDialog() and compares its buttons with the
// state they change. Flags write Session::language and switch the resource directory, the sound
// buttons flip Session::sound together with the mute, and the social buttons reach a recording
// network and shell. Flags, sound and social buttons leave the dialog open; "done" closes it with
// a result and the back key closes it without one. taps() is checked alongside, because the flags
// and the sound switch must stay silent. Session values are shared, so tests set those they depend
// on before opening.
class Tools : public dialogtest::DialogFixture {
 protected:
  explicit Tools(testsupport::DriverOptions options = {}) : DialogFixture(std::move(options)) {}
  std::shared_ptr<ToolsDialog> open() {
    layer->toolsDialog(recorder());
    return std::dynamic_pointer_cast<ToolsDialog>(topDialog());
  }
  // The ids of the active flags, British, US, German order.
  static std::vector<std::string> active(const ToolsDialog& dialog) {
    // The picture checks in the loop use EXPECT because ASSERT returns without a value and would
    // not compile in a function that returns a list.
    std::vector<std::string> ids;
    for (const auto& flag : dialog.flags()) {
      if (flag->isSwitchActive()) ids.push_back(flag->name());
      // An active flag shows its pressed picture, an inactive one its normal picture.
      EXPECT_EQ(flag->overView()->isVisible(), flag->isSwitchActive()) << flag->name();
      EXPECT_EQ(flag->defaultView()->isVisible(), !flag->isSwitchActive()) << flag->name();
    }
    return ids;
  }
};

TEST_F(Tools, TheFlagOfTheStoredLanguageIsActive) {
  struct Case {
    std::optional<std::string> language;
    std::vector<std::string> active;
  };
  // Having no stored language counts as British. Otherwise the whole id must match: "en" lights
  // neither English flag, and "fr" leaves all three inactive.
  for (const Case& c : {Case{std::nullopt, {"en_GB"}}, Case{"en_GB", {"en_GB"}}, Case{"en_US", {"en_US"}},
                        Case{"de", {"de"}}, Case{"fr", {}}, Case{"en", {}}}) {
    SCOPED_TRACE(c.language.value_or("none"));
    Session::language = c.language;
    const auto dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(dialog->flags().size(), 3U);
    EXPECT_EQ(dialog->flags()[0]->name(), "en_GB");
    EXPECT_EQ(dialog->flags()[1]->name(), "en_US");
    EXPECT_EQ(dialog->flags()[2]->name(), "de");
    EXPECT_EQ(active(*dialog), c.active);
    driver.back();
  }
}

TEST_F(Tools, PressingAFlagSwitchesTheLanguageAtOnceWithoutASoundAndBackKeepsTheChoice) {
  const auto dialog = open();
  const std::string headline = dialog->children()[1]->name();
  // Asks the dialog for its flags on every call: index 1 is en_US and index 2 is de.
  const auto flag = [&](int i) { return dialog->flags()[static_cast<std::size_t>(i)]; };
  ASSERT_TRUE(driver.tap(*flag(2)));
  EXPECT_EQ(Session::language, "de");
  EXPECT_EQ(AppController::resourceManager->languageDirectory(), "de");
  EXPECT_EQ(active(*dialog), std::vector<std::string>{"de"});
  ASSERT_TRUE(driver.tap(*flag(1)));
  EXPECT_EQ(Session::language, "en_US");
  // The directory is not the id: en_US reads from "en", whereas de has the same name for both.
  EXPECT_EQ(AppController::resourceManager->languageDirectory(), "en");
  EXPECT_EQ(active(*dialog), std::vector<std::string>{"en_US"});
  // The active flag once more: nothing changes.
  Session::language = "marker";
  // The marker would reveal a write: had this tap set the language again, "en_US" would have
  // replaced it.
  ASSERT_TRUE(driver.tap(*flag(1)));
  EXPECT_EQ(Session::language, "marker");
  // Puts the real choice back for the check after the back key.
  Session::language = "en_US";
  // Three flag presses so far and no tap sound; the back key below makes the first.
  EXPECT_EQ(taps(), 0);
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_EQ(dialog->children()[1]->name(), headline) << "the dialog is not rebuilt";
  // The back key closes it without a result; the choice stays.
  EXPECT_TRUE(driver.back());
  EXPECT_EQ(taps(), 1);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_EQ(Session::language, "en_US");
}

TEST_F(Tools, TheSoundSwitchShowsTheStateAndEachPressSwapsItAndTheMute) {
  for (bool onAtOpening : {true, false}) {
    SCOPED_TRACE(onAtOpening);
    SoundController::setMuted(!onAtOpening);
    // Muting must also have written Session::sound, or the round would start from a wrong state.
    ASSERT_EQ(Session::sound, onAtOpening);
    const auto dialog = open();
    // Taken per round, since closing with the back key at the end of the first one adds a tap.
    const int tapsBefore = taps();
    bool on = onAtOpening;
    // Opened with sound on, the presses give off, on, off, so both directions are covered from
    // either start.
    for (int press = 0; press < 3; ++press) {
      EXPECT_EQ(dialog->soundOnButton()->isVisible(), on);
      EXPECT_EQ(dialog->soundOffButton()->isVisible(), !on);
      // Only one of the two buttons is visible at a time, so the tap goes to the one matching the
      // current state.
      ASSERT_TRUE(driver.tap(on ? *dialog->soundOnButton() : *dialog->soundOffButton()));
      on = !on;
      EXPECT_EQ(Session::sound, on);
      EXPECT_EQ(SoundController::muted(), !on);
    }
    EXPECT_EQ(taps(), tapsBefore);
    driver.back();
  }
}

TEST_F(Tools, PostScoreAndFanPageStayOpenAndDoneReportsDone) {
  Session::bestScore = 321;
  driver.socialNetwork()->setAnswering(false);  // no alert over the dialog: it does not wait for the post
  const auto dialog = open();
  ASSERT_TRUE(tapButton("postScore"));
  EXPECT_EQ(driver.socialNetwork()->loginCount(), 1) << "the first post logs in";
  // Logged in, the best score goes straight out.
  Session::facebookLoggedIn = true;
  ASSERT_TRUE(tapButton("postScore"));
  const auto requests = driver.socialNetwork()->requests();
  // One request from two presses: the first, made while logged out, led to a login and sent no
  // post.
  ASSERT_EQ(requests.size(), 1U);
  EXPECT_NE(requests[0].fields.at("message").find("321"), std::string::npos) << requests[0].fields.at("message");
  ASSERT_TRUE(tapButton("fanPage"));
  EXPECT_EQ(driver.shell().openedURLs(), std::vector<std::string>{setup().facebookFanpageUrl});
  // Two presses on the post button and one on the fan page, each with a sound.
  EXPECT_EQ(taps(), 3);
  // Without a browser the page is named on the error console; the dialog stays as it is.
  std::vector<std::string> console;
  // The listener copies every line into a string, because a string_view does not own its
  // characters.
  const platform::Handle listening =
      platform::Console::instance().addListener([&](std::string_view line) { console.emplace_back(line); });
  driver.shell().setOpenURLResult(false);
  ASSERT_TRUE(tapButton("fanPage"));
  EXPECT_EQ(console, std::vector<std::string>{"system: cannot open the page " + setup().facebookFanpageUrl});
  EXPECT_EQ(taps(), 4);
  EXPECT_TRUE(dialog->isOpen());
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(tapButton("done"));
  EXPECT_EQ(results, std::vector<std::string>{"done"});
  EXPECT_EQ(taps(), 5);
  EXPECT_EQ(topDialog(), nullptr);
}

class ToolsOnAGermanDevice : public Tools {
 protected:
  // german() is static, as it runs before the base class is constructed.
  ToolsOnAGermanDevice() : Tools(german()) {}
  static testsupport::DriverOptions german() {
    testsupport::DriverOptions options;
    options.localeIdentifier = "de_DE";
    options.language = "de";
    return options;
  }
};

TEST_F(ToolsOnAGermanDevice, ALanguageNeverChosenShowsTheBritishFlag) {
  // Makes sure that the device language took effect; otherwise the British flag below would not
  // show that the flags ignore it.
  ASSERT_EQ(AppController::resourceManager->languageDirectory(), "de");
  const auto dialog = open();
  EXPECT_EQ(active(*dialog), std::vector<std::string>{"en_GB"});
}

}  // namespace
}  // namespace game
