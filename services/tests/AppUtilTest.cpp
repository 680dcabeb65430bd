// The one reader of the finger: touch wins over the pointer, pointer phases,
// stored positions, and the screen and world deltas with their first-reading
// and same-frame rules.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "services/AppUtil.h"

using eng::Input;
using eng::TouchPhase;
using eng::Vec2;
using eng::Vec3;

namespace {

// Each test gets its own engine and a 720x1280 screen seen by a main camera at z -10. The world
// positions expected below follow from that: a pixel maps to ((x - 360) / 100, (y - 640) / 100)
// while the camera stands over the origin.
struct AppUtilTest : ::testing::Test {
  eng::Engine engine;
  eng::Camera* cam = nullptr;
  AppUtilTest() {
    eng::Log::SetEchoToStderr(false);
    eng::Screen::SetSize(720, 1280);
    auto* c = eng::GameObject::Create("Main Camera");
    c->tag = "MainCamera";
    c->transform().localPosition = {0, 0, -10};
    cam = c->AddComponent<eng::Camera>();  // 100 px per unit, centre at (360, 640)
    // These positions are static and outlive a test, so they are zeroed here; the first-reading
    // rules depend on what is stored.
    AppUtil::TouchPosition = AppUtil::PreviousPosition = AppUtil::PreviousScreenPosition = {0, 0, 0};
  }
  void Frame() { engine.Frame(1.0f / 60); }
};

TEST_F(AppUtilTest, NothingPressedGivesNoneAndZerosAndStoresNothing) {
  // Three different non-zero values, so that a stray write, even of zeros, would show in the last
  // three checks.
  AppUtil::TouchPosition = {1, 2, 0};
  AppUtil::PreviousPosition = {3, 4, 0};
  AppUtil::PreviousScreenPosition = {5, 6, 0};
  Input::InjectPointerMove({100, 100});  // the pointer is somewhere, but no button
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::None);
  EXPECT_EQ(AppUtil::GetTouchPosition(), (Vec3{0, 0, 0}));
  // The world position is that of screen point (0, 0), not world zero: here (-3.6, -6.4, -10).
  EXPECT_EQ(AppUtil::GetTouchWorldPosition(cam), cam->ScreenToWorldPoint({0, 0, 0}));
  EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(), (Vec3{0, 0, 0}));
  EXPECT_EQ(AppUtil::GetDeltaPosition_World(), (Vec3{0, 0, 0}));
  EXPECT_EQ(AppUtil::TouchPosition, (Vec3{1, 2, 0}));
  EXPECT_EQ(AppUtil::PreviousPosition, (Vec3{3, 4, 0}));
  EXPECT_EQ(AppUtil::PreviousScreenPosition, (Vec3{5, 6, 0}));
}

TEST_F(AppUtilTest, PointerPhasesAreBeganMovedEnded) {
  Input::InjectPointerDown({100, 200});
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Began);
  // No new input in this frame: holding the button is enough for Moved.
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Moved) << "a held pointer is Moved, never Stationary";
  Input::InjectPointerMove({150, 200});
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Moved);
  Input::InjectPointerUp();
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Ended);
  // Ended lasts a single frame; the next one reads None.
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::None);
}

TEST_F(AppUtilTest, TouchPhasesPassThroughAndOnlyTheFirstTouchCounts) {
  Input::InjectPointerDown({700, 1200});  // a pointer is held too: the touch wins
  Input::InjectTouch(0, TouchPhase::Began, {100, 100});
  Input::InjectTouch(1, TouchPhase::Began, {600, 600});
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Began);
  EXPECT_EQ(AppUtil::GetTouchPosition(), (Vec3{100, 100, 0}));
  EXPECT_EQ(AppUtil::TouchPosition, (Vec3{100, 100, 0}));
  // Still zero, so the pointer held at (700, 1200) was not stored either.
  EXPECT_EQ(AppUtil::PreviousPosition, (Vec3{0, 0, 0})) << "the touch is stored apart from the pointer";
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Stationary);
  // Finger 0 gets no event in this frame, so its own phase stays Stationary.
  Input::InjectTouch(1, TouchPhase::Moved, {610, 600});
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Stationary) << "the second finger's move does not count";
  Input::InjectTouch(0, TouchPhase::Moved, {130, 90});
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Moved);
  // (130 - 360) / 100 = -2.3 and (90 - 640) / 100 = -5.5; z is the camera's own -10.
  EXPECT_EQ(AppUtil::GetTouchWorldPosition(cam), (Vec3{-2.3f, -5.5f, -10})) << "depth 0: on the camera's plane";
  Input::InjectTouch(0, TouchPhase::Canceled, {130, 90});
  Frame();
  EXPECT_EQ(AppUtil::GetTouch(), TouchInfo::Canceled);
  EXPECT_EQ(static_cast<int>(TouchInfo::Canceled), static_cast<int>(TouchPhase::Canceled));
}

TEST_F(AppUtilTest, ScreenDeltaOfAPointerStartsAtZeroThenFollows) {
  Input::InjectPointerDown({100, 200});
  Frame();
  EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(), (Vec3{0, 0, 0})) << "the first reading yields no movement";
  // The call that returned zero also stored its reading, which the next delta is measured from.
  EXPECT_EQ(AppUtil::PreviousScreenPosition, (Vec3{100, 200, 0}));
  Input::InjectPointerMove({130, 180});
  Frame();
  // 130 - 100 = 30 and 180 - 200 = -20. This call stores (130, 180), so the repeat below finds no
  // movement within the same frame.
  EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(), (Vec3{30, -20, 0}));
  EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(), (Vec3{0, 0, 0})) << "movement since the last call";
}

TEST_F(AppUtilTest, ScreenDeltaOfATouchIsItsMoveOfThisFrame) {
  // The 7 marks the z of the stored position: the touch's move replaces x and y, with 112 - 100 =
  // 12 and 95 - 100 = -5, while z comes through unchanged.
  AppUtil::PreviousPosition = {0, 0, 7};
  Input::InjectTouch(0, TouchPhase::Began, {100, 100});
  Frame();
  Input::InjectTouch(0, TouchPhase::Moved, {112, 95});
  Frame();
  EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(), (Vec3{12, -5, 7}));
  EXPECT_EQ(AppUtil::PreviousPosition, (Vec3{12, -5, 7})) << "the move is written into the stored pointer position";
}

TEST_F(AppUtilTest, WorldDeltaOfAPointerAndTheSameFrameRule) {
  Input::InjectPointerDown({360, 640});
  Frame();
  // Called for its side effect: it stores (360, 640) as the position the world delta starts from.
  AppUtil::GetTouchPosition();
  Input::InjectPointerMove({410, 540});
  Frame();
  Vec3 d = AppUtil::GetDeltaPosition_World();
  // 50 px right and 100 px down, at 100 px per unit, give (0.5, -1).
  EXPECT_NEAR(d.x, 0.5f, 1e-5);
  EXPECT_NEAR(d.y, -1.0f, 1e-5);
  // Another 50 px to the right, which would be 0.5 units if nothing read the position before the
  // delta.
  Input::InjectPointerMove({460, 540});
  Frame();
  AppUtil::GetTouchPosition();  // keeps the pointer position too...
  EXPECT_EQ(AppUtil::GetDeltaPosition_World(), (Vec3{0, 0, 0})) << "...so the world delta of the frame is zero";
}

TEST_F(AppUtilTest, WorldDeltaOfATouchRefreshesTheTouchPosition) {
  Input::InjectTouch(0, TouchPhase::Began, {360, 640});
  Frame();
  // Stores the touch's starting point, (360, 640), for the delta to measure from.
  AppUtil::GetTouchPosition();
  Input::InjectTouch(0, TouchPhase::Moved, {360, 740});
  Frame();
  Vec3 d = AppUtil::GetDeltaPosition_World();
  // 740 - 640 = 100 px up, which is one unit. The same call stores the new touch position, so
  // asking again in this frame gives zero.
  EXPECT_NEAR(d.y, 1.0f, 1e-5);
  EXPECT_EQ(AppUtil::TouchPosition, (Vec3{360, 740, 0}));
  EXPECT_EQ(AppUtil::GetDeltaPosition_World(), (Vec3{0, 0, 0}));
}

TEST_F(AppUtilTest, WorldPositionAtADepthAndWithoutACamera) {
  // Off the origin, so the screen centre maps to (1, 2) and a result that ignored the camera's
  // position would fail.
  cam->transform().localPosition = {1, 2, -10};
  Input::InjectPointerDown({360, 640});
  Frame();
  // The depth is a world z, not a distance from the camera: 5 units ahead of z -10 would have
  // given -5.
  Vec3 p = AppUtil::GetTouchWorldPosition(cam, 5);
  EXPECT_EQ(p, (Vec3{1, 2, 5})) << "the point lies at the asked depth";
  eng::LogCapture log;
  EXPECT_EQ(AppUtil::GetTouchWorldPosition(nullptr), (Vec3{0, 0, 0}));
  EXPECT_EQ(AppUtil::GetTouchWorldPosition(nullptr, 3), (Vec3{0, 0, 0}));
  // The capture spans both calls, with and without a depth, and together they write one line.
  EXPECT_EQ(log.Count("no camera"), 1) << "said once, not every frame";
}

}  // namespace
