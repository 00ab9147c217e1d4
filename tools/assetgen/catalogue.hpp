#pragma once
// The dog and theme catalogues (assets/dogs.json, assets/themes.json) as far as the pictures need them.
// They are read, not copied: ids, names, the pictures' paths, the sign labels' colours and offsets all come
// from the files the game reads, so the pictures cannot drift from the data.
#include <filesystem>
#include <string>
#include <vector>

#include "colour.hpp"

namespace assetgen {

// A hit box of the dog catalogue: picture units from the animation frame's centre, y down.
struct DogBox {
  double x = 0, y = 0, width = 0, height = 0;
};

struct DogEntry {
  std::string id;                   // "jack_russell"
  std::string breedName;            // "Jack Russell Terrier", written on the selector card's name label
  std::string selectorPicture;      // "graphics/dogSelection/preview/jrt.png"
  std::string selectorNamePicture;  // "graphics/dogSelection/preview/jrtName.png"
  std::string sheetFolder;          // "graphics/dogAnimation/"
  std::string sheet;                // "ss_jack_russell"
  std::vector<std::string> barks;   // "sound/dogs/jrt/bark1.mp3", ...
  std::string death;                // "sound/dogs/jrt/death.mp3"
  DogBox body;                      // collisionRect
  DogBox feet;                      // boundsRect
};

// The label a distance sign carries: its colour and where the game writes it, relative to the sign.
struct SignLabel {
  Rgba colour;
  double x = 0;
  double y = 0;
};

struct ThemeEntry {
  std::string id;               // "night"
  std::string selectorPicture;  // "graphics/themeSelection/preview/fishing.jpg"
  std::string background;
  std::string foreground;
  std::string decoration;
  std::string distanceMark;
  std::string distanceMarkActive;
  std::string homePageBg;
  std::string music;      // "sound/themes/medieval.mp3"; empty for a theme that plays the main theme
  SignLabel label;        // on the sign as the iPhone profile places it
  SignLabel activeLabel;  // on the active sign, at the same place
};

class Catalogue final {
 public:
  // Reads dogs.json and themes.json in `folder`; std::runtime_error naming the file and the field when one
  // is missing or malformed.
  static Catalogue load(const std::filesystem::path& folder);

  // In the catalogues' order (the carousels').
  const std::vector<DogEntry>& dogs() const { return dogs_; }
  const std::vector<ThemeEntry>& themes() const { return themes_; }
  // The entry of an id; std::runtime_error when the catalogue has none.
  const DogEntry& dog(const std::string& id) const;
  const ThemeEntry& theme(const std::string& id) const;
  std::vector<std::string> themeIds() const;

 private:
  std::vector<DogEntry> dogs_;
  std::vector<ThemeEntry> themes_;
};

}  // namespace assetgen
