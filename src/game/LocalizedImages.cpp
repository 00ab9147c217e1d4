/*
 * Creates a picture at the width and height listed in the JSON table of its language, or a logged
 * placeholder when none is listed.
 */
#include "game/LocalizedImages.hpp"

#include "core/AppController.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/platform.hpp"

namespace game::LocalizedImages {

std::shared_ptr<platform::DisplayObject> image(const std::string& path, const std::string& language) {
  const nlohmann::json* table =
      platform::current().data().tryLoad("graphics_localized." + language + ".graphics.metadata");
  // A missing table, a missing "images" section and an unlisted path all end at the placeholder; a
  // listed row must hold both sizes, since at() throws without them.
  if (table != nullptr && table->contains("images")) {
    const nlohmann::json& images = table->at("images");
    if (const auto it = images.find(path); it != images.end()) {
      return platform::Image::create("graphics_localized/" + language + "/" + path, it->at("width").get<double>(),
                                     it->at("height").get<double>());
    }
  }
  AppController::log("Error: no size for the picture " + path + ".");
  auto placeholder = platform::Rect::create(-16, -16, 32, 32);
  placeholder->setFillColor({1, 0, 1, 1});
  return placeholder;
}

}  // namespace game::LocalizedImages
