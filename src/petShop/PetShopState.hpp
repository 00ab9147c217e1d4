#pragma once
// The inventory: the star balance, the consumables' counts and the locked flag of every dog and theme, kept in
// ".petShopState.xml" through the table persistence. Setters change memory only; callers write the file with
// storePetShopState when their change is complete.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.hpp"
#include "platform/handle.hpp"
#include "utils/EventDispatcher.hpp"
#include "vandrel/core/Table.hpp"

namespace game {

inline constexpr std::string_view kPetShopStateFileName = ".petShopState.xml";
// Where a damaged inventory file is moved aside, beside it.
inline constexpr std::string_view kDamagedPetShopStateFileName = ".petShopState.xml.damaged";
inline constexpr const char* kStarsChanged = "stars_changed";

struct ConsumableCount {
  std::string consumableId;
  int count = 0;
};

struct NonConsumableLock {
  std::string nonConsumableId;
  bool locked = true;
};

class PetShopState final {
 public:
  using StarsListener = std::shared_ptr<const std::function<void()>>;

  // The inventory of the running platform's documents folder.
  PetShopState();
  // The inventory kept in `file`; `open` opens the temporary file of each write (tests make it fail).
  explicit PetShopState(std::filesystem::path file, platform::FileSinkFactory open = platform::openFileSink);

  // Reads the file. No file or an empty one gives the default inventory. A file that cannot be read as an
  // inventory (not XML, cut off, the wrong shape) is moved aside to ".petShopState.xml.damaged", logged, and
  // the default is used, so it cannot stop every launch. Ids of the default that the file lacks (a file of an
  // older item list) are taken from the default.
  void loadPetShopState();
  // Replaces the file atomically; false (not reported) when it could not be written, the old file whole.
  bool storePetShopState();

  [[nodiscard]] int getStars() const;
  // Both notify "stars_changed", also for a change of 0. addStars does not check the balance.
  void setStars(int stars);
  void addStars(int amount);
  // The listener is called with no argument after every change of the balance; the handle removes it.
  platform::Handle addStarsChangedListener(StarsListener listener);
  void removeStarsChangedListener(const StarsListener& listener);

  // A consumable the inventory lacks counts 0 and is created by the setters.
  void setConsumableCount(const ConsumableCount& change);
  [[nodiscard]] int getConsumableCount(const std::string& consumableId) const;
  void addConsumables(const ConsumableCount& change);
  // A dog or theme the inventory lacks counts as locked and is created by the setter.
  void setNonConsumableLocked(const NonConsumableLock& change);
  [[nodiscard]] bool isNonConsumableLocked(const std::string& nonConsumableId) const;

  // The inventory table as it stands (for saving and inspection).
  [[nodiscard]] const vandrel::Table& table() const;

 private:
  // Why a loaded table is not an inventory, or nothing when it is one.
  static std::optional<std::string> shapeProblem(const vandrel::Table& table);
  void fillMissingFromDefault();
  void setAside(const std::string& reason);
  [[nodiscard]] vandrel::Table section(const char* key) const;

  std::filesystem::path file_;
  platform::FileSinkFactory open_;
  std::optional<vandrel::Table> inventory_;
  EventDispatcher dispatcher_;
  // The dispatcher's listener made for each stars listener, so that removal finds it; held weakly.
  std::vector<std::pair<std::weak_ptr<const std::function<void()>>, EventDispatcher::Listener>> starsListeners_;
};

}  // namespace game
