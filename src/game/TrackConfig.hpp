#pragma once
// A theme's track configuration ("tracks.<theme>"): the constants its data use, the objects it can place, the
// flat chunk and the chunks the random choice draws from. Read once per run; nothing writes to it.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The physics kinds, with the numbers the configuration gives them.
struct ObjectTypes {
  int PLATFORM = 0;
  int BARRIER = 1;
  int GRASS = 2;
  int STAR = 3;
};

struct TrackConstants {
  double plWidth = 0;
  double tireBarrierSpace = 0;
  double tunnelHeight = 0;
  double barrierShift = 0;
  double tireShift = 0;
  double puddleShift = 0;
  double barrierUpShift = 0;
  double tunnelShift = 0;
  std::map<std::string, double> platformLevels;  // LVL1 .. LVL4
  ObjectTypes objectTypes;
  // The level of that name; ContractError for one the configuration lacks.
  [[nodiscard]] double level(const std::string& name) const;
};

struct TrackObjectPhysics {
  int type = 0;
  double hitWidth = 0;
  double hitHeight = 0;
};

// Any frame name may be absent; a sheet is complete only with its folder, base name and extension.
struct TrackObjectGraphics {
  std::optional<std::string> spriteSheetFilePath;
  std::optional<std::string> spriteSheetFileName;
  std::optional<std::string> spriteSheetFileType;
  std::optional<std::string> imageFront;
  std::optional<std::string> imageBack;
  std::optional<std::string> imageBack2;
  double offsetX = 0;
  double offsetY = 0;
  [[nodiscard]] bool hasSheet() const { return spriteSheetFilePath && spriteSheetFileName && spriteSheetFileType; }
};

// Primitive: physics and graphics of its own. Composed: `repetetions` copies of the primitive `composedOf`.
struct TrackObjectDef {
  bool primitive = true;
  TrackObjectPhysics physics;
  TrackObjectGraphics graphics;
  std::string composedOf;
  int repetetions = 1;
};

struct ObjectPlacement {
  std::string object;
  double x = 0;
  double y = 0;
};

struct TrackChunkDef {
  int id = 0;
  double difficulty = 0;  // metres of measured distance from which the chunk may be drawn
  double startPlatformLevel = 0;
  double endPlatformLevel = 0;
  std::vector<ObjectPlacement> objects;  // left to right
};

struct TrackConfig {
  TrackConstants constants;
  std::map<std::string, TrackObjectDef> objects;
  TrackChunkDef flatTrack;
  std::vector<TrackChunkDef> tracks;

  // nullptr for a name `objects` lacks.
  [[nodiscard]] const TrackObjectDef* findObject(const std::string& name) const;
  // The primitive definition a definition takes its physics and pictures from (itself when primitive); nullptr
  // when a composed object names no primitive object.
  [[nodiscard]] const TrackObjectDef* baseOf(const TrackObjectDef& def) const;

  // ContractError naming the module, the record and the key for a malformed configuration.
  static TrackConfig fromJson(const nlohmann::json& module, const std::string& where = "tracks");
};

// The configuration of the data module `name` of the running platform (the registry caches the module).
std::shared_ptr<const TrackConfig> loadTrackConfig(const std::string& name);

// `hitWidth` of a primitive object, the base's `hitWidth` × `repetetions` of a composed one (0 without base).
double trackObjectWidth(const TrackObjectDef& def, const TrackConfig& config);
// The physics type, the base's for a composed object (-1 without base).
int trackObjectType(const TrackObjectDef& def, const TrackConfig& config);

}  // namespace game
