/*
 * Checks the manager that groups destroyable objects by dotted paths and destroys them by group,
 * and the global manager with its narrower rules. The objects are small recorders that write their
 * names to a log shared with the fixture, so a test can compare what was destroyed and in which
 * order. Hooks on these objects change the manager in the middle of a walk, which it has to
 * withstand. Error texts are compared exactly through a helper that turns a raised contract error
 * into a string.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "vandrel/core/FrameworkContext.hpp"
#include "vandrel/core/destroy/DestroyManager.hpp"
#include "vandrel/core/destroy/GlobalDestroyManager.hpp"
#include "vandrel/io/ConsoleOutput.hpp"

namespace vandrel {
namespace {

// Writes its name before it runs the hook, so the log keeps the order of destruction even if the
// hook changes the manager. The log is held by reference and must outlive the object.
class Thing final : public IDestroyable {
 public:
  Thing(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void destroy() override {
    log_.push_back(name_);
    if (onDestroy) onDestroy();
  }
  std::function<void()> onDestroy;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Returns the message of a contract error, or a fixed text if nothing was raised, so a call that
// wrongly succeeds fails the comparison. Other exception types pass through and fail the test.
std::string messageOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const platform::ContractError& e) {
    return e.what();
  }
  return "(nothing raised)";
}

class DestroyManagerTest : public ::testing::Test {
 protected:
  // The reset comes in the destructor body, before the members go, so the log still exists if the
  // global manager lets go of its objects here.
  ~DestroyManagerTest() override { FrameworkContext::reset(); }
  // Some callers drop the returned pointer and still expect the object to be destroyed later, so
  // the manager itself has to keep it alive. The pointer is there for tests that set a hook or
  // remove the object.
  std::shared_ptr<Thing> add(DestroyManager& m, const std::string& name, const GroupPath& path) {
    auto t = std::make_shared<Thing>(name, log);
    m.addObject(t, path);
    return t;
  }
  std::vector<std::string> log;
};

TEST_F(DestroyManagerTest, GroupsAndTheirSubgroups) {
  struct Case {
    GroupPath path;
    bool recursive;
    std::vector<std::string> destroyed;
  };
  // "game.hud" belongs to "game" because of the dot, while "gamex" merely starts with the same
  // letters and must stay untouched.
  const Case cases[] = {
      {"game", true, {"game", "game.hud"}},
      {"game", false, {"game"}},
      {"game.hud", true, {"game.hud"}},
  };
  for (const Case& c : cases) {
    DestroyManager m;
    log.clear();
    add(m, "root", std::nullopt);
    add(m, "game", "game");
    add(m, "game.hud", "game.hud");
    add(m, "gamex", "gamex");
    m.destroyObjectGroup(c.path, c.recursive);
    EXPECT_EQ(log, c.destroyed) << *c.path;
    // Destroyed objects also leave the manager: of the 4 added, 2 remain in the first row and 3 in
    // the others.
    EXPECT_EQ(m.getObjectsCount(), 4 - c.destroyed.size());
  }
  // The root group is reached only by destroying everything.
  DestroyManager m;
  log.clear();
  add(m, "root", std::nullopt);
  m.destroyAllObjects();
  EXPECT_EQ(log, (std::vector<std::string>{"root"}));
  EXPECT_EQ(m.getObjectsCount(), 0U);
}

TEST_F(DestroyManagerTest, ErrorsInTheirOrder) {
  DestroyManager m;
  auto held = add(m, "held", "g");
  auto stranger = std::make_shared<Thing>("stranger", log);
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // The first row breaks two rules at once, a null object and an empty path, and must report the
  // object. The third shows that an object can be in one group at a time, even if the second path
  // differs.
  const Case cases[] = {
      {[&] { m.addObject(nullptr, ""); }, "Parametr \"object\" nesmi byt nil."},
      {[&] { m.addObject(stranger, ""); }, "Parametr \"objectGroupPath\" nesmi byt prazdny retezec."},
      {[&] { m.addObject(held, "h"); }, "Dany objekt je jiz pridan."},
      {[&] { m.removeObject(nullptr); }, "Parametr \"object\" nesmi byt nil."},
      {[&] { m.removeObject(stranger); },
       "Objekt nelze odstranit protoze nebyl pridan do spravce nebo uz byl odebran."},
      {[&] { m.destroyObjectGroup(std::nullopt); }, "Parametr \"objectGroupPath\" nesmi byt nil."},
      {[&] { m.destroyObjectGroup(""); }, "Parametr \"objectGroupPath\" nesmi byt prazdny retezec."},
      {[&] { m.destroyObjectGroup("none", false); }, "Skupina objektu s cestou \"none\" neexistuje."},
  };
  for (const Case& c : cases) EXPECT_EQ(messageOf(c.call), c.message);
  m.destroyObjectGroup("none");  // recursive: nothing, no error
  // removeObject does not destroy; the group then goes.
  m.removeObject(held);
  EXPECT_TRUE(log.empty());
  // A group exists only while it holds objects, so after its last one is removed it raises the
  // same error as a name never used.
  EXPECT_EQ(messageOf([&] { m.destroyObjectGroup("g", false); }), "Skupina objektu s cestou \"g\" neexistuje.");
}

// Objects whose destroy removes others, or themselves, from the manager during the walk.
TEST_F(DestroyManagerTest, DestroyThatRemovesObjectsDuringTheWalk) {
  DestroyManager m;
  auto first = add(m, "first", "g");
  auto second = add(m, "second", "g");
  auto third = add(m, "third", "g.sub");
  // second is still waiting for its turn when it is removed, so the walk has to skip it: its name
  // must not appear in the log.
  first->onDestroy = [&] { m.removeObject(second); };
  third->onDestroy = [&] {
    m.removeObject(third);  // itself: the manager then has nothing left to remove
    add(m, "late", "g");    // registered during the walk: left out
  };
  m.destroyObjectGroup("g");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  // The one object left is "late". It joined the group being destroyed, but the walk does not
  // reach it.
  EXPECT_EQ(m.getObjectsCount(), 1U);
}

TEST_F(DestroyManagerTest, TheGlobalManagerDoesNotDestroyEverything) {
  auto& global = GlobalDestroyManager::getInstance();
  EXPECT_EQ(&global, &GlobalDestroyManager::getInstance());
  add(global, "kept", "screen");
  // Must be in place before the call, since the refusal is a console message and not an exception.
  ScopedConsoleCapture console;
  global.destroyAllObjects();
  EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                 "!!! Metoda destroyAllObjects neni v globalnim spravci objektu implementujicich "
                                 "rozhrani vandrel.core.destroy.IDestroyable implementovana. Podrobnosti viz "
                                 "dokumentace."}));
  EXPECT_EQ(global.getObjectsCount(), 1U);
  // Destroying by group still works on the global manager, and "kept" goes here, not in the
  // refused call.
  global.destroyObjectGroup("screen");
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace vandrel
