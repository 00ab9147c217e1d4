// The screens', dialogs' and buttons' pictures in the generated resource root: both resolutions of every
// picture the game asks for, the image-size tables' rows, and the German versions.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "asset_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using namespace assettest;

// A picture the game asks for by path; `pressed` is the pressed picture of a button; `german` marks the
// pictures with words, which have a German version.
struct Picture {
  // The same string serves as the key into the size tables and, through localized(), as the file
  // to open in a language folder. It names the normal resolution; twin() gives the "@2"
  // counterpart, so a row here must not list that one itself.
  const char* path;
  // Null for a picture without a pressed version. Code that walks the table has to test it first,
  // because building a std::string from a null pointer is undefined.
  const char* pressed;
  // Covers the pressed picture as well as the normal one. False is a claim of its own, not a mere
  // absence of one: the first test then requires that the German folder and the German table do
  // not have the picture.
  bool german;
};

// clang-format off
const Picture kPictures[] = {
    {"graphics/preloader_bg.png", nullptr, true},
    {"graphics/commonDialog/dialog.png", nullptr, false},
    {"graphics/commonDialog/dialogText_unlock.png", nullptr, true},
    {"graphics/commonDialog/dialogText_redeem.png", nullptr, true},
    {"graphics/commonDialog/dialogText_notEnough.png", nullptr, true},
    {"graphics/commonDialog/cancelBtn.png", "graphics/commonDialog/cancelBtnSel.png", true},
    {"graphics/commonDialog/unlockBtn.png", "graphics/commonDialog/unlockBtnSel.png", true},
    {"graphics/commonDialog/dismissBtn.png", "graphics/commonDialog/dismissBtnSel.png", true},
    {"graphics/commonDialog/dialog_yesPlay_btn.png", "graphics/commonDialog/dialog_yesPlay_btnSel.png", true},
    {"graphics/pauseDialog/gamePaused_bg_only.png", nullptr, false},
    {"graphics/pauseDialog/replay_btn.png", "graphics/pauseDialog/replay_btnSel.png", false},
    {"graphics/pauseDialog/gamePaused_mainMenu_btn.png", "graphics/pauseDialog/gamePaused_mainMenu_btnSel.png", true},
    {"graphics/pauseDialog/gamePaused_resume_btn.png", "graphics/pauseDialog/gamePaused_resume_btnSel.png", true},
    {"graphics/gameOverDialog/headline.png", nullptr, true},
    {"graphics/gameOverDialog/gameOver_playAgain_btn.png", "graphics/gameOverDialog/gameOver_playAgain_btnSel.png", true},
    {"graphics/gameOverDialog/resurrect_btn.png", "graphics/gameOverDialog/resurrect_btnSel.png", true},
    {"graphics/gameOverDialog/gameOver_mainMenu_btn.png", "graphics/gameOverDialog/gameOver_mainMenu_btnSel.png", false},
    {"graphics/gameOverDialog/facebook_btn.png", "graphics/gameOverDialog/facebook_btnSel.png", false},
    {"graphics/gameOverDialog/starIco.png", nullptr, false},
    {"graphics/toolsDialog/headline.png", nullptr, false},
    {"graphics/toolsDialog/postscore_btn.png", "graphics/toolsDialog/postscore_btnSel.png", false},
    {"graphics/toolsDialog/fanpage_btn.png", "graphics/toolsDialog/fanpage_btnSel.png", false},
    {"graphics/toolsDialog/flags/flagBrit_btn.png", "graphics/toolsDialog/flags/flagBrit_btnSel.png", false},
    {"graphics/toolsDialog/flags/flagUSA_btn.png", "graphics/toolsDialog/flags/flagUSA_btnSel.png", false},
    {"graphics/toolsDialog/flags/flagGer_btn.png", "graphics/toolsDialog/flags/flagGer_btnSel.png", false},
    {"graphics/toolsDialog/soundOn.png", "graphics/toolsDialog/soundOn_Sel.png", false},
    {"graphics/toolsDialog/soundOff.png", "graphics/toolsDialog/soundOff_Sel.png", false},
    {"graphics/toolsDialog/done_btn.png", "graphics/toolsDialog/done_btnSel.png", false},
    {"graphics/petShopScreen/tooltip/teleportHelp_bg.png", nullptr, false},
    {"graphics/petShopScreen/tooltip/teleportHelp_headline.png", nullptr, true},
    {"graphics/petShopScreen/tooltip/teleportHelp_text.png", nullptr, true},
    {"graphics/petShopScreen/tooltip/closeBtn.png", "graphics/petShopScreen/tooltip/closeBtnSel.png", true},
    {"graphics/gameScreen/achievement_bar.png", nullptr, true},
    {"graphics/gameScreen/pause_btn.png", "graphics/gameScreen/pause_btnSel.png", false},
    {"graphics/gameScreen/TouchToJump.png", nullptr, true},
    {"graphics/gameScreen/ingameScore.png", nullptr, false},
    {"graphics/gameScreen/life.png", nullptr, false},
    {"graphics/gameScreen/teleportIco-B.png", nullptr, false},
    {"graphics/menuScreen/hp_playBtn.png", "graphics/menuScreen/hp_playBtnSel.png", true},
    {"graphics/menuScreen/infoBtn.png", "graphics/menuScreen/infoBtn_Sel.png", false},
    {"graphics/menuScreen/tools_btn.png", "graphics/menuScreen/tools_btnSel.png", false},
    {"graphics/menuScreen/openfeint_btn.png", "graphics/menuScreen/openfeint_btnSel.png", false},
    {"graphics/menuScreen/fb_postScore_btn.png", "graphics/menuScreen/fb_postScore_btnSel.png", true},
    {"graphics/menuScreen/stars_btn.png", "graphics/menuScreen/stars_btnSel.png", false},
    {"graphics/infoScreen/bg.jpg", nullptr, false},
    {"graphics/infoScreen/texts.png", nullptr, true},
    {"graphics/infoScreen/bg_headline.png", nullptr, true},
    {"graphics/infoScreen/closeBtn.png", "graphics/infoScreen/closeBtn_Sel.png", true},
    {"graphics/infoScreen/copyright.png", nullptr, true},
    {"graphics/dogSelection/bg.png", nullptr, false},
    {"graphics/dogSelection/headline.png", nullptr, true},
    {"graphics/dogSelection/mainmenuBtn.png", "graphics/dogSelection/mainmenuBtnSel.png", true},
    {"graphics/dogSelection/nextBtn.png", "graphics/dogSelection/nextBtnSel.png", true},
    {"graphics/dogSelection/petshopBtn.png", "graphics/dogSelection/petshopBtnSel.png", true},
    {"graphics/dogSelection/unlockBtn.png", nullptr, true},
    {"graphics/themeSelection/bg.png", nullptr, false},
    {"graphics/themeSelection/headline.png", nullptr, true},
    {"graphics/themeSelection/backBtn.png", "graphics/themeSelection/backBtnSel.png", true},
    {"graphics/themeSelection/playBtn.png", "graphics/themeSelection/playBtnSel.png", true},
    {"graphics/themeSelection/unlockBtn.png", "graphics/themeSelection/unlockBtnSel.png", true},
    {"graphics/petShopScreen/bg.jpg", nullptr, false},
    {"graphics/petShopScreen/headline.png", nullptr, true},
    {"graphics/petShopScreen/backBtn.png", "graphics/petShopScreen/backBtnSel.png", true},
    {"graphics/petShopScreen/starsBg.png", nullptr, false},
    {"graphics/petShopScreen/items/item_bg.png", nullptr, false},
    {"graphics/petShopScreen/items/item_unlockBtn.png", nullptr, false},
    {"graphics/petShopScreen/items/item_unlocked.png", nullptr, false},
    {"graphics/petShopScreen/items/item_priceBtn.png", nullptr, false},
    {"graphics/petShopScreen/items/topMenu/item_menuBadge.png", nullptr, false},
    {"graphics/petShopScreen/items/topMenu/item_menuThemes.png", nullptr, false},
    {"graphics/petShopScreen/items/topMenu/item_menuThemesName.png", nullptr, true},
    {"graphics/petShopScreen/items/topMenu/item_menuPets.png", nullptr, false},
    {"graphics/petShopScreen/items/topMenu/item_menuPetsName.png", nullptr, true},
    {"graphics/petShopScreen/items/topMenu/item_menuExtras.png", nullptr, false},
    {"graphics/petShopScreen/items/topMenu/item_menuExtrasName.png", nullptr, false},
    {"graphics/petShopScreen/items/themes/item_shanghai.png", nullptr, false},
    {"graphics/petShopScreen/items/themes/item_medieval.png", nullptr, false},
    {"graphics/petShopScreen/items/themes/item_alpine.png", nullptr, false},
    {"graphics/petShopScreen/items/themes/item_night.png", nullptr, false},
    {"graphics/petShopScreen/items/themes/item_space.png", nullptr, false},
    {"graphics/petShopScreen/items/themes/item_pacific.png", nullptr, false},
    {"graphics/petShopScreen/items/pets/item_jrt.png", nullptr, false},
    {"graphics/petShopScreen/items/pets/item_corgi.png", nullptr, false},
    {"graphics/petShopScreen/items/pets/item_collie.png", nullptr, false},
    {"graphics/petShopScreen/items/pets/item_boxer.png", nullptr, false},
    {"graphics/petShopScreen/items/extras/item_teleport5.png", nullptr, false},
    {"graphics/petShopScreen/items/extras/item_teleport20.png", nullptr, false},
    {"graphics/petShopScreen/items/extras/item_teleport100.png", nullptr, false},
    {"graphics/petShopScreen/items/extras/questionMark.png", "graphics/petShopScreen/items/extras/questionMarkSel.png", false},
};
// clang-format on

std::vector<std::pair<std::string, bool>> allFiles() {
  // Flattens the table to one entry per file, so that a pressed picture gets the same checks as a
  // normal one. The row of cancelBtn.png yields two pairs, both marked German, while the row of
  // dialog.png yields one pair marked false. The "@2" names are not added here; the tests derive
  // them with twin().
  std::vector<std::pair<std::string, bool>> out;
  for (const Picture& p : kPictures) {
    out.emplace_back(p.path, p.german);
    if (p.pressed != nullptr) out.emplace_back(p.pressed, p.german);
  }
  return out;
}

// The tables are read once: they are large and every test walks them.
const nlohmann::ordered_json& tableOf(const std::string& lang) {
  // Both tables are loaded on the first call, whichever language it asks for, and live until the
  // program ends, so references and pointers to them stay valid across tests. The ordered JSON
  // type keeps the rows in the order of the source, which the check of the last rows depends on.
  static const nlohmann::ordered_json en = sizeTable("en");
  static const nlohmann::ordered_json de = sizeTable("de");
  // A name other than "de" gets the English table, so a misspelt language would not be noticed
  // here.
  return lang == "de" ? de : en;
}

// Gives the tests both size tables under short names. GoogleTest builds a new fixture object for
// each test, but the members merely take the addresses of the shared tables, so nothing is parsed
// again.
class UiPictures : public ::testing::Test {
 protected:
  const nlohmann::ordered_json* en_ = &tableOf("en");
  const nlohmann::ordered_json* de_ = &tableOf("de");
};

// Both resolutions exist, each with its row, the row giving the file's pixel size and the "@2" file about
// twice the normal one. German versions where the picture has words, and none where it has not: such a
// picture comes from the English folder, so the two languages cannot drift apart.
TEST_F(UiPictures, EveryPictureHasBothResolutionsAndItsRows) {
  // Walks from the list of pictures to the files and rows. The opposite direction, from the rows
  // to the files, is covered by EveryRowMatchesItsFile.
  for (const auto& [path, german] : allFiles()) {
    SCOPED_TRACE(path);
    for (const std::string lang : {"en", "de"}) {
      SCOPED_TRACE(lang);
      const auto& table = lang == "en" ? *en_ : *de_;
      // A picture without words must have neither a German file nor a German row. The continue is
      // needed after that, since the size checks below assert that the file exists and would end
      // the test on the first such picture.
      if (lang == "de" && !german) {
        EXPECT_FALSE(fs::exists(localized(lang, path)));
        EXPECT_FALSE(row(table, path).has_value());
        continue;
      }
      // The sizes are optional and empty when none could be read, hence the two assertions before
      // the values are dereferenced. An assertion leaves the whole test, so the pictures after a
      // missing one are not looked at in that run.
      const auto normal = pixelSize(localized(lang, path));
      const auto doubled = pixelSize(localized(lang, twin(path)));
      ASSERT_TRUE(normal.has_value());
      ASSERT_TRUE(doubled.has_value());
      // Optional is compared with optional: a missing row is empty and therefore unequal to the
      // size just read, so no separate check for the row's presence is needed.
      EXPECT_EQ(row(table, path), normal);
      EXPECT_EQ(row(table, twin(path)), doubled);
      // The extra pixel allows for an odd "@2" size whose half was rounded down. dialogText_unlock
      // is 627 by 385 at double size and 313 by 192 at normal size: 2 * 313 + 1 = 627 and 2 * 192
      // + 1 = 385, both at the upper limit. An even size such as 326 by 110 against 163 by 55
      // meets the lower one.
      EXPECT_GE(doubled->width, 2 * normal->width);
      EXPECT_LE(doubled->width, 2 * normal->width + 1);
      EXPECT_GE(doubled->height, 2 * normal->height);
      EXPECT_LE(doubled->height, 2 * normal->height + 1);
    }
  }
}

// A German picture really is another picture, and a pressed picture differs from the normal one.
TEST_F(UiPictures, GermanAndPressedPicturesDiffer) {
  for (const auto& [path, german] : allFiles()) {
    if (!german) continue;
    SCOPED_TRACE(path);
    // Whole file contents are compared, at both resolutions. Wrapping the comparison in
    // EXPECT_TRUE keeps the picture bytes out of the failure message, which EXPECT_NE would print.
    EXPECT_TRUE(readFile(localized("en", path)) != readFile(localized("de", path)));
    EXPECT_TRUE(readFile(localized("en", twin(path))) != readFile(localized("de", twin(path))));
  }
  // Goes over the table itself and not over allFiles(), because the flattened list no longer tells
  // which pressed picture belongs to which normal one.
  for (const Picture& p : kPictures) {
    if (p.pressed == nullptr) continue;
    SCOPED_TRACE(p.path);
    for (const std::string lang : {"en", "de"}) {
      // Without words there is no German file to read, so such a button is compared in English
      // alone.
      if (lang == "de" && !p.german) continue;
      EXPECT_TRUE(readFile(localized(lang, p.path)) != readFile(localized(lang, p.pressed))) << lang;
    }
  }
}

// Pins chosen rows to literal numbers. The other tests compare tables with files, so they would
// still pass if a picture and its row changed size together; this one would not.
TEST_F(UiPictures, SizeTablesHoldTheBindingRows) {
  struct Row {
    const char* path;
    int width;
    int height;
  };
  // Rows whose size is the same in both languages, so one literal is checked against both tables.
  // A German picture of another size would have to leave this list.
  const Row inBoth[] = {
      {"graphics/commonDialog/cancelBtn.png", 163, 55},
      {"graphics/commonDialog/cancelBtn@2.png", 326, 110},
      {"graphics/commonDialog/dialogText_unlock.png", 313, 192},
      {"graphics/commonDialog/dialogText_unlock@2.png", 627, 385},
      {"graphics/commonDialog/dismissBtn.png", 163, 55},
      {"graphics/commonDialog/unlockBtn.png", 163, 55},
      {"graphics/themeSelection/unlockBtnSel@2.png", 600, 600},
  };
  for (const Row& r : inBoth) {
    SCOPED_TRACE(r.path);
    // The parentheses around Size{...} are required: the preprocessor does not treat braces as
    // grouping and would split the macro argument at the comma.
    EXPECT_EQ(row(*en_, r.path), (Size{r.width, r.height}));
    EXPECT_EQ(row(*de_, r.path), (Size{r.width, r.height}));
  }
  // The dialog background has no words, so its row exists in English and must be absent in German,
  // in line with its false mark in kPictures.
  EXPECT_EQ(row(*en_, "graphics/commonDialog/dialog.png"), (Size{313, 192}));
  EXPECT_FALSE(row(*de_, "graphics/commonDialog/dialog.png").has_value());
  ASSERT_FALSE(en_->empty());
  ASSERT_FALSE(de_->empty());
  // Each loop overwrites the name until the last row is left. That is the last row in file order
  // thanks to the ordered JSON type; a plain nlohmann::json object would sort its keys and could
  // end on another one.
  std::string lastEn, lastDe;
  for (const auto& [key, value] : en_->items()) lastEn = key;
  for (const auto& [key, value] : de_->items()) lastDe = key;
  // The expected names fix where each table ends, so a table that is cut short or gets rows
  // appended fails here even if its remaining rows are right.
  EXPECT_EQ(lastEn, "graphics/trackThemes/train/homePageBg@2.jpg");
  EXPECT_EQ(row(*en_, lastEn), (Size{1140, 760}));
  EXPECT_EQ(lastDe, "graphics/themeSelection/unlockBtnSel@2.png");
}

// Every row of either table names a file of its language folder with exactly that pixel size, and every
// German row has an English one for the same path (the default language lists every picture).
TEST_F(UiPictures, EveryRowMatchesItsFile) {
  for (const std::string lang : {"en", "de"}) {
    const auto& table = lang == "en" ? *en_ : *de_;
    for (const auto& [path, size] : table.items()) {
      SCOPED_TRACE(lang + " " + path);
      const auto px = pixelSize(localized(lang, path));
      // Has to come before the dereference below: a row that names a missing file has no pixel
      // size.
      ASSERT_TRUE(px.has_value());
      EXPECT_EQ(*px, entrySize(size));
      if (lang == "de") {
        // The reverse is not demanded, as pictures without words have an English row and no German
        // one.
        EXPECT_TRUE(en_->contains(path));
      }
    }
  }
}

}  // namespace
