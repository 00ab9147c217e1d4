#pragma once
// The asset generator's parts. Each writes below the resource root and records the pictures that the game
// reaches through the localized resource folders, so that main can write the image-size tables.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue.hpp"

namespace assetgen {

struct LocalizedImage {
  std::string lang;  // "en" or "de"
  std::string path;  // "graphics/...png" as the game asks for it
  int width = 0;     // content size (the normal-resolution picture's size)
  int height = 0;
};

// What every part shares: the output root, the catalogues, and the record of the localized pictures.
class Context final {
 public:
  Context(std::filesystem::path out, Catalogue catalogue)
      : out_(std::move(out)), catalogue_(std::move(catalogue)) {}
  const std::filesystem::path& out() const { return out_; }
  const Catalogue& catalogue() const { return catalogue_; }
  void addLocalizedImage(LocalizedImage image) {
    std::lock_guard lock(mutex_);
    images_.push_back(std::move(image));
  }
  std::vector<LocalizedImage> localizedImages() const {
    std::lock_guard lock(mutex_);
    return images_;
  }

 private:
  std::filesystem::path out_;
  Catalogue catalogue_;
  mutable std::mutex mutex_;
  std::vector<LocalizedImage> images_;
};

void generateSheets(Context& ctx);         // the 17 sprite sheets at both resolutions and their 34 frame tables
void generateThemePictures(Context& ctx);  // per theme: backgrounds, parallax rows, decoration, signs, selector
void generateDogPictures(Context& ctx);    // per dog: selector pictures and other single dog pictures
void generateUi(Context& ctx);             // screens, dialogs, buttons, texts in pictures (en and de)
void generateSounds(Context& ctx);         // effects, barks, chimes, music (MP3, 44.1 kHz)
void installFont(Context& ctx);            // the font the display configuration maps "tolvane" to

}  // namespace assetgen
