/*
 * Turns a parsed JSON frame table into typed records and serves them by 1-based index. Small
 * readers fetch a key, check its type and return the value; on a mismatch they throw through the
 * frame context passed along with them. The first fault ends the parse, so a partly read table is
 * not returned. The sheet then takes over the finished data as it is.
 */
#include "platform/sprite_sheet.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/contract_error.hpp"
#include "platform/error_messages.hpp"

namespace platform {

namespace {

// Names the frame in messages: its 1-based index and, once known, its name.
struct FrameContext {
  std::size_t index;
  std::string name;

  // Being noreturn, it lets the readers use a value right after its check without an else branch.
  [[noreturn]] void fail(const std::string& what) const {
    std::string where = "frame " + std::to_string(index);
    if (!name.empty()) where += " (\"" + name + "\")";
    throw ContractError(errors::frameTable(where, what));
  }
};

// The result refers into the parsed table, which must outlive it. `path` serves the message alone:
// "textureRect." with key "width" is reported as "textureRect.width".
const nlohmann::json& member(const nlohmann::json& object, const char* key, const FrameContext& frame,
                             const std::string& path) {
  const auto it = object.find(key);
  if (it == object.end()) frame.fail("\"" + path + key + "\" is missing");
  return *it;
}

double number(const nlohmann::json& object, const char* key, const FrameContext& frame, const std::string& path,
              bool isSize) {
  const auto& value = member(object, key, frame, path);
  // The type comes first because get<double>() on a text would throw the JSON library's own
  // exception instead of a ContractError. The finite test turns away NaN and infinities, which a
  // table built in code can hold.
  if (!value.is_number() || !std::isfinite(value.get<double>())) {
    frame.fail("\"" + path + key + "\" must be a number");
  }
  const double v = value.get<double>();
  // Positions may be negative, and a size of zero passes.
  if (isSize && v < 0) frame.fail("\"" + path + key + "\" must not be negative");
  return v;
}

const nlohmann::json& record(const nlohmann::json& frameJson, const char* key, const FrameContext& frame) {
  const auto& value = member(frameJson, key, frame, "");
  if (!value.is_object()) frame.fail("\"" + std::string(key) + "\" must be a record");
  return value;
}

SpriteRect rect(const nlohmann::json& frameJson, const char* key, const FrameContext& frame) {
  const auto& r = record(frameJson, key, frame);
  const std::string path = std::string(key) + ".";
  // Braced initialisers run left to right, so of several bad members the first in this order is
  // reported.
  return {number(r, "x", frame, path, false), number(r, "y", frame, path, false),
          number(r, "width", frame, path, true), number(r, "height", frame, path, true)};
}

bool flag(const nlohmann::json& frameJson, const char* key, const FrameContext& frame) {
  const auto& value = member(frameJson, key, frame, "");
  if (!value.is_boolean()) frame.fail("\"" + std::string(key) + "\" must be true or false");
  return value.get<bool>();
}

}  // namespace

// Keys that are not read here are ignored. An empty list is accepted and gives a sheet with no
// frames, over which no set can be made.
SpriteSheetData spriteSheetDataFromJson(const nlohmann::json& table) {
  if (!table.is_object()) throw ContractError(errors::kFrameTableNotARecord);
  const auto frames = table.find("frames");
  if (frames == table.end() || !frames->is_array()) {
    throw ContractError(errors::kFrameTableFramesNotAList);
  }
  SpriteSheetData data;
  data.frames.reserve(frames->size());
  for (std::size_t i = 0; i < frames->size(); ++i) {
    const auto& f = (*frames)[i];
    // Until the name has been read, messages carry the number alone, here 1 for the first element.
    FrameContext context{i + 1, ""};
    if (!f.is_object()) context.fail("not a record");
    const auto& name = member(f, "name", context, "");
    if (!name.is_string()) context.fail("\"name\" must be a text");
    SpriteFrame frame;
    frame.name = name.get<std::string>();
    context.name = frame.name;
    frame.spriteColorRect = rect(f, "spriteColorRect", context);
    frame.textureRect = rect(f, "textureRect", context);
    const auto& source = record(f, "spriteSourceSize", context);
    frame.spriteSourceSize = {number(source, "width", context, "spriteSourceSize.", true),
                              number(source, "height", context, "spriteSourceSize.", true)};
    frame.spriteTrimmed = flag(f, "spriteTrimmed", context);
    frame.textureRotated = flag(f, "textureRotated", context);
    data.frames.push_back(std::move(frame));
  }
  return data;
}

std::shared_ptr<SpriteSheet> SpriteSheet::create(std::string imagePath, SpriteSheetData data) {
  // The constructor is public because make_shared has to reach it; the Key argument points callers
  // to create().
  return std::make_shared<SpriteSheet>(Key{}, std::move(imagePath), std::move(data));
}

SpriteSheet::SpriteSheet(Key, std::string imagePath, SpriteSheetData data)
    : imagePath_(std::move(imagePath)), data_(std::move(data)) {}

// Disposal leaves the table in place, so existing sets can still look up their frames afterwards.
const SpriteFrame& SpriteSheet::frame(int index) const {
  if (index < 1 || index > frameCount()) {
    throw ContractError(errors::sheetHasNoFrame(imagePath_, index, frameCount()));
  }
  return data_.frames[static_cast<std::size_t>(index - 1)];
}

}  // namespace platform
