#include "petShop/PetShopState.hpp"

#include <cmath>
#include <limits>

#include "core/AppController.hpp"
#include "petShop/PetShopStateDefault.hpp"
#include "platform/contract_error.hpp"
#include "platform/platform.hpp"
#include "vandrel/io/FileRead.hpp"
#include "vandrel/persistence/TableToXMLFilePersistence.hpp"
#include "vandrel/xml/XMLParser.hpp"

namespace game {

namespace {

constexpr const char* kNotLoaded = "PetShopState: the inventory has not been loaded";

bool isWholeNumber(const vandrel::Value& v) {
  if (!v.isNumber()) return false;
  const double n = v.asNumber();
  return std::isfinite(n) && std::floor(n) == n && n >= std::numeric_limits<int>::min() &&
         n <= std::numeric_limits<int>::max();
}

// The records of a section; nullopt-like empty text when fine, else the problem.
std::optional<std::string> sectionProblem(const vandrel::Value& section, const char* name, const char* field,
                                          bool (*valid)(const vandrel::Value&)) {
  if (!section.isTable()) return std::string("\"") + name + "\" is not a table";
  for (const auto& [id, record] : section.asTable().entries()) {
    if (!id.isText()) return std::string("\"") + name + "\" has a key that is not a text";
    if (!record.isTable() || !valid(record.asTable().get(field))) {
      return std::string("\"") + name + "\" entry \"" + id.asText() + "\" has no valid \"" + field + "\"";
    }
  }
  return std::nullopt;
}

// Sets `field` of the record `id` in `section`, making the record when the section has none.
void setRecordField(const vandrel::Table& section, const std::string& id, const char* field,
                    const vandrel::Value& value) {
  const vandrel::Value record = section.get(id);
  if (record.isTable()) {
    record.asTable().set(field, value);
    return;
  }
  const vandrel::Table created = section.newTable();
  created.set(field, value);
  section.set(id, created);
}

}  // namespace

PetShopState::PetShopState() : PetShopState(platform::current().files().documentsPath(kPetShopStateFileName)) {}

PetShopState::PetShopState(std::filesystem::path file, platform::FileSinkFactory open)
    : file_(std::move(file)), open_(std::move(open)) {}

void PetShopState::loadPetShopState() {
  const vandrel::FileRead read = vandrel::readWholeFile(file_);
  if (!read.content || read.content->empty()) {
    inventory_ = PetShopStateDefault::create();
    return;
  }
  std::optional<vandrel::Table> loaded;
  std::optional<std::string> problem;
  try {
    loaded = vandrel::TableToXMLFilePersistence(file_).loadTable();
  } catch (const vandrel::XMLParseError& e) {
    problem = e.what();
  }
  if (!problem && !loaded) problem = "it holds no table graph";
  if (!problem) problem = shapeProblem(*loaded);
  if (problem) {
    setAside(*problem);
    inventory_ = PetShopStateDefault::create();
    return;
  }
  inventory_ = std::move(loaded);
  fillMissingFromDefault();
}

std::optional<std::string> PetShopState::shapeProblem(const vandrel::Table& table) {
  if (!isWholeNumber(table.get("stars"))) return "\"stars\" is not a whole number";
  if (auto p = sectionProblem(table.get("nonConsumables"), "nonConsumables", "locked",
                              [](const vandrel::Value& v) { return v.isBool(); })) {
    return p;
  }
  return sectionProblem(table.get("consumables"), "consumables", "count", isWholeNumber);
}

void PetShopState::fillMissingFromDefault() {
  const vandrel::Table defaults = PetShopStateDefault::create();
  for (const char* name : {"nonConsumables", "consumables"}) {
    const vandrel::Table own = inventory_->get(name).asTable();
    for (const auto& [id, record] : defaults.get(name).asTable().entries()) {
      if (!own.get(id).isNil()) continue;
      const vandrel::Table copy = own.newTable();
      for (const auto& [k, v] : record.asTable().entries()) copy.set(k, v);
      own.set(id, copy);
    }
  }
}

void PetShopState::setAside(const std::string& reason) {
  const std::filesystem::path aside =
      file_.parent_path() / std::filesystem::path(std::string(kDamagedPetShopStateFileName));
  std::error_code ec;
  std::filesystem::rename(file_, aside, ec);
  AppController::log(
      "Inventory file", file_.filename().string(), "could not be read (" + reason + ");",
      ec ? std::string("it could not be moved aside;") : "moved aside to " + aside.filename().string() + ";",
      "the default inventory is used.");
}

bool PetShopState::storePetShopState() {
  std::error_code ec;
  if (!file_.parent_path().empty()) std::filesystem::create_directories(file_.parent_path(), ec);
  return vandrel::TableToXMLFilePersistence(file_, open_).saveTable(table());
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
  table().set("stars", stars);
  dispatcher_.dispatchEvent(kStarsChanged);
}

void PetShopState::addStars(int amount) {
  table().set("stars", static_cast<double>(getStars()) + amount);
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
  setConsumableCount({change.consumableId, getConsumableCount(change.consumableId) + change.count});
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
