/*
 * Serves localized tables and pictures from the current language folder, with the default folder
 * behind it. Tables go through one loader that checks their shape and reports a fall-back. A
 * picture needs two things, a size from the metadata table and a file, and the two are looked up
 * separately, so they may come from different folders. Faults in pictures end in a placeholder,
 * while an unusable default table throws.
 */
#include "localization/ResourceManager.hpp"

#include "platform/console.hpp"
#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

namespace game {

namespace {

constexpr double kPlaceholderSize = 64;

// Module names are dotted: folder "de" and leaf "setup" give "graphics_localized.de.setup".
std::string moduleName(const std::string& folder, std::string_view leaf) {
  return std::string(kLocalizedRoot) + "." + folder + "." + std::string(leaf);
}

std::string filePath(const std::string& folder, std::string_view path) {
  return std::string(kLocalizedRoot) + "/" + folder + "/" + std::string(path);
}

}  // namespace

// Leaves current_ empty, so folder() answers with the default until a language is set.
ResourceManager::ResourceManager()
    : default_(platform::current().data().read(kLocalizationModule, [](const nlohmann::json& table) {
        return table.at("default").get<std::string>();
      })) {}

void ResourceManager::reportFallback(const std::string& wanted, const std::string& why,
                                     const std::string& instead) const {
  // The set is keyed by module name alone, so a later fault of another kind in the same module
  // stays silent. It is mutable because the const lookups report through here.
  if (!reported_.insert(wanted).second) return;
  platform::Console::instance().printErrorLine(why + "; " + instead);
}

// Nothing is loaded or checked here; an unusable folder shows up at the next lookup.
void ResourceManager::setLanguageDirectory(std::string folder) { current_ = std::move(folder); }

const nlohmann::json& ResourceManager::localizedModule(std::string_view leaf) const {
  const auto& data = platform::current().data();
  const std::string wanted = moduleName(folder(), leaf);
  const std::string fallback = moduleName(default_, leaf);
  std::string error;
  const nlohmann::json* module = data.tryLoad(wanted, &error);
  if (module && module->is_object()) return *module;
  // When the wanted module is the default's own there is nothing to fall back to, and the read
  // below raises the fault instead. A module that loaded with the wrong shape has no error text
  // yet, so one is made here.
  if (wanted != fallback) {
    if (module) error = platform::errors::moduleUnusable(wanted, data.fileOf(wanted), "not an object");
    reportFallback(wanted, error, "falling back to " + data.fileOf(fallback));
  }
  // The lambda's explicit return type matters: without it the table would be returned as a copy,
  // and this method's reference could outlive it.
  return data.read(fallback, [](const nlohmann::json& table) -> const nlohmann::json& {
    if (!table.is_object()) throw platform::ContractError("not an object");
    return table;
  });
}

const nlohmann::json& ResourceManager::getAchievementDef() const { return localizedModule("achievements_def"); }

const nlohmann::json& ResourceManager::getLocalizedSetup() const { return localizedModule("setup"); }

std::optional<ResourceManager::ImageSize> ResourceManager::imageSize(std::string_view path) const {
  const auto& data = platform::current().data();
  const std::string fallback = data.fileOf(moduleName(default_, "graphics.metadata"));
  // Gives nothing both for an unusable table, which is reported, and for a path without a proper
  // row, which is not. Either way the caller moves on to the default folder.
  auto rowIn = [&](const std::string& folder) -> std::optional<ImageSize> {
    const std::string name = moduleName(folder, "graphics.metadata");
    std::string error;
    const nlohmann::json* table = data.tryLoad(name, &error);
    const bool usable =
        table && table->is_object() && table->contains("images") && table->at("images").is_object();
    if (!usable) {
      if (table) error = platform::errors::moduleUnusable(name, data.fileOf(name), "no object of images");
      reportFallback(name, error,
                     folder == default_ ? "pictures are shown as placeholders" : "falling back to " + fallback);
      return std::nullopt;
    }
    const auto images = table->find("images");
    const auto row = images->find(std::string(path));
    if (row == images->end() || !row->is_object()) return std::nullopt;
    const auto w = row->find("width");
    const auto h = row->find("height");
    // Both dimensions must be numbers; a row with one of them missing counts as no row at all.
    if (w == row->end() || h == row->end() || !w->is_number() || !h->is_number()) return std::nullopt;
    return ImageSize{w->get<double>(), h->get<double>()};
  };
  if (auto size = rowIn(folder())) return size;
  // With the default folder in use this searches the same table again; the result is the same and
  // reportFallback keeps the message from appearing twice.
  return rowIn(default_);
}

std::shared_ptr<platform::DisplayObject> ResourceManager::getImage(std::string_view path) const {
  const auto size = imageSize(path);
  // Without a size no file is tried, even if one exists, because loading needs the width and
  // height.
  if (!size) {
    platform::Console::instance().printErrorLine("Error: no image size for " + std::string(path));
  } else {
    // The platform takes the "@2" twin at double resolution; a folder with neither file gives nothing.
    if (auto image = platform::Image::load(filePath(folder(), path), size->width, size->height)) return image;
    if (auto image = platform::Image::load(filePath(default_, path), size->width, size->height)) return image;
  }
  // Reached from both branches, so a path without a size logs two lines.
  platform::Console::instance().printErrorLine("Error: no image file for " + std::string(path));
  // The rectangle is centred on its own origin: at the fallback size of 64 it runs from -32 to 32
  // both ways.
  const double w = size ? size->width : kPlaceholderSize;
  const double h = size ? size->height : kPlaceholderSize;
  // Magenta with a dark edge: impossible to miss, and the size the picture would have had.
  auto placeholder = platform::Rect::create(-w / 2, -h / 2, w, h);
  placeholder->setName("missing:" + std::string(path));
  placeholder->setFillColor({1, 0, 1, 1});
  placeholder->setStrokeColor({0.2f, 0, 0.2f, 1});
  placeholder->setStrokeWidth(2);
  return placeholder;
}

}  // namespace game
