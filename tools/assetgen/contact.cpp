// Contact sheets: every picture of a group on one labelled page, for reviewing the art at a glance.
#include "contact.hpp"

// clang-format off
#include <cstdio>  // jpeglib.h expects FILE and size_t to be declared before it
#include <jpeglib.h>
// clang-format on

#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "canvas.hpp"
#include "colour.hpp"
#include "drawing.hpp"
#include "text.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Gathers pictures into named groups and draws each group as one labelled page. The
// addToContactSheet overloads fill two maps, one of file paths and one of in-memory canvases, and
// contactGroups merges them into a snapshot ordered by name; all three hold this mutex, so tasks
// on different threads may register pictures. writeContactSheet works only from the snapshot it is
// given, so it takes no lock. Files must already exist under the output root when a page is
// written, because only their paths are stored.
std::mutex gContactMutex;
std::map<std::string, std::set<std::string>> gContact;
std::map<std::string, std::map<std::string, std::shared_ptr<const Canvas>>> gContactImages;

// `mgr` stays the first member: libjpeg hands back a pointer to it, which jpegReadErrorExit casts
// to the whole struct to reach `jump`.
struct JpegReadError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg requires error_exit not to return, and its default handler ends the process; jumping
// back lets loadJpeg report a bad file as null instead.
[[noreturn]] void jpegReadErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegReadError*>(info->err)->jump, 1);
}

// Decodes a JPEG into a new surface; a null surface when it cannot be read.
SurfacePtr loadJpeg(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened also yields no bytes, so missing and empty files both end here.
  if (bytes.empty()) return nullptr;
  jpeg_decompress_struct info{};
  JpegReadError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegReadErrorExit;
  cairo_surface_t* surface = nullptr;
  if (setjmp(err.jump) != 0) {
    jpeg_destroy_decompress(&info);
    if (surface != nullptr) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  // The decoder reads straight from `bytes`, which must therefore stay alive and unchanged until
  // decoding ends.
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Takes effect only between reading the header and starting decompression. It makes greyscale
  // files come out as three bytes per pixel too, which the size of `row` relies on.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, since jpeg_read_scanlines advances output_scanline.
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rowPtr = row.data();
    jpeg_read_scanlines(&info, &rowPtr, 1);
    auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::size_t at = static_cast<std::size_t>(x) * 3;
      // Packs R, G, B into cairo's native-endian pixel: bytes 12, 34, 56 (hex) become 0xff123456.
      out[x] = 0xff000000u | (static_cast<std::uint32_t>(row[at]) << 16) |
               (static_cast<std::uint32_t>(row[at + 1]) << 8) | row[at + 2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  cairo_surface_mark_dirty(surface);
  return SurfacePtr(surface);
}

}  // namespace

void addToContactSheet(const std::string& group, const std::string& file) {
  std::lock_guard lock(gContactMutex);
  // The set drops repeated paths and keeps the files sorted.
  gContact[group].insert(file);
}

void addToContactSheet(const std::string& group, const std::string& label, std::shared_ptr<const Canvas> image) {
  std::lock_guard lock(gContactMutex);
  // A second image with the same group and label replaces the first.
  gContactImages[group][label] = std::move(image);
}

std::vector<ContactGroup> contactGroups() {
  std::lock_guard lock(gContactMutex);
  // Keyed by name so that a group with both files and images becomes one entry, and a group found
  // in just one map still appears.
  std::map<std::string, ContactGroup> groups;
  for (const auto& [name, files] : gContact) {
    groups[name].name = name;
    groups[name].files.assign(files.begin(), files.end());
  }
  for (const auto& [name, images] : gContactImages) {
    groups[name].name = name;
    groups[name].images.assign(images.begin(), images.end());
  }
  std::vector<ContactGroup> out;
  for (auto& [name, group] : groups) out.push_back(std::move(group));
  return out;
}

void writeContactSheet(const fs::path& outRoot, const ContactGroup& group, const fs::path& dir) {
  struct Item {
    std::string label;
    SurfacePtr image;
    double scale = 1;
    int w = 0, h = 0;
    int x = 0, y = 0;
  };
  constexpr int kMaxWidth = 1400;
  constexpr int kGap = 14;
  constexpr int kLabel = 18;
  constexpr int kTitle = 40;
  std::vector<Item> items;
  for (const auto& file : group.files) {
    Item item;
    item.label = file;
    if (fs::path(file).extension() == ".png") {
      item.image.reset(cairo_image_surface_create_from_png((outRoot / file).string().c_str()));
    } else {
      item.image = loadJpeg(outRoot / file);
    }
    // An unreadable picture gets a blank 120 x 40 placeholder and a marked label, so one bad file
    // does not stop the page.
    if (!item.image || cairo_surface_status(item.image.get()) != CAIRO_STATUS_SUCCESS) {
      item.image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 40));
      item.label += " (unreadable)";
    }
    const int iw = cairo_image_surface_get_width(item.image.get());
    const int ih = cairo_image_surface_get_height(item.image.get());
    // Shrinks only, to the 1372 pixels left between the side gaps: a 2744 x 1000 picture gets
    // scale 0.5 and takes 1372 x 500.
    item.scale = iw > kMaxWidth - 2 * kGap ? static_cast<double>(kMaxWidth - 2 * kGap) / iw : 1.0;
    item.w = static_cast<int>(std::ceil(iw * item.scale));
    item.h = static_cast<int>(std::ceil(ih * item.scale));
    items.push_back(std::move(item));
  }
  for (const auto& [label, canvas] : group.images) {
    Item item;
    item.label = label;
    // A private copy: the surface is read while other contact sheets may read the same canvas.
    item.image.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas->width(), canvas->height()));
    {
      CairoPtr copy(cairo_create(item.image.get()));
      cairo_set_source_surface(copy.get(), canvas->surface(), 0, 0);
      cairo_paint(copy.get());
    }
    const int iw = canvas->width(), ih = canvas->height();
    item.scale = iw > kMaxWidth - 2 * kGap ? static_cast<double>(kMaxWidth - 2 * kGap) / iw : 1.0;
    item.w = static_cast<int>(std::ceil(iw * item.scale));
    item.h = static_cast<int>(std::ceil(ih * item.scale));
    items.push_back(std::move(item));
  }
  // Shelf layout in file order.
  int x = kGap, y = kTitle, shelfH = 0, width = 0;
  for (auto& item : items) {
    // Narrow pictures still reserve 140 pixels, to leave room for the label.
    const int cellW = std::max(item.w, 140);
    // The second test keeps a shelf's first item from wrapping. Two 700-pixel items do not share a
    // shelf: the second would start at 728 and need 1442, so it moves down by the shelf height
    // plus 32.
    if (x + cellW + kGap > kMaxWidth && x > kGap) {
      x = kGap;
      y += shelfH + kLabel + kGap;
      shelfH = 0;
    }
    item.x = x;
    item.y = y;
    x += cellW + kGap;
    shelfH = std::max(shelfH, item.h);
    width = std::max(width, x);
  }
  // With no items this gives 72, and the minimum width of 400 below still yields a valid page
  // holding just the title.
  const int height = y + shelfH + kLabel + kGap;
  Canvas sheet(std::max(width, 400), height, 1.0);
  cairo_t* cr = sheet.cr();
  setColor(cr, rgb(0x404448));
  cairo_paint(cr);
  TextStyle title{.size = 24, .fill = palette::white, .font = Font::bodyBold, .align = Align::left};
  drawText(cr, group.name, kGap, 28, title);
  TextStyle label{.size = 10, .fill = rgb(0xe0e0e0), .font = Font::body, .align = Align::left};
  for (const auto& item : items) {
    // Checkerboard behind the picture shows its transparent parts.
    cairo_save(cr);
    // The clip trims the 8-pixel squares at the right and bottom edges when the size is not a
    // multiple of 8.
    cairo_rectangle(cr, item.x, item.y, item.w, item.h);
    cairo_clip(cr);
    for (int cy = 0; cy < item.h; cy += 8) {
      for (int cx = 0; cx < item.w; cx += 8) {
        setColor(cr, ((cx / 8 + cy / 8) % 2 == 0) ? rgb(0x9a9a9a) : rgb(0x7a7a7a));
        cairo_rectangle(cr, item.x + cx, item.y + cy, 8, 8);
        cairo_fill(cr);
      }
    }
    cairo_translate(cr, item.x, item.y);
    cairo_scale(cr, item.scale, item.scale);
    cairo_set_source_surface(cr, item.image.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // Same width as the layout's cell, so a long label is cut off instead of running into its
    // neighbour.
    cairo_rectangle(cr, item.x, item.y + item.h, std::max(item.w, 140), kLabel);
    cairo_clip(cr);
    drawText(cr, item.label, item.x, item.y + item.h + 13, label);
    cairo_restore(cr);
  }
  sheet.savePng(dir / (group.name + ".png"));
}

}  // namespace assetgen
