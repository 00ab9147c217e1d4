// Scene-graph structure, transforms, bounds, reference points and object listeners.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/contract_error.hpp"
#include "platform/display.hpp"
#include "platform/files.hpp"
#include "platform/fixed_text_measurer.hpp"
#include "platform/headless/recording_audio_device.hpp"
#include "platform/headless/recording_shell.hpp"
#include "platform/platform.hpp"
#include "support/temp_dir.hpp"

namespace platform {
namespace {

// Allowance for rounding where rotations, scales or several maps are combined. Values that must be
// exact are compared with EXPECT_EQ.
constexpr double kEps = 1e-9;

void expectBounds(const std::optional<Bounds>& actual, const Bounds& expected, const std::string& what) {
  // ASSERT leaves only this helper, before the empty value would be read; the calling test goes
  // on. `what` tells which of its cases failed.
  ASSERT_TRUE(actual.has_value()) << what;
  EXPECT_NEAR(actual->xMin, expected.xMin, kEps) << what;
  EXPECT_NEAR(actual->yMin, expected.yMin, kEps) << what;
  EXPECT_NEAR(actual->xMax, expected.xMax, kEps) << what;
  EXPECT_NEAR(actual->yMax, expected.yMax, kEps) << what;
}

// The order is the drawing order, with the topmost child last. Plain pointers are enough for
// comparing and keep no child alive.
std::vector<DisplayObject*> childrenOf(const Group& g) {
  std::vector<DisplayObject*> out;
  for (const auto& c : g.children()) out.push_back(c.get());
  return out;
}

TEST(DisplayTree, InsertMovesToTopAndReparents) {
  auto a = Group::create(), b = Group::create();
  auto r1 = Rect::create(0, 0, 1, 1), r2 = Rect::create(0, 0, 1, 1), r3 = Rect::create(0, 0, 1, 1);
  a->insert(r1);
  a->insert(r2);
  a->insert(r3);
  a->insert(r1);  // already a child: moves to the top
  EXPECT_EQ(childrenOf(*a), (std::vector<DisplayObject*>{r2.get(), r3.get(), r1.get()}));

  b->insert(r3);  // from another parent
  EXPECT_EQ(r3->parent(), b.get());
  EXPECT_EQ(childrenOf(*a), (std::vector<DisplayObject*>{r2.get(), r1.get()}));

  // From r2, r1 this gives r3, r2, r1. The next insert first takes r2 out, leaving two children,
  // so 99 becomes 2 and r2 lands on top: r3, r1, r2.
  a->insert(0, r3);
  a->insert(99, r2);  // clamped, counted after r2 left
  EXPECT_EQ(childrenOf(*a), (std::vector<DisplayObject*>{r3.get(), r1.get(), r2.get()}));
  EXPECT_EQ(b->numChildren(), 0);
  // A negative index is clamped to 0, the bottom. Reading with `child` does not clamp: an index
  // outside the list gives null.
  a->insert(-5, r2);
  EXPECT_EQ(a->child(0), r2);
  EXPECT_EQ(a->child(3), nullptr);
  EXPECT_EQ(a->child(-1), nullptr);
}

TEST(DisplayTree, RemovalAndDetachedObjects) {
  auto g = Group::create();
  auto r = Rect::create(0, 0, 1, 1);
  r->removeSelf();  // detached: nothing happens
  EXPECT_EQ(r->parent(), nullptr);

  g->insert(r);
  // An index outside the list removes nothing and raises no error.
  g->remove(5);
  g->remove(-1);
  EXPECT_EQ(g->numChildren(), 1);
  r->removeSelf();
  EXPECT_EQ(g->numChildren(), 0);
  EXPECT_EQ(r->parent(), nullptr);
  r->removeSelf();

  // A child outliving its group forgets it.
  g->insert(r);
  // The test still owns the child, so only the group goes. The child's parent must become null
  // then, or the `removeSelf` below would reach into a destroyed group.
  g.reset();
  EXPECT_EQ(r->parent(), nullptr);
  r->removeSelf();
}

TEST(DisplayTree, RemovingTheOnlyOwnerDoesNotFreeTooEarly) {
  auto g = Group::create();
  g->insert(Rect::create(0, 0, 1, 1));
  g->child(0)->removeSelf();  // the temporary from child(0) is the last owner
  g->insert(Rect::create(0, 0, 1, 1));
  g->remove(0);
  EXPECT_EQ(g->numChildren(), 0);
}

TEST(DisplayTree, FindByNameDepthFirstInDrawingOrder) {
  auto root = Group::create();
  auto inner = Group::create();
  auto deep = Rect::create(0, 0, 1, 1);
  auto shallow = Rect::create(0, 0, 1, 1);
  deep->setName("btnPlay");
  shallow->setName("btnPlay");
  inner->setName("panel");
  inner->insert(deep);
  root->insert(inner);
  root->insert(shallow);
  // `shallow` is nearer to the root, but `inner` comes first in drawing order and is searched to
  // its end before the next child is looked at.
  EXPECT_EQ(root->findByName("btnPlay"), deep);  // the first in drawing order, depth first
  EXPECT_EQ(root->findByName("panel"), inner);
  EXPECT_EQ(root->findByName("nothing"), nullptr);
  EXPECT_EQ(root->findByName(""), nullptr);        // unnamed objects are not found by the empty name
  EXPECT_EQ(inner->findByName("panel"), nullptr);  // itself is not a descendant
  deep->removeSelf();
  EXPECT_EQ(root->findByName("btnPlay"), shallow);
}

TEST(DisplayTree, InsertRejectsCyclesAndNull) {
  auto outer = Group::create(), inner = Group::create();
  outer->insert(inner);
  EXPECT_THROW(outer->insert(outer), ContractError);
  // An object inserted into its own descendant would close a ring, in which walks up or down the
  // tree would not end.
  EXPECT_THROW(inner->insert(outer), ContractError);
  EXPECT_THROW(inner->insert(nullptr), ContractError);
  // The refused inserts must leave the tree as it was.
  EXPECT_EQ(inner->parent(), outer.get());
  EXPECT_EQ(outer->parent(), nullptr);
}

TEST(DisplayProperties, GetSetAndConstruction) {
  // `create` takes the top-left corner and the size, while x and y then name the centre: 10 + 40 /
  // 2 = 30 and 20 + 30 / 2 = 35.
  auto r = Rect::create(10, 20, 40, 30);
  EXPECT_EQ(r->x(), 30);
  EXPECT_EQ(r->y(), 35);
  const struct {
    Property p;
    double value, expected;
  } cases[] = {{Property::X, 5, 5},          {Property::Y, -7, -7},        {Property::XScale, 2, 2},
               {Property::YScale, 0.5, 0.5}, {Property::Rotation, 45, 45}, {Property::Alpha, 0.25, 0.25},
               {Property::Alpha, 1.5, 1},    {Property::Alpha, -1, 0},     {Property::Width, 12, 12},
               {Property::Height, 8, 8}};
  // The rows act on the same rect one after another, so the checks after the loop see x from the
  // first row and the size of 12 by 8 from the last two. Only alpha is clamped, to 0 and 1.
  for (const auto& c : cases) {
    r->set(c.p, c.value);
    EXPECT_EQ(r->get(c.p), c.expected) << static_cast<int>(c.p) << " " << c.value;
  }
  // A new size keeps the centre.
  EXPECT_EQ(r->x(), 5);
  // Local bounds lie around the centre and leave out position, scale and rotation, so the scale
  // and the turn set above do not show: 12 by 8 gives ±6 and ±4.
  expectBounds(r->localBounds(), {-6, -4, 6, 4}, "resized rect");

  auto img = Image::create("graphics/a.png", 30, 20);
  EXPECT_EQ(img->x(), 0);
  expectBounds(img->localBounds(), {-15, -10, 15, 10}, "image centred");
  // A circle is given by its centre and radius, so x stays 5 and the width is 2 × 4.
  auto c = Circle::create(5, 6, 4);
  EXPECT_EQ(c->x(), 5);
  EXPECT_EQ(c->width(), 8);
  auto rr = RoundedRect::create(0, 0, 20, 10, 3);
  EXPECT_EQ(rr->x(), 10);
  EXPECT_EQ(rr->y(), 5);
}

TEST(DisplayImage, LoadReportsAMissingFile) {
  testsupport::TempDir root("dogrun-images");
  std::filesystem::create_directories(root.path() / "graphics");
  // The text is not an image: `load` looks only for the file, and the size is passed in by the
  // caller.
  std::ofstream(root.path() / "graphics" / "plain.png") << "x";
  std::ofstream(root.path() / "graphics" / "only@2.png") << "x";
  const Files files(root.path(), root.path() / "docs");
  EXPECT_NE(Image::load(files, "graphics/plain.png", 10, 10), nullptr);
  const auto twin = Image::load(files, "graphics/only.png", 10, 10);  // its "@2" twin is there
  ASSERT_NE(twin, nullptr);
  // The image keeps the path that was asked for, not that of the twin that was found.
  EXPECT_EQ(twin->path(), "graphics/only.png");
  EXPECT_EQ(Image::load(files, "graphics/missing.png", 10, 10), nullptr);
  EXPECT_EQ(Image::load(files, "../outside.png", 10, 10), nullptr);
  EXPECT_EQ(Image::load(files, "", 10, 10), nullptr);
}

TEST(DisplayTransform, QuarterTurnsAreExactAndClockwise) {
  auto r = Rect::create(0, 0, 10, 10);
  r->setX(100);
  r->setY(50);
  // y grows downwards, so a clockwise quarter turn takes (1, 0) to (0, 1), and from the position
  // (100, 50) to (100, 51). 450 degrees is the same turn as 90. The results are compared without
  // tolerance, which a plain sine and cosine of these angles would miss by a rounding error.
  const struct {
    double rotation;
    Point local, expected;
  } cases[] = {{90, {1, 0}, {100, 51}},  {180, {1, 0}, {99, 50}}, {270, {1, 0}, {100, 49}},
               {-90, {1, 0}, {100, 49}}, {450, {0, 1}, {99, 50}}, {0, {3, 4}, {103, 54}}};
  for (const auto& c : cases) {
    r->setRotation(c.rotation);
    EXPECT_EQ(r->localToContent(c.local), c.expected) << c.rotation;
  }
}

TEST(DisplayTransform, RoundTripsThroughNestedGroups) {
  auto outer = Group::create(), middle = Group::create();
  auto leaf = Rect::create(0, 0, 10, 10);
  outer->insert(middle);
  middle->insert(leaf);
  outer->setX(12.5);
  outer->setRotation(33);
  outer->setXScale(1.7);
  outer->setYScale(0.6);
  middle->setY(-40);
  middle->setRotation(-71);
  // A negative scale mirrors the object and can still be undone. A scale of 0 could not be, which
  // is why none is used here.
  middle->setXScale(-2);
  middle->setXReference(3);
  leaf->setX(7);
  leaf->setRotation(12);
  leaf->setYScale(3);
  leaf->setYReference(-2);

  const Point points[] = {{0, 0}, {1, 0}, {0, 1}, {-123.25, 77.5}, {1e4, -1e4}};
  for (const DisplayObject* o :
       {static_cast<DisplayObject*>(outer.get()), static_cast<DisplayObject*>(middle.get()),
        static_cast<DisplayObject*>(leaf.get())}) {
    for (const Point& p : points) {
      const Point back = o->contentToLocal(o->localToContent(p));
      // Rounding errors grow with the coordinates, so the tolerance does too: about 1e-9 at the
      // origin and 2e-5 for the point at 1e4.
      const double tol = 1e-9 * (1 + std::abs(p.x) + std::abs(p.y));
      EXPECT_NEAR(back.x, p.x, tol);
      EXPECT_NEAR(back.y, p.y, tol);
      const Point there = o->localToContent(o->contentToLocal(p));
      EXPECT_NEAR(there.x, p.x, tol);
      EXPECT_NEAR(there.y, p.y, tol);
    }
  }
  // The leaf's map is the composition of the three local maps.
  const Point viaParents =
      outer->localTransform().apply(middle->localTransform().apply(leaf->localTransform().apply({2, 3})));
  // The point goes through the leaf's own map first and the outermost group's last; turning the
  // order round would give another point.
  const Point direct = leaf->localToContent({2, 3});
  EXPECT_NEAR(direct.x, viaParents.x, kEps);
  EXPECT_NEAR(direct.y, viaParents.y, kEps);
}

TEST(DisplayBounds, GroupsAndTransforms) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<DisplayObject>()> build;
    std::optional<Bounds> local, content;
  };
  // `local` is measured before the object's own transform, `content` after it and those of its
  // ancestors. The rotated rect is 40 by 20 around (20, 10); a quarter turn swaps its half sides,
  // which gives x from 10 to 30 and y from -10 to 30.
  const Case cases[] = {
      {"empty group", [] { return Group::create(); }, std::nullopt, std::nullopt},
      {"group of an empty group",
       [] {
         auto g = Group::create();
         g->insert(Group::create());
         return g;
       },
       std::nullopt, std::nullopt},
      {"invisible child counts",
       [] {
         auto g = Group::create();
         g->insert(Rect::create(0, 0, 10, 10));
         auto hidden = Rect::create(20, -5, 5, 5);
         hidden->setVisible(false);
         g->insert(hidden);
         g->setX(100);
         return g;
       },
       Bounds{0, -5, 25, 10}, Bounds{100, -5, 125, 10}},
      {"rotated rect",
       [] {
         auto r = Rect::create(0, 0, 40, 20);
         r->setRotation(90);
         return r;
       },
       Bounds{-20, -10, 20, 10}, Bounds{10, -10, 30, 30}},
      {"scaled group",
       [] {
         auto g = Group::create();
         g->insert(Rect::create(10, 10, 10, 10));
         g->setXScale(2);
         // Turns the y range 10 to 20 into -10 to -20, so the smaller and the larger end change
         // places and have to be sorted again.
         g->setYScale(-1);
         return g;
       },
       Bounds{10, 10, 20, 20}, Bounds{20, -20, 40, -10}},
      {"rotated group stays tight around rotated child",
       [] {
         // Needs the child's real corners. Turning the group's local box, with half sides of 7.07,
         // by another 45 degrees would give half sides of 10 in place of 5.
         auto g = Group::create();
         auto r = Rect::create(-5, -5, 10, 10);
         r->setRotation(45);
         g->insert(r);
         g->setRotation(45);  // 90 in total: the square is axis-aligned again
         return g;
       },
       Bounds{-5 * std::sqrt(2.0), -5 * std::sqrt(2.0), 5 * std::sqrt(2.0), 5 * std::sqrt(2.0)},
       Bounds{-5, -5, 5, 5}},
      {"masks do not clip bounds",
       [] {
         auto g = Group::create();
         g->insert(Rect::create(0, 0, 100, 100));
         g->setMask(Size{10, 10});
         return g;
       },
       Bounds{0, 0, 100, 100}, Bounds{0, 0, 100, 100}},
  };
  for (const auto& c : cases) {
    const auto o = c.build();
    if (c.local) {
      expectBounds(o->localBounds(), *c.local, c.what);
      expectBounds(o->contentBounds(), *c.content, c.what);
      // The width follows the local bounds, not the content: the group scaled by 2 still reports
      // 10.
      EXPECT_NEAR(o->width(), c.local->width(), kEps) << c.what;
    } else {
      // Nothing to draw means no bounds at all, which is not the same as an empty box at the
      // origin; width and height still answer 0.
      EXPECT_FALSE(o->localBounds().has_value()) << c.what;
      EXPECT_FALSE(o->contentBounds().has_value()) << c.what;
      EXPECT_EQ(o->width(), 0) << c.what;
      EXPECT_EQ(o->height(), 0) << c.what;
    }
  }
}

TEST(DisplayBounds, ContentBoundsFollowAncestors) {
  auto stage = Stage::create();
  auto g = Group::create();
  stage->insert(g);
  g->setX(50);
  g->setXScale(2);
  auto r = Rect::create(0, 0, 10, 4);
  g->insert(r);
  // The group's scale and position apply to the child: x runs from 50 + 2 × 0 to 50 + 2 × 10 = 70,
  // while y is left as it was.
  expectBounds(r->contentBounds(), {50, 0, 70, 4}, "child of scaled group");
}

TEST(DisplayReference, AllNinePointsKeepTheObjectInPlace) {
  const struct {
    ReferencePoint rp;
    Point expected;  // in the rect's local coordinates (40 × 20, centred)
  } cases[] = {{ReferencePoint::TopLeft, {-20, -10}},   {ReferencePoint::TopCenter, {0, -10}},
               {ReferencePoint::TopRight, {20, -10}},   {ReferencePoint::CenterLeft, {-20, 0}},
               {ReferencePoint::Center, {0, 0}},        {ReferencePoint::CenterRight, {20, 0}},
               {ReferencePoint::BottomLeft, {-20, 10}}, {ReferencePoint::BottomCenter, {0, 10}},
               {ReferencePoint::BottomRight, {20, 10}}};
  for (const auto& c : cases) {
    auto parent = Group::create();
    // Turned and moved, so that a mix-up of the parent's coordinates with those of the content
    // would show.
    parent->setRotation(20);
    parent->setX(7);
    auto r = Rect::create(80, 40, 40, 20);
    parent->insert(r);
    r->setRotation(30);
    r->setXScale(2);
    r->setYScale(0.5);
    r->setReferencePoint(ReferencePoint::BottomRight);  // start from a reference that is not the centre
    const auto before = r->contentBounds();
    // Equal bounds alone could hide an object that was turned by half or mirrored, so one corner
    // is followed as well.
    const Point corner = r->localToContent({-20, -10});

    r->setReferencePoint(c.rp);
    EXPECT_EQ(r->xReference(), c.expected.x);
    EXPECT_EQ(r->yReference(), c.expected.y);
    expectBounds(r->contentBounds(), *before, "content bounds unchanged");
    const Point cornerAfter = r->localToContent({-20, -10});
    EXPECT_NEAR(cornerAfter.x, corner.x, kEps);
    EXPECT_NEAR(cornerAfter.y, corner.y, kEps);
    // x/y now name where the reference point is in the parent.
    const Point refInParent = r->localTransform().apply(c.expected);
    EXPECT_NEAR(refInParent.x, r->x(), kEps);
    EXPECT_NEAR(refInParent.y, r->y(), kEps);
  }
}

TEST(DisplayReference, GroupUsesItsChildrenBounds) {
  auto g = Group::create();
  g->insert(Rect::create(10, 20, 40, 20));
  // The child reaches from (10, 20) to (50, 40). The group stood at 0, so this corner is at (10,
  // 20) in its parent too, and x and y take that value while nothing moves.
  g->setReferencePoint(ReferencePoint::TopLeft);
  EXPECT_EQ(g->xReference(), 10);
  EXPECT_EQ(g->yReference(), 20);
  EXPECT_EQ(g->x(), 10);
  EXPECT_EQ(g->y(), 20);
  g->setX(0);  // the top-left corner goes to the origin
  g->setY(0);
  expectBounds(g->contentBounds(), {0, 0, 40, 20}, "moved by its top-left corner");

  auto empty = Group::create();
  // An empty group has no bounds to take a corner from, so its reference and position stay at 0.
  empty->setReferencePoint(ReferencePoint::BottomRight);
  EXPECT_EQ(empty->xReference(), 0);
  EXPECT_EQ(empty->x(), 0);
}

TEST(DisplayReference, RawOffsetMovesTheObjectAndScalesRotateAroundIt) {
  auto r = Rect::create(0, 0, 10, 10);  // centre at (5, 5)
  // Unlike `setReferencePoint`, this leaves x and y at 5, so the object itself moves: its corner,
  // and no longer its centre, now lies at (5, 5).
  r->setXReference(-5);
  r->setYReference(-5);
  expectBounds(r->contentBounds(), {5, 5, 15, 15}, "top-left corner at (x, y)");
  // The left edge is the fixed point, so the width of 10 grows to 30 on the right side only.
  r->setXScale(3);
  expectBounds(r->contentBounds(), {5, 5, 35, 15}, "grows away from its reference");
}

// --- listeners

TEST(DisplayListeners, NewestFirstStopsAtConsumerAndSetsTarget) {
  auto r = Rect::create(0, 0, 1, 1);
  struct {
    std::vector<std::string> log;
  } calls;
  // The handle has to be kept: dropping it would remove the listener at once.
  auto h1 = r->addTouchListener([&](const TouchEvent& e) {
    calls.log.push_back("first");
    // The event was built without a target; the dispatch fills it in, as a weak reference that
    // does not own the object.
    EXPECT_EQ(e.target.lock(), r);
    return false;
  });
  auto h2 = r->addTouchListener([&](const TouchEvent&) {
    calls.log.push_back("second");
    return false;
  });
  // Touch and tap listeners are kept apart: this one is never called by `dispatchTouch`, and it is
  // still there when all touch listeners are gone.
  auto other = r->addTapListener([&](const TapEvent&) {
    calls.log.push_back("tap");
    return true;
  });
  TouchEvent touch;
  EXPECT_FALSE(r->dispatchTouch(touch));
  EXPECT_EQ(calls.log, (std::vector<std::string>{"second", "first"}));

  auto consumer = r->addTouchListener([&](const TouchEvent&) {
    calls.log.push_back("consumer");
    return true;
  });
  calls.log.clear();
  EXPECT_TRUE(r->dispatchTouch(touch));
  EXPECT_EQ(calls.log, (std::vector<std::string>{"consumer"}));

  consumer.cancel();
  h1.cancel();
  h2 = Handle();  // dropping a handle removes its listener as well
  EXPECT_FALSE(r->hasTouchListener());
  EXPECT_TRUE(r->hasTapListener());
  calls.log.clear();
  EXPECT_FALSE(r->dispatchTouch(touch));
  EXPECT_TRUE(calls.log.empty());
}

TEST(DisplayListeners, RemovalAndAdditionDuringDispatch) {
  struct Case {
    const char* what;
    int cancelWhich;  // index into the handles, cancelled by the middle listener
    std::vector<std::string> expected;
  };
  // Registration order a, b, c: called c, b, a.
  const Case cases[] = {
      {"removes itself", 1, {"c", "b", "a"}},
      {"removes one not yet called", 0, {"c", "b"}},
      {"removes one already called", 2, {"c", "b", "a"}},
  };
  for (const auto& c : cases) {
    auto r = Rect::create(0, 0, 1, 1);
    std::vector<std::string> log;
    Handle handles[3];
    Handle added;
    handles[0] = r->addTouchListener([&](const TouchEvent&) {
      log.push_back("a");
      return false;
    });
    handles[1] = r->addTouchListener([&](const TouchEvent&) {
      log.push_back("b");
      // In the first row this cancels the running listener, which then goes on using its captures,
      // so the dispatch must keep it alive until it returns.
      handles[c.cancelWhich].cancel();
      // A listener added during a dispatch waits for the next one, so "added" is missing from
      // every expected list.
      added = r->addTouchListener([&](const TouchEvent&) {
        log.push_back("added");
        return false;
      });
      return false;
    });
    handles[2] = r->addTouchListener([&](const TouchEvent&) {
      log.push_back("c");
      return false;
    });
    TouchEvent e;
    r->dispatchTouch(e);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST(DisplayListeners, ObjectRemovedDuringItsOwnDispatchStaysAlive) {
  auto g = Group::create();
  g->insert(Rect::create(0, 0, 1, 1));
  // A plain pointer, so that the group stays the only owner. After the dispatch below it must not
  // be used any more.
  DisplayObject* raw = g->child(0).get();
  std::vector<std::string> log;
  auto later = raw->addTapListener([&](const TapEvent&) {
    log.push_back("later");
    return false;
  });
  auto remover = raw->addTapListener([&](const TapEvent& e) {
    log.push_back("remover");
    // The object has to live until the dispatch is over, as "later" is still to be called on it.
    // It goes right after that, which the expired target shows.
    g->remove(0);  // drops the last owner
    EXPECT_NE(e.target.lock(), nullptr);
    return false;
  });
  TapEvent e;
  EXPECT_FALSE(raw->dispatchTap(e));
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "later"}));
  EXPECT_TRUE(e.target.expired());
  // The handles outlive their object: cancelling them now does nothing.
  later.cancel();
  remover.cancel();
}

TEST(DisplayListeners, DetachedObjectKeepsItsListenersAndEmptyOnesAreRejected) {
  auto g = Group::create();
  auto r = Rect::create(0, 0, 1, 1);
  g->insert(r);
  int calls = 0;
  // Counts the call and returns true, so the dispatch reports the touch as consumed.
  auto h = r->addTouchListener([&](const TouchEvent&) { return ++calls > 0; });
  r->removeSelf();
  TouchEvent e;
  EXPECT_TRUE(r->dispatchTouch(e));
  EXPECT_EQ(calls, 1);
  // An empty function is refused when it is added, not when the first event tries to call it.
  EXPECT_THROW((void)r->addTouchListener(TouchListener{}), ContractError);
  EXPECT_THROW((void)r->addTapListener(TapListener{}), ContractError);
}

// --- text

class HalfMeasurer final : public TextMeasurer {
 public:
  // Its sizes differ from the fixed metrics, so a result tells who measured: "ab" at size 10 is 20
  // by 20 here and 10 by 13 there. The width counts bytes, which is enough for the ASCII texts
  // used with it.
  Size measure(const TextStyle& style, const std::string& text) override {
    return {static_cast<double>(text.size()) * style.size, 2 * style.size};
  }
};

// A platform whose text measurer is `measurer`, with every other backend headless.
std::unique_ptr<Platform> platformMeasuringWith(std::unique_ptr<TextMeasurer> measurer) {
  Backends backends;
  auto clock = std::make_unique<VirtualClock>(60.0);
  // Must come before the clock is moved into the backends, since the pointer is null afterwards.
  // The clock itself stays where it is in memory, so the device can go on using it.
  backends.audioDevice = std::make_unique<RecordingAudioDevice>(*clock);
  backends.clock = std::move(clock);
  backends.shell = std::make_unique<RecordingShell>();
  backends.textMeasurer = std::move(measurer);
  PlatformOptions options;
  options.resourceDir = options.documentsDir = std::filesystem::temp_directory_path();
  return std::make_unique<Platform>(std::move(options), std::move(backends));
}

TEST(DisplayText, MeasuredByTheRunningPlatformsMeasurerElseFixedMetrics) {
  // Each character is half the size wide, counted in characters and not in UTF-8 bytes: "Zůstat"
  // has six characters in seven bytes and measures 6 × 10 = 60 at size 20.
  const struct {
    std::string text;
    double size, width, height;
  } cases[] = {
      {"", 10, 0, 13}, {"abcd", 10, 20, 13}, {"Zůstat", 20, 60, 25}, {"日本", 13, 13, 16}, {"x", 14, 7, 18}};
  FixedTextMeasurer fixed;
  for (const auto& c : cases) {
    EXPECT_EQ(fixed.measure({"tolvane", c.size}, c.text), (Size{c.width, c.height})) << c.text;
  }

  // A platform still alive from elsewhere would measure the texts in place of the fixed metrics,
  // so the test stops here if there is one.
  ASSERT_FALSE(hasCurrent());
  // The position given is the top-left corner: x becomes 100 + 20 / 2 = 110 and y becomes 50 + 13
  // / 2 = 56.5.
  auto t = Text::create("abcd", 100, 50, "tolvane", 10);
  EXPECT_EQ(t->width(), 20);
  EXPECT_EQ(t->height(), 13);
  EXPECT_EQ(t->x(), 110);
  EXPECT_EQ(t->y(), 56.5);
  t->setText("abcdefgh");  // re-measured, centre kept
  EXPECT_EQ(t->width(), 40);
  EXPECT_EQ(t->x(), 110);

  {
    auto outer = platformMeasuringWith(std::make_unique<HalfMeasurer>());
    t->setText("ab");
    EXPECT_EQ(t->width(), 20);
    EXPECT_EQ(t->height(), 20);
    {
      // The newest platform measures; when it goes, the one before it measures again.
      auto inner = platformMeasuringWith(std::make_unique<FixedTextMeasurer>());
      t->setText("ab");
      EXPECT_EQ(t->width(), 10);
    }
    // With the inner platform gone the outer one measures again: three letters of 10 each. Once
    // that has gone too, "ab" falls back to the fixed width of 10.
    t->setText("abc");
    EXPECT_EQ(t->width(), 30);
  }
  t->setText("ab");
  EXPECT_EQ(t->width(), 10);
}

}  // namespace
}  // namespace platform
