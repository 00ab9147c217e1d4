// The scroll list on the headless driver: layout with and without item slots, stop points and the selected
// item, list-mode buttons, and culling into the buffer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "support/headless_driver.hpp"
#include "vandrel/ui/Button.hpp"
#include "vandrel/ui/ScrollList.hpp"

namespace vandrel::ui {
namespace {

using Objects = std::vector<std::shared_ptr<platform::DisplayObject>>;

// The origin is the top-left corner, so an item's x and y are also the corner of its bounds.
std::shared_ptr<platform::DisplayObject> item(double w, double h) { return platform::Rect::create(0, 0, w, h); }

class ScrollListTest : public ::testing::Test {
 protected:
  // Window and touch area are both 200 by 200 at the stage's origin, and the list is not moved, so
  // the list's coordinates equal the stage's in these tests. The area gives the item slots, the
  // visible area turns culling on; both may be left out.
  std::shared_ptr<ScrollList> make(const std::string& type, std::optional<Rect> area = std::nullopt,
                                   std::optional<Rect> visible = std::nullopt) {
    ScrollListDef def;
    def.type = type;
    def.contentBounds = Rect{0, 0, 200, 200};
    def.interactiveRect = Rect{0, 0, 200, 200};
    def.itemAreaRect = area;
    def.visibleArea = visible;
    auto list = ScrollList::create(def);
    driver_.platform().stage().insert(list);
    return list;
  }
  testsupport::HeadlessDriver driver_;
};

// The type is checked before the bounds. Its value is not checked here: other tests pass names
// that are neither "vertical" nor "horizontal".
TEST_F(ScrollListTest, DefinitionNeedsTypeAndContentBounds) {
  ScrollListDef def;
  try {
    ScrollList::create(def);
    FAIL();
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "ScrollListDef: type required!");
  }
  def.type = "vertical";
  try {
    ScrollList::create(def);
    FAIL();
  } catch (const platform::ContractError& e) {
    EXPECT_STREQ(e.what(), "ScrollListDef: contentBounds required!");
  }
}

// The buffer is the invisible layer beneath the component that takes culled items. The spacer
// spans the window across the axis and is 1 long while the list is empty.
TEST_F(ScrollListTest, LayersAndAnEmptyListsSpacer) {
  auto list = make("vertical");
  ASSERT_EQ(list->numChildren(), 2);
  EXPECT_EQ(list->child(0), list->buffer());
  EXPECT_FALSE(list->buffer()->isVisible());
  EXPECT_EQ(list->child(1), list->component());
  EXPECT_EQ(list->getContent()->child(0), list->spacer());
  EXPECT_EQ(*list->spacer()->contentBounds(), (platform::Bounds{0, 0, 200, 1}));
  EXPECT_EQ(list->getContentBounds(), (Rect{0, 0, 200, 200}));
}

// Without slots the items follow one another by their own lengths: 50 + 80 puts the third at 130,
// and the spacer is 190. With slots each takes 60 whatever its length: the corners are 60 apart,
// starting at 5, the negated origin of the slot, and the spacer is 3 * 60 = 180. The 80-long item
// then runs from 65 to 145, over the start of the next at 125. An unknown type places nothing and
// leaves the spacer at 1.
TEST_F(ScrollListTest, LayoutAlongTheAxis) {
  struct Case {
    std::string type;
    std::optional<Rect> area;
    std::vector<platform::Point> corners;  // top-left corners of items 50, 80 and 60 long
    double spacer;
  };
  const std::vector<Case> cases = {
      {"vertical", std::nullopt, {{0, 0}, {0, 50}, {0, 130}}, 190},
      {"vertical", Rect{-5, -5, 100, 60}, {{5, 5}, {5, 65}, {5, 125}}, 180},
      {"horizontal", std::nullopt, {{0, 0}, {50, 0}, {130, 0}}, 190},
      {"horizontal", Rect{-5, -5, 60, 100}, {{5, 5}, {65, 5}, {125, 5}}, 180},
      {"diagonal", std::nullopt, {{0, 0}, {0, 0}, {0, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + (c.area ? " with slots" : ""));
    auto list = make(c.type, c.area);
    const bool h = c.type == "horizontal";
    const Objects items = {h ? item(50, 40) : item(40, 50), h ? item(80, 40) : item(40, 80),
                           h ? item(60, 40) : item(40, 60)};
    // Adding an item lays it out at once; the first check runs without update() or a frame.
    for (const auto& i : items) list->addItem(i);
    auto check = [&] {
      for (std::size_t k = 0; k < items.size(); ++k) {
        const auto b = items[k]->contentBounds();
        EXPECT_EQ((platform::Point{b->xMin, b->yMin}), c.corners[k]) << "item " << k;
      }
      EXPECT_EQ(h ? list->spacer()->width() : list->spacer()->height(), c.spacer);
      EXPECT_EQ(list->spacer()->contentBounds()->xMin, 0);
      EXPECT_EQ(list->spacer()->contentBounds()->yMin, 0);
    };
    check();
    if (c.area) {
      // The slots give the content its scroll length: the content is no longer than the slots reach.
      EXPECT_EQ(list->getContent()->y(), 0);
    }
    // The items are pushed out of place by hand, and update() has to put all of them back from
    // scratch.
    for (const auto& i : items) {
      i->setX(300);
      i->setY(300);
    }
    list->update();
    check();
    list->destroy();
  }
}

// A stop point is the content position that centres an item in the window: 100 minus the item's
// centre. Centres at 50, 150 and 250 give 50, -50 and -150. Until updateScrollStopPoints() has
// run, selecting does nothing and no item is selected.
TEST_F(ScrollListTest, StopPointsCentreItemsAndTheSelectedItemFollowsTheReports) {
  auto list = make("vertical");
  const Objects items = {item(200, 100), item(200, 100), item(200, 100)};
  for (const auto& i : items) list->addItem(i);
  EXPECT_EQ(list->getSelectedItem(), nullptr) << "before the stop points";
  list->setSelectedItem(items[2], false);
  EXPECT_EQ(list->getContent()->y(), 0) << "nothing before the stop points";

  list->updateScrollStopPoints();
  ASSERT_TRUE(list->stopPoints());
  EXPECT_EQ(*list->stopPoints(), (std::vector<double>{50, -50, -150}));
  // The content still lies at 0, which is 50 away from both 50 and -50; the first point wins.
  EXPECT_EQ(list->getSelectedItem(), items[0]);
  // The first item centred leaves a gap above the content: it springs to that same point.
  driver_.runFor(1100);
  EXPECT_EQ(list->getContent()->y(), 50) << "the nearest point: the first item centred";

  list->setSelectedItem(items[2], false);
  EXPECT_EQ(list->getContent()->y(), -150);
  EXPECT_EQ(list->getSelectedItem(), items[2]);
  // The animated way: the content and the selected item are right once the motion has had its 400
  // ms.
  list->setSelectedItem(items[1], true);
  driver_.runFor(400);
  EXPECT_EQ(list->getContent()->y(), -50);
  EXPECT_EQ(list->getSelectedItem(), items[1]);
  list->setSelectedItem(item(1, 1), true);  // not in the list
  EXPECT_EQ(list->getSelectedItem(), items[1]);

  // A fling upwards ends with an item centred.
  driver_.swipe({100, 150}, {100, 60}, 150);
  // The finger's 90 units take the content from -50 to -140, and the snap covers the rest to -150.
  driver_.runFor(1200);
  EXPECT_EQ(list->getContent()->y(), -150);
  EXPECT_EQ(list->getSelectedItem(), items[2]);
}

// Adding a button to the list switches it to list behaviour, in which a drag belongs to the list.
// The swipe therefore ends after "moved", with neither "ended" nor "selected", and the button
// shows its default view again.
TEST_F(ScrollListTest, ButtonsArePressedByAStillTapAndReleasedByADrag) {
  auto list = make("vertical");
  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::string> phases;
  std::vector<platform::Handle> handles;
  for (int i = 0; i < 4; ++i) {
    auto b = Button::create(platform::Rect::create(0, 0, 200, 100), platform::Rect::create(0, 0, 200, 100));
    handles.push_back(b->addButtonListener([&phases, i](const ButtonEvent& e) {
      phases.push_back(std::to_string(i) + " " + std::string(toString(e.phase)));
    }));
    list->addItem(b);
    buttons.push_back(b);
  }
  EXPECT_TRUE(buttons[0]->isScrollListBehaviour());
  // With the content at 0 the point y 150 lies on button 1, which covers 100 to 200.
  driver_.tap(100, 150);
  EXPECT_EQ(phases, (std::vector<std::string>{"1 began", "1 over", "1 ended", "1 selected"}));

  phases.clear();
  driver_.swipe({100, 150}, {100, 80}, 100);
  EXPECT_EQ(phases, (std::vector<std::string>{"1 began", "1 over", "1 moved"}));
  EXPECT_LT(list->getContent()->y(), -50) << "the drag scrolled the list";
  EXPECT_FALSE(buttons[1]->isTracking());
  EXPECT_TRUE(buttons[1]->defaultView()->isVisible());
}

// An item is hidden when it lies wholly outside the area; touching its edge still counts as
// inside. At content y -1 item 2 starts at 199 and stays, while item 3 starts at 299 and goes.
TEST_F(ScrollListTest, ItemsWhollyOutsideTheVisibleAreaMoveToTheBufferWhereTheyWouldBeDrawn) {
  auto list = make("vertical", std::nullopt, Rect{0, 0, 200, 200});
  Objects items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(item(200, 100));
    list->addItem(items.back());
  }
  // Culling waits for the content to move.
  driver_.tick();
  EXPECT_EQ(items[4]->parent(), list->getContent().get());
  // A single unit of movement is enough to set off the culling on the next frame.
  list->getContent()->setY(-1);
  driver_.tick();
  EXPECT_EQ(items[0]->parent(), list->getContent().get());
  EXPECT_EQ(items[2]->parent(), list->getContent().get()) << "starts at 199: inside";
  EXPECT_EQ(items[3]->parent(), list->buffer().get());
  EXPECT_EQ(items[4]->parent(), list->buffer().get());

  // The items now lie at -200, -100, 0, 100, 200 and 300. Item 0 goes to the buffer, and item 4
  // comes back as the last child, so the order of the children no longer follows the order of the
  // list.
  list->getContent()->setY(-200);
  driver_.tick();
  EXPECT_EQ(items[0]->parent(), list->buffer().get()) << "ends at −100";
  EXPECT_EQ(items[1]->parent(), list->getContent().get()) << "ends exactly at the area's start: inside";
  EXPECT_EQ(items[4]->parent(), list->getContent().get()) << "starts exactly at the area's end: back, on top";
  EXPECT_EQ(list->getContent()->children().back(), items[4]);
  EXPECT_EQ(items[5]->parent(), list->buffer().get());
  // A hidden item keeps the bounds it would be drawn at: item 0 lies above the list, item 5 below it.
  EXPECT_EQ(items[0]->contentBounds()->yMin, -200);
  EXPECT_EQ(items[5]->contentBounds()->yMin, 300);
  // Item 0 keeps y 0 and still has its bounds at -200, so the buffer has to carry the same offset
  // as the content.
  EXPECT_EQ(items[0]->y(), 0) << "moved items keep their coordinates";
  EXPECT_FALSE(driver_.isShown(*items[0]));
  EXPECT_TRUE(driver_.isShown(*items[2]));
}

// With the content at -300 button 3 covers y 0 to 100, and button 0 sits in the buffer at -300 to
// -200. In a buffer that stayed at 0, button 0 would lie right under the tap at y 50.
TEST_F(ScrollListTest, AHiddenButtonNeverTakesATouchMeantForAVisibleOne) {
  auto list = make("vertical", std::nullopt, Rect{0, 0, 200, 200});
  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<int> selected;
  std::vector<platform::Handle> handles;
  for (int i = 0; i < 5; ++i) {
    auto b = Button::create(platform::Rect::create(0, 0, 200, 100));
    handles.push_back(b->addButtonListener([&selected, i](const ButtonEvent& e) {
      if (e.phase == ButtonPhase::Selected) selected.push_back(i);
    }));
    list->addItem(b);
    buttons.push_back(b);
  }
  list->getContent()->setY(-300);
  driver_.tick();
  ASSERT_EQ(buttons[0]->parent(), list->buffer().get());
  driver_.tap(100, 50);
  EXPECT_EQ(selected, (std::vector<int>{3}));
}

TEST_F(ScrollListTest, AnUnknownTypeScrollsBothWaysAndNeverCulls) {
  auto list = make("grid", std::nullopt, Rect{0, 0, 200, 200});
  EXPECT_TRUE(list->component()->positionController()->content());
  auto a = item(50, 50), b = item(50, 50);
  list->addItem(a);
  list->addItem(b);
  // Both items are now far outside the visible area, and still keep the content as their parent.
  list->getContent()->setX(-500);
  list->getContent()->setY(-500);
  driver_.tick();
  EXPECT_EQ(a->parent(), list->getContent().get());
  // The check is that both coordinates change, not by how much, since the content lies far past
  // its ends here.
  list->component()->scrollByDelta(10, 10);
  EXPECT_NE(list->getContent()->x(), -500) << "horizontal enabled";
  EXPECT_NE(list->getContent()->y(), -500) << "vertical enabled";
}

}  // namespace
}  // namespace vandrel::ui
