#include "platform/image.hpp"

#include <filesystem>

#include "platform/contract_error.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "platform/shape_drawing.hpp"

namespace platform {

std::shared_ptr<Image> Image::create(std::string path, double w, double h) {
  return std::make_shared<Image>(std::move(path), w, h);
}

std::shared_ptr<Image> Image::load(const Files& files, std::string path, double w, double h) {
  if (path.empty()) return nullptr;
  try {
    const std::filesystem::path file = files.resourcePath(path);
    const std::filesystem::path twin =
        file.parent_path() / (file.stem().string() + "@2" + file.extension().string());
    if (!files.exists(file) && !files.exists(twin)) return nullptr;
  } catch (const ContractError&) {
    return nullptr;  // an absolute path or one leaving the resource root names no resource
  }
  return create(std::move(path), w, h);
}

std::shared_ptr<Image> Image::load(std::string path, double w, double h) {
  return load(current().files(), std::move(path), w, h);
}

Image::Image(std::string path, double w, double h) : path_(std::move(path)), width_(w), height_(h) {}

void Image::render(DrawBatcher& context, const Affine& world, float alpha) const {
  // Asked for even when fully transparent, so that a fade-in does not reload the file.
  const Color color = shape_drawing::withAlpha(tint_, alpha);
  if (color.a <= 0) {
    // Not drawn, but asked for, so that the backend keeps the texture for a fade-in.
    context.imageTexture(path_, true);
    return;
  }
  const auto texture = context.imageTexture(path_, true, texture_);
  if (!texture) return;
  context.drawQuad(*texture, shape_drawing::centredBox(width_, height_), {0, 0, 1, 1}, world, color);
}

}  // namespace platform
