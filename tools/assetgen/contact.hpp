#pragma once
// Contact sheets for reviewing the art: every picture of a group on one labelled page.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "canvas.hpp"

namespace assetgen {

// Adds a written picture (relative to the output root) to a contact-sheet group; main writes one PNG per
// group when asked for contact sheets. Normal-resolution files only, by convention.
void addToContactSheet(const std::string& group, const std::string& file);
// Adds a picture that exists only for review (a sheet's frames in order, say), labelled; it is shown after
// the group's files, in the order of the labels.
void addToContactSheet(const std::string& group, const std::string& label, std::shared_ptr<const Canvas> image);
struct ContactGroup {
  std::string name;
  std::vector<std::string> files;                                             // sorted
  std::vector<std::pair<std::string, std::shared_ptr<const Canvas>>> images;  // sorted by label
};
std::vector<ContactGroup> contactGroups();  // sorted by name
// Lays the files of `group` out on a labelled grid over a checkerboard and writes <dir>/<name>.png.
void writeContactSheet(const std::filesystem::path& outRoot, const ContactGroup& group,
                       const std::filesystem::path& dir);

}  // namespace assetgen
