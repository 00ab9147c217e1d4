#include "petShop/PetShopState.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "petShop/PetShopStateDefault.hpp"
#include "platform/console.hpp"
#include "platform/contract_error.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "vandrel/core/NumberText.hpp"
#include "vandrel/persistence/TableToXMLFilePersistence.hpp"
#include "vandrel/xml/XMLParser.hpp"

namespace game {

namespace {

constexpr const char* kNotLoaded = "PetShopState: the inventory has not been loaded";

using vandrel::Table;
using vandrel::Value;

// A balance or count read from the file: a whole number, clamped to 0 .. kMaxCount; anything else takes
// `fallback` and is noted.
double acceptCount(const Value& v, const std::string& what, double fallback, std::vector<std::string>& notes) {
  if (v.isNil()) {
    notes.push_back(what + " is missing");
    return fallback;
  }
  const double n = v.isNumber() ? v.asNumber() : std::nan("");
  if (std::isnan(n) || (std::isfinite(n) && std::floor(n) != n)) {
    notes.push_back(what + " is not a whole number");
    return fallback;
  }
  const double clamped = std::clamp(n, 0.0, double(PetShopState::kMaxCount));
  if (clamped != n)
    notes.push_back(what + " is out of range; it was clamped to " + vandrel::numberToText(clamped));
  return clamped;
}

// One section's records rebuilt from what the file gives: each record keeps only its one field, accepted or
// taken from the default record of its id; an odd record whose id the default lacks is left out.
Table acceptSection(const Table& root, const Table& defaults, const char* name, const char* field, bool count,
                    std::vector<std::string>& notes) {
  const Table defaultSection = defaults.get(name).asTable();
  const Table section = root.newTable();
  const auto put = [&](const Value& id, const Value& value) {
    const Table record = root.newTable();
    record.set(field, value);
    section.set(id, record);
  };
  const Value given = root.get(name);
  if (!given.isTable()) {
    notes.push_back(std::string("\"") + name + (given.isNil() ? "\" is missing" : "\" is not a table"));
  } else {
    for (const auto& [id, record] : given.asTable().entries()) {
      if (!id.isText()) {
        notes.push_back(std::string("\"") + name + "\" has a key that is not a text");
        continue;
      }
      const std::string where = std::string("\"") + name + "\" entry \"" + id.asText() + "\"";
      const Value defaultRecord = defaultSection.get(id);
      const Value fallback = defaultRecord.isTable() ? defaultRecord.asTable().get(field) : Value();
      const Value value = record.isTable() ? record.asTable().get(field) : Value();
      if (count && record.isTable() && (value.isNumber() || !fallback.isNil())) {
        put(id,
            acceptCount(value, where + " \"" + field + "\"", fallback.isNil() ? 0 : fallback.asNumber(), notes));
        continue;
      }
      if (!count && value.isBool()) {
        put(id, value);
        continue;
      }
      notes.push_back(where +
                      (record.isTable() ? " has no valid \"" + std::string(field) + "\"" : " is not a record"));
      if (!fallback.isNil()) put(id, fallback);
    }
  }
  // Ids of the default that the file lacks (a file of an older item list).
  for (const auto& [id, record] : defaultSection.entries()) {
    if (section.get(id).isNil()) put(id, record.asTable().get(field));
  }
  return section;
}

// The notices of a damaged inventory file reach the player whatever `debug` says.
void reportOnErrorConsole(const std::string& line) { platform::Console::instance().printErrorLine(line); }

// The first few notes; a badly damaged file would otherwise give one line of megabytes.
std::string joined(const std::vector<std::string>& notes) {
  constexpr std::size_t kShown = 10;
  std::string out;
  for (std::size_t i = 0; i < notes.size() && i < kShown; ++i) out += (i == 0 ? "" : "; ") + notes[i];
  if (notes.size() > kShown) out += "; and " + std::to_string(notes.size() - kShown) + " more";
  return out;
}

// Sets `field` of the record `id` in `section`, making the record when the section has none.
void setRecordField(const Table& section, const std::string& id, const char* field, const Value& value) {
  const Value record = section.get(id);
  if (record.isTable()) {
    record.asTable().set(field, value);
    return;
  }
  const Table created = section.newTable();
  created.set(field, value);
  section.set(id, created);
}

int saturated(long long n) { return static_cast<int>(std::clamp<long long>(n, 0, PetShopState::kMaxCount)); }

}  // namespace

PetShopState::PetShopState() = default;

PetShopState::PetShopState(const platform::Files& files) : files_(&files) {}

const platform::Files& PetShopState::files() const { return files_ ? *files_ : platform::current().files(); }

InventoryRead PetShopState::readInventory(std::string_view content) {
  InventoryRead out;
  if (content.empty()) return out;
  // The XML tree costs a few hundred bytes an element, many times what an element takes in the file. The
  // inventory's own elements take some 45 bytes a tag: a file of far denser tags is damaged and its tree is
  // never built, which keeps the tree within some twenty times the file's size.
  const auto tags = static_cast<std::size_t>(std::count(content.begin(), content.end(), '<'));
  if (tags > std::max(kMinTagBound, content.size() / kMinBytesPerTag)) {
    out.damage = "it holds " + std::to_string(tags) + " tags in " + std::to_string(content.size()) +
                 " bytes, far denser than any inventory";
    return out;
  }
  std::optional<Table> loaded;
  try {
    loaded = vandrel::TableToXMLFilePersistence::tableFromDocument(content);
  } catch (const vandrel::XMLParseError& e) {
    out.damage = e.what();
    return out;
  }
  if (!loaded) {
    out.damage = "it holds no table graph";
    return out;
  }
  const Table& root = *loaded;
  const Table defaults = PetShopStateDefault::create();
  root.set("stars", acceptCount(root.get("stars"), "\"stars\"", 0, out.fallbacks));
  root.set("nonConsumables", acceptSection(root, defaults, "nonConsumables", "locked", false, out.fallbacks));
  root.set("consumables", acceptSection(root, defaults, "consumables", "count", true, out.fallbacks));
  out.inventory = root;
  return out;
}

void PetShopState::loadPetShopState() {
  const platform::Files& f = files();
  const platform::DocumentRead content = f.readDocument(kPetShopStateFileName);
  InventoryRead read;
  if (content.status == platform::DocumentRead::Status::Read) {
    read = readInventory(content.content);
  } else if (content.status == platform::DocumentRead::Status::TooLarge) {
    read.damage = content.message;
  }
  // Missing: a first start. Unreadable: the files told it and hold the file; the default serves this run.
  const std::string file(kPetShopStateFileName);
  if (read.damage) {
    const std::optional<std::string> aside = f.moveDocumentAside(kPetShopStateFileName);
    reportOnErrorConsole("Inventory file " + file + " could not be read (" + *read.damage + "); " +
                         (aside ? "moved aside to " + *aside + ";" : std::string("it could not be moved aside;")) +
                         " the default inventory is used.");
  } else if (!read.fallbacks.empty()) {
    reportOnErrorConsole("Inventory file " + file + ": " + joined(read.fallbacks) +
                         "; those values took their defaults.");
  }
  inventory_ = read.inventory ? std::move(read.inventory) : PetShopStateDefault::create();
}

bool PetShopState::storePetShopState() {
  return files()
      .writeDocument(kPetShopStateFileName, vandrel::TableToXMLFilePersistence::documentFromTable(table()))
      .ok;
}

const vandrel::Table& PetShopState::table() const {
  if (!inventory_) throw platform::ContractError(kNotLoaded);
  return *inventory_;
}

vandrel::Table PetShopState::section(const char* key) const {
  const vandrel::Value v = table().get(key);
  if (v.isTable()) return v.asTable();
  // Only a table built by a caller could lack a section; give it one.
  const vandrel::Table created = table().newTable();
  table().set(key, created);
  return created;
}

int PetShopState::getStars() const {
  const vandrel::Value stars = table().get("stars");
  return stars.isNumber() ? static_cast<int>(stars.asNumber()) : 0;
}

void PetShopState::setStars(int stars) {
  table().set("stars", saturated(stars));
  dispatcher_.dispatchEvent(kStarsChanged);
}

void PetShopState::addStars(int amount) {
  table().set("stars", saturated(static_cast<long long>(getStars()) + amount));
  dispatcher_.dispatchEvent(kStarsChanged);
}

platform::Handle PetShopState::addStarsChangedListener(StarsListener listener) {
  std::erase_if(starsListeners_, [](const auto& p) { return p.first.expired(); });
  for (const auto& [own, wrapper] : starsListeners_) {
    if (own.lock() == listener) return dispatcher_.addEventListener(kStarsChanged, wrapper);
  }
  std::weak_ptr<const std::function<void()>> weak = listener;
  auto wrapper = std::make_shared<const std::function<void(const std::any&)>>([weak](const std::any&) {
    if (const auto l = weak.lock()) (*l)();
  });
  starsListeners_.emplace_back(weak, wrapper);
  return dispatcher_.addEventListener(kStarsChanged, wrapper);
}

void PetShopState::removeStarsChangedListener(const StarsListener& listener) {
  for (const auto& [own, wrapper] : starsListeners_) {
    if (own.lock() == listener) {
      dispatcher_.removeEventListener(kStarsChanged, wrapper);
      return;
    }
  }
}

void PetShopState::setConsumableCount(const ConsumableCount& change) {
  setRecordField(section("consumables"), change.consumableId, "count", change.count);
}

int PetShopState::getConsumableCount(const std::string& consumableId) const {
  const vandrel::Value record = section("consumables").get(consumableId);
  if (!record.isTable()) return 0;
  const vandrel::Value count = record.asTable().get("count");
  return count.isNumber() ? static_cast<int>(count.asNumber()) : 0;
}

void PetShopState::addConsumables(const ConsumableCount& change) {
  setConsumableCount({change.consumableId,
                      saturated(static_cast<long long>(getConsumableCount(change.consumableId)) + change.count)});
}

void PetShopState::setNonConsumableLocked(const NonConsumableLock& change) {
  setRecordField(section("nonConsumables"), change.nonConsumableId, "locked", change.locked);
}

bool PetShopState::isNonConsumableLocked(const std::string& nonConsumableId) const {
  const vandrel::Value record = section("nonConsumables").get(nonConsumableId);
  if (!record.isTable()) return true;
  const vandrel::Value locked = record.asTable().get("locked");
  return !locked.isBool() || locked.asBool();
}

}  // namespace game
