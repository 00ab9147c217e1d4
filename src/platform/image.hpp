#pragma once
// A picture from an image file below the resource root.
#include <memory>
#include <string>

#include "platform/display_object.hpp"

namespace platform {

// An image file (path relative to the resource root) shown at w × h content units, centred on its origin.
class Image final : public DisplayObject {
 public:
  // Makes the object whatever the file: a missing one draws nothing.
  static std::shared_ptr<Image> create(std::string path, double w, double h);
  // As create, but nullptr when neither the file nor its "@2" twin is below the resource root of `files` (or
  // of the current platform), or the path is not a plain relative one: the caller's signal to fall back.
  static std::shared_ptr<Image> load(const Files& files, std::string path, double w, double h);
  static std::shared_ptr<Image> load(std::string path, double w, double h);
  Image(std::string path, double w, double h);

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] const Color& fillColor() const { return tint_; }
  void setFillColor(Color c) { tint_ = c; }  // tint: multiplies the texels

  [[nodiscard]] double width() const override { return width_; }
  [[nodiscard]] double height() const override { return height_; }
  void setWidth(double w) override { width_ = w; }
  void setHeight(double h) override { height_ = h; }
  void render(DrawBatcher& context, const Affine& world, float alpha) const override;

 private:
  std::string path_;
  double width_, height_;
  Color tint_;
  mutable CachedTexture texture_;
};

}  // namespace platform
