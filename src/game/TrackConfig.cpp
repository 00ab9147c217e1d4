/*
 * Parses a track configuration from JSON and answers questions about its objects. Chunks and
 * objects are read by separate helpers that pass the record's path along for error reports.
 * Definitions refer to each other by name, and these names are resolved at lookup, not while
 * parsing, so a configuration with a dangling name still loads. Widths and types go through the
 * base lookup, which makes primitive and composed objects look alike to callers.
 */
#include "game/TrackConfig.hpp"

#include "platform/contract_error.hpp"
#include "platform/data_modules.hpp"
#include "platform/platform.hpp"
#include "vandrel/io/RecordReader.hpp"

namespace game {

namespace {

using vandrel::RecordReader;

// Separates a missing key from an empty text: the first gives no value, the second a value of
// length zero.
std::optional<std::string> optionalText(const RecordReader& r, const std::string& key) {
  if (!r.has(key)) return std::nullopt;
  return r.text(key);
}

TrackChunkDef chunkFromJson(const nlohmann::json& record, const std::string& where) {
  const RecordReader r(record, where);
  TrackChunkDef c;
  c.id = r.whole("id");
  c.difficulty = r.number("difficulty");
  c.startPlatformLevel = r.number("startPlatformLevel");
  c.endPlatformLevel = r.number("endPlatformLevel");
  const nlohmann::json& list = r.field("objects");
  if (!list.is_array()) r.fail("objects", "is not a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Positions in messages count from 1, so the first placement of the second chunk reads
    // `tracks[2].objects[1]` after the module name.
    const RecordReader p(list[i], where + ".objects[" + std::to_string(i + 1) + "]");
    c.objects.push_back({p.text("object"), p.number("x"), p.number("y")});
  }
  return c;
}

TrackObjectDef objectFromJson(const nlohmann::json& record, const std::string& where) {
  const RecordReader r(record, where);
  TrackObjectDef d;
  d.primitive = r.flag("primitive");
  // A composed object returns here with its own physics and graphics at their defaults. Its type 0
  // and width 0 mean nothing, so use `trackObjectType` and `trackObjectWidth`, or go through
  // `baseOf`.
  if (!d.primitive) {
    d.composedOf = r.text("composedOf");
    d.repetetions = r.whole("repetetions");
    return d;
  }
  const RecordReader physics = r.child("physics");
  // Filled by position: the order must match the members of `TrackObjectPhysics`.
  d.physics = {physics.whole("type"), physics.number("hitWidth"), physics.number("hitHeight")};
  const RecordReader g = r.child("graphics");
  d.graphics.spriteSheetFilePath = optionalText(g, "spriteSheetFilePath");
  d.graphics.spriteSheetFileName = optionalText(g, "spriteSheetFileName");
  d.graphics.spriteSheetFileType = optionalText(g, "spriteSheetFileType");
  d.graphics.imageFront = optionalText(g, "imageFront");
  d.graphics.imageBack = optionalText(g, "imageBack");
  d.graphics.imageBack2 = optionalText(g, "imageBack2");
  d.graphics.offsetX = g.number("offsetX");
  d.graphics.offsetY = g.number("offsetY");
  return d;
}

}  // namespace

// Throws instead of inserting a zero level, as the map's index operator would; that operator could
// not be used in a const method anyway.
double TrackConstants::level(const std::string& name) const {
  const auto it = platformLevels.find(name);
  if (it == platformLevels.end()) throw platform::ContractError("tracks: no platform level \"" + name + "\"");
  return it->second;
}

// The pointer leads into the map and holds only as long as the configuration does.
const TrackObjectDef* TrackConfig::findObject(const std::string& name) const {
  const auto it = objects.find(name);
  return it == objects.end() ? nullptr : &it->second;
}

// Resolves a single step. A composed object built from another composed object gets nullptr, so a
// cycle of names cannot cause endless recursion. For a primitive, the result is the address of the
// argument itself, which must therefore outlive its use.
const TrackObjectDef* TrackConfig::baseOf(const TrackObjectDef& def) const {
  if (def.primitive) return &def;
  const TrackObjectDef* base = findObject(def.composedOf);
  return base != nullptr && base->primitive ? base : nullptr;
}

TrackConfig TrackConfig::fromJson(const nlohmann::json& module, const std::string& where) {
  const RecordReader r(module, where);
  TrackConfig config;
  const RecordReader k = r.child("constants");
  TrackConstants& c = config.constants;
  c.plWidth = k.number("plWidth");
  c.tireBarrierSpace = k.number("tireBarrierSpace");
  c.tunnelHeight = k.number("tunnelHeight");
  c.barrierShift = k.number("barrierShift");
  c.tireShift = k.number("tireShift");
  c.puddleShift = k.number("puddleShift");
  c.barrierUpShift = k.number("barrierUpShift");
  c.tunnelShift = k.number("tunnelShift");
  const RecordReader levels = k.child("platformLevels");
  // All four levels are read by name; any further level in the data is ignored, and asking `level`
  // for it throws.
  for (const char* name : {"LVL1", "LVL2", "LVL3", "LVL4"}) c.platformLevels[name] = levels.number(name);
  const RecordReader types = k.child("objectTypes");
  // Also filled by position, in the member order of `ObjectTypes`.
  c.objectTypes = {types.whole("PLATFORM"), types.whole("BARRIER"), types.whole("GRASS"), types.whole("STAR")};

  const nlohmann::json& objects = r.field("objects");
  if (!objects.is_object()) r.fail("objects", "is not a map");
  for (const auto& [name, def] : objects.items()) {
    config.objects[name] = objectFromJson(def, where + ".objects." + name);
  }
  config.flatTrack = chunkFromJson(r.field("flatTrack"), where + ".flatTrack");
  const nlohmann::json& tracks = r.field("tracks");
  if (!tracks.is_array()) r.fail("tracks", "is not a list");
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    config.tracks.push_back(chunkFromJson(tracks[i], where + ".tracks[" + std::to_string(i + 1) + "]"));
  }
  return config;
}

std::shared_ptr<const TrackConfig> loadTrackConfig(const std::string& name) {
  // The module name doubles as the root of the paths in error messages.
  return std::make_shared<const TrackConfig>(platform::current().data().read(
      name, [&](const nlohmann::json& j) { return TrackConfig::fromJson(j, name); }));
}

double trackObjectWidth(const TrackObjectDef& def, const TrackConfig& config) {
  const TrackObjectDef* base = config.baseOf(def);
  if (base == nullptr) return 0;
  // A primitive 40 wide repeated 3 times gives 120. The repetition count is used as read, so a
  // count of 0 gives no width.
  return def.primitive ? def.physics.hitWidth : base->physics.hitWidth * def.repetetions;
}

int trackObjectType(const TrackObjectDef& def, const TrackConfig& config) {
  const TrackObjectDef* base = config.baseOf(def);
  // The -1 keeps a missing base apart from type 0, the default number for a platform.
  return base == nullptr ? -1 : base->physics.type;
}

}  // namespace game
