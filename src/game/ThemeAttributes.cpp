/*
 * Turns the theme module's JSON into theme records and hands out the list that the catalogues
 * hold. Each field is read through a record reader that carries the record's location, so a report
 * about a bad value can name its place.
 */
#include "game/ThemeAttributes.hpp"

#include "game/Catalogues.hpp"
#include "platform/data_modules.hpp"
#include "platform/platform.hpp"
#include "vandrel/io/RecordReader.hpp"

namespace game {

namespace {

// The count is checked before the loop, as the loop indexes four entries whatever the list holds.
ThemeColor color(const vandrel::RecordReader& r, const std::string& key) {
  const nlohmann::json& v = r.field(key);
  if (!v.is_array() || v.size() != 4) r.fail(key, "is not a list of four components");
  ThemeColor c{};
  for (std::size_t i = 0; i < 4; ++i) {
    // The integer test comes first: without it `get<int>` would cut 12.5 down to 12 and accept it.
    // Both ends are allowed, so 0 and 255 pass while 256 is reported.
    if (!v[i].is_number_integer() || v[i].get<int>() < 0 || v[i].get<int>() > 255) {
      r.fail(key, "holds a component outside 0 to 255");
    }
    c[i] = v[i].get<int>();
  }
  return c;
}

platform::Point point(const vandrel::RecordReader& r) { return {r.number("x"), r.number("y")}; }

}  // namespace

ThemeAttributes ThemeAttributes::fromJson(const nlohmann::json& record, const std::string& where) {
  const vandrel::RecordReader r(record, where);
  ThemeAttributes t;
  t.id = r.text("id");
  t.petShopItemId = r.text("petShopItemId");
  t.themeSelectorPicture = r.text("themeSelectorPicture");
  // An absent offset leaves the optional empty, which a reader can tell from an offset of 0.
  if (r.has("themeSelectorPicturePosOffsetX"))
    t.themeSelectorPicturePosOffsetX = r.number("themeSelectorPicturePosOffsetX");
  t.trackConfig = r.text("trackConfig");
  t.background = r.text("background");
  t.foreground = r.text("foreground");
  t.decoration = r.text("decoration");
  t.distanceMark = r.text("distanceMark");
  t.distanceMarkTextColor = color(r, "distanceMarkTextColor");
  t.distanceMarkTextPosOffsetiOS = point(r.child("distanceMarkTextPosOffsetiOS"));
  t.distanceMarkTextPosOffsetAndroid = point(r.child("distanceMarkTextPosOffsetAndroid"));
  t.distanceMarkActive = r.text("distanceMarkActive");
  t.distanceMarkActiveTextColor = color(r, "distanceMarkActiveTextColor");
  if (r.has("music")) t.music = r.text("music");
  t.homePageBg = r.text("homePageBg");
  return t;
}

std::vector<ThemeAttributes> readThemes(const nlohmann::json& module) {
  return vandrel::readRecords<ThemeAttributes>(module, "themes");
}

const std::vector<ThemeAttributes>& themes() { return catalogues().themes(); }

}  // namespace game
