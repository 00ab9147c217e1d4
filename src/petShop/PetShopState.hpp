#pragma once
// The inventory: the star balance, the consumables' counts and the locked flag of every dog and theme, kept in
// ".petShopState.xml" through the table persistence. Setters change memory only; callers write the file with
// storePetShopState when their change is complete.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/handle.hpp"
#include "utils/EventDispatcher.hpp"
#include "vandrel/core/Table.hpp"

namespace platform {
class Files;
}

namespace game {

inline constexpr std::string_view kPetShopStateFileName = ".petShopState.xml";
inline constexpr const char* kStarsChanged = "stars_changed";

struct ConsumableCount {
  std::string consumableId;
  int count = 0;
};

struct NonConsumableLock {
  std::string nonConsumableId;
  bool locked = true;
};

// What the inventory file's bytes give.
struct InventoryRead {
  // The inventory; nothing when the file has no content or must be set aside.
  std::optional<vandrel::Table> inventory;
  // Why the file cannot be read at all (not XML, cut off, no table graph): it is set aside.
  std::optional<std::string> damage;
  // The odd values that took their defaults, one description each ("\"stars\" is not a whole number").
  std::vector<std::string> fallbacks;
};

class PetShopState final {
 public:
  using StarsListener = std::shared_ptr<const std::function<void()>>;

  // The largest star balance and count: what the counters (int) and the file's numbers both hold exactly.
  static constexpr int kMaxCount = std::numeric_limits<int>::max();

  // The inventory kept in the running platform's files (looked up at each load and store).
  PetShopState();
  // The inventory kept in `files`, which must outlive this object.
  explicit PetShopState(const platform::Files& files);

  // Reads the file once. No file or an empty one gives the default inventory. A file that cannot be read as
  // an inventory at all (not XML, cut off, no table graph) is moved aside under a name no earlier copy holds
  // (".petShopState.xml.damaged", "...damaged-2", ...) and the default is used, so it cannot stop every
  // launch. In a readable file each odd value alone takes its default: a balance or count that is not a whole
  // number, a flag that is not a boolean, a record that is not a table; a balance or count out of range is
  // clamped to 0 .. kMaxCount. Ids of the default that the file lacks (a file of an older item list) are taken
  // from the default. Both the move and the fallbacks are reported on the error console. A file over the
  // files' size bound is moved aside unread; one that cannot be read gives the default, and the files keep it
  // from being written over.
  void loadPetShopState();
  // A file to be read as an inventory holds no more tags ("<") than one in kMinBytesPerTag bytes, or
  // kMinTagBound in all, whichever is more; a real one holds a few dozen, one in some 45 bytes.
  static constexpr std::size_t kMinBytesPerTag = 24;
  static constexpr std::size_t kMinTagBound = 1000;
  // The acceptance rules of loadPetShopState over the file's bytes, without files or reports.
  static InventoryRead readInventory(std::string_view content);
  // Replaces the file atomically (the files tell a failure); false when it could not be written or handed to
  // the writer, the old file whole.
  bool storePetShopState();

  [[nodiscard]] int getStars() const;
  // Both notify "stars_changed", also for a change of 0. addStars does not check the balance; the balance
  // saturates at 0 and kMaxCount.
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
  [[nodiscard]] const platform::Files& files() const;
  [[nodiscard]] vandrel::Table section(const char* key) const;

  const platform::Files* files_ = nullptr;  // nullptr: the running platform's
  std::optional<vandrel::Table> inventory_;
  EventDispatcher dispatcher_;
  // The dispatcher's listener made for each stars listener, so that removal finds it; held weakly.
  std::vector<std::pair<std::weak_ptr<const std::function<void()>>, EventDispatcher::Listener>> starsListeners_;
};

}  // namespace game
