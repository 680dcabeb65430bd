// Pointer and touch input: per-frame states, phases and deltas, quick taps
// split across frames, and SDL events taking the same path as injected ones.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/Time.h"
#include "engine/render/Screen.h"

using namespace eng;

namespace {

// Checks the static Input state frame by frame: a test queues events, runs one or more frames,
// then reads the buttons, touches and pointer position. How many times Frame runs between queueing
// and checking is part of what is tested, since a phase or a button edge lasts one frame. The
// constructor fixes a 720 by 1280 screen at window scale 1, and the expected coordinates rest on
// those numbers.
struct InputTest : ::testing::Test {
  Engine engine;
  InputTest() {
    Screen::SetSize(720, 1280);
    Input::SetWindowScale(1, 1);
  }
  void Frame() { engine.Frame(1.0f / 60); }
  struct Buttons {
    bool down, held, up;
    // Compares all three flags at once, so a check on one edge also catches a wrong value in the
    // others.
    bool operator==(const Buttons&) const = default;
  };
  static Buttons B() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }
};

TEST_F(InputTest, PointerIsDownThenHeldThenUp) {
  Frame();
  EXPECT_EQ(B(), (Buttons{false, false, false})) << "nothing pressed";
  Input::InjectPointerDown({100, 200});
  Frame();
  EXPECT_EQ(B(), (Buttons{true, true, false})) << "frame of the press";
  EXPECT_EQ(Input::mousePosition(), (Vec3{100, 200, 0}));
  Input::InjectPointerMove({110, 220});
  Frame();
  EXPECT_EQ(B(), (Buttons{false, true, false})) << "held";
  EXPECT_EQ(Input::mousePosition(), (Vec3{110, 220, 0}));
  // A release frame reports up without held, whereas a press frame reports down and held together.
  Input::InjectPointerUp();
  Frame();
  EXPECT_EQ(B(), (Buttons{false, false, true})) << "frame of the release";
  Frame();
  EXPECT_EQ(B(), (Buttons{false, false, false}));
}

TEST_F(InputTest, PressAndReleaseQueuedTogetherAreSeenInTwoFrames) {
  Input::InjectPointerDown({5, 5});
  Input::InjectPointerUp();
  Input::InjectPointerDown({6, 6});
  Input::InjectPointerUp();
  // A press and its release each take a frame of their own, so the four queued events fill four
  // frames and the fifth is idle.
  Buttons want[] = {{true, true, false}, {false, false, true}, {true, true, false}, {false, false, true},
                    {false, false, false}};
  for (auto& w : want) {
    Frame();
    EXPECT_EQ(B(), w) << "frame " << Time::frameCount() << ": a quick double tap is not lost";
  }
}

TEST_F(InputTest, TouchPhasesAndDeltas) {
  Input::InjectTouch(0, TouchPhase::Began, {100, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first touch works the primary button";

  // The delta is measured from the last frame, not the last event: (100, 100) to (120, 90) gives
  // (20, -10), while the second move alone would give (10, -5).
  Input::InjectTouch(0, TouchPhase::Moved, {110, 95});
  Input::InjectTouch(0, TouchPhase::Moved, {120, 90});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, -10})) << "moves of one frame add up";
  EXPECT_EQ(Input::mousePosition(), (Vec3{120, 90, 0}));

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::InjectTouch(1, TouchPhase::Began, {500, 500});
  // Finger 1 is down when finger 0 lifts, yet the button goes up: it follows the first touch, not
  // whether some finger is still down.
  Input::InjectTouch(0, TouchPhase::Ended, {121, 90});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "an ended touch is listed in its last frame";
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Input::InjectTouch(1, TouchPhase::Canceled, {500, 500});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1) << "the ended touch is gone";
  // GetTouch takes a list index, not a finger id. With finger 0 gone, finger 1 has moved to index
  // 0.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchThatBeginsAndEndsInOneFrameStillBegins) {
  Input::InjectTouch(3, TouchPhase::Began, {10, 10});
  Input::InjectTouch(3, TouchPhase::Ended, {10, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // No new event is queued here; the end held back from the first frame comes out now.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, SdlEventsTakeTheSamePathAsInjectedOnes) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // On a 1280 high screen, 280 from the top becomes 1280 - 280 = 1000 from the bottom.
  e.button.x = 100;
  e.button.y = 280;  // window y runs downwards
  Input::HandleEvent(e);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vec3{100, 1000, 0})) << "screen y runs upwards from the bottom";

  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: ignored
  Input::HandleEvent(e);
  Frame();
  // The button is still held from the press above, which shows that the marked release was
  // dropped.
  EXPECT_TRUE(Input::GetMouseButton(0));

  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 987654321;
  // Finger positions are fractions of the window: 0.25 * 720 = 180 across and (1 - 0.75) * 1280 =
  // 320 up.
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.75f;
  Input::HandleEvent(e);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "SDL's finger ids become small ids";
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{180, 320}));
  // Only the type changes, so the event keeps the finger id that ties it to the touch begun above.
  e.type = SDL_FINGERUP;
  Input::HandleEvent(e);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, WindowFractionsBecomeScreenPixels) {
  EXPECT_EQ(Input::FractionToScreen(0.5f, 0.25f), (Vec2{360, 960}));
  Screen::SetSize(600, 1300);
  EXPECT_EQ(Input::FractionToScreen(0, 1), (Vec2{0, 0}));
  // The size is static and outlives this test, so it is put back.
  Screen::SetSize(720, 1280);
}

}  // namespace
