// The UI: layout of rectangles, canvas scaling, hit-testing through the scale
// and the safe area, buttons (click, press/release, interactable, covered),
// scroll views, vertical lists, texts re-rendered only on change, Japanese
// line breaking, fills, and the queries the script driver asks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/RenderTestScene.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIQuery.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;
using namespace eng::test;

namespace {

// Tallies the events of one button. The listeners capture this, so a Counts must stay at the same
// address for as long as its button can still fire.
struct Counts {
  int press = 0, release = 0, click = 0;
  void Wire(Button* b) {
    b->onPress.AddListener([this] { ++press; });
    b->onRelease.AddListener([this] { ++release; });
    b->onClick.AddListener([this] { ++click; });
  }
};

// Base for the tests that run on the default screen. The size is 720x1280 and the canvas scale is
// 1, so canvas units and screen pixels have the same length here and the expected numbers can be
// read as either.
struct UITest : ::testing::Test, SceneFixture {
  GameObject* canvas = nullptr;
  void SetUp() override {
    // A fatal failure in SetUp makes gtest skip the test body, so a UITest body never runs with
    // canvas still null.
    ASSERT_TRUE(opened);
    canvas = MakeCanvas();
  }
  Vec2 Center(GameObject* o) { return o->GetComponent<RectTransform>()->screenRect().Center(); }
};

TEST_F(UITest, RectTransformPlacesByAnchorsPivotAndSize) {
  // Canvas 720x1280, origin of its space at the centre.
  auto* panel = MakeRect("Panel", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-40, 300});
  // Both anchors sit on the panel's bottom right corner, screen point (700, 880). The pivot is the
  // child's own bottom right corner, so the offset puts that corner at (690, 890) and the size
  // extends left and up from there.
  auto* child = MakeRect("Child", panel->gameObject(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 50});
  auto* filler = MakeRect("Fill", panel->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  Frames();
  // With stretched anchors the size is added to the anchored span: 720 - 40 = 680 wide. Vertically
  // the anchors coincide, so 300 is the whole height. The top is 1280 - 100 = 1180, which puts the
  // bottom at 880.
  EXPECT_EQ(panel->screenRect(), (Rect{20, 880, 680, 300})) << "stretched across, 100 below the top";
  EXPECT_EQ(child->screenRect(), (Rect{490, 890, 200, 50})) << "pinned to the panel's bottom right";
  EXPECT_EQ(filler->screenRect(), (Rect{30, 890, 660, 280})) << "fills with a margin";
  EXPECT_EQ(panel->rect(), (Rect{-340, -300, 680, 300})) << "own space: origin at the pivot";

  // The version counter shows whether a layout was recomputed, which comparing the rectangles
  // could not tell.
  unsigned v = child->version();
  Frames(3);
  EXPECT_EQ(child->version(), v) << "nothing changed: nothing recomputed";
  panel->transform().localScale = {0.5f, 0.5f, 1};  // scales about the pivot (top centre)
  Frames();
  EXPECT_NE(child->version(), v) << "a parent's change reaches the children";
  // The pivot stays at (360, 1180) while distances from it halve. The child's left edge goes from
  // 490 to 360 + 130 / 2 = 425, and its bottom from 890 to 1180 - 290 / 2 = 1035.
  EXPECT_EQ(panel->screenRect(), (Rect{190, 1030, 340, 150}));
  EXPECT_EQ(child->screenRect(), (Rect{425, 1035, 100, 25}));
  EXPECT_TRUE(child->ContainsScreenPoint({430, 1040}));
  EXPECT_FALSE(child->ContainsScreenPoint({420, 1040}));
}

TEST_F(UITest, CanvasScalesTheReferenceResolutionToTheScreen) {
  auto* c = canvas->GetComponent<Canvas>();
  EXPECT_FLOAT_EQ(c->scaleFactor(), 1);
  // No frame is needed between these steps, because the canvas works out its scale and rectangle
  // from the screen size on each call.
  Screen::SetSize(600, 1300);
  EXPECT_FLOAT_EQ(c->scaleFactor(), 600 / 720.f) << "match width";
  EXPECT_FLOAT_EQ(c->rect().h, 1560) << "a taller screen shows more canvas";
  c->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(c->scaleFactor(), 1300 / 1280.f) << "match height";
  c->matchWidthOrHeight = 0.5f;
  // The middle of two logarithms is the geometric mean of the scales: sqrt(0.833 * 1.016) is about
  // 0.92.
  EXPECT_NEAR(c->scaleFactor(), std::sqrt(600 / 720.f * 1300 / 1280.f), 1e-5) << "blended in log space";
  Screen::SetSize(720, 1280);
}

// Follows one button through whole gestures with running totals, so each expected triple includes
// the events of the gestures before it. The button covers x 260 to 460 and y 590 to 690.
TEST_F(UITest, ButtonClickPressAndRelease) {
  auto* b = MakeButton("Button_OK", canvas, {0, 0}, {200, 100});
  Counts n;
  n.Wire(b);
  Frames();
  Input::InjectPointerDown({360, 640});
  Frames();
  EXPECT_EQ((std::vector{n.press, n.release, n.click}), (std::vector{1, 0, 0})) << "down: press only";
  EXPECT_TRUE(b->IsPressed());
  Frames(10);
  EXPECT_EQ(n.press, 1) << "holding does not press again";
  Input::InjectPointerUp();
  Frames();
  EXPECT_EQ((std::vector{n.press, n.release, n.click}), (std::vector{1, 1, 1})) << "up over it: release and click";

  Input::InjectPointerDown({360, 640});
  Frames();
  // The button keeps its hold on the press after the pointer leaves. IsPressed turns false because
  // it also needs the pointer inside, yet the later pointer up still fires onRelease.
  Input::InjectPointerMove({600, 640});  // slides off
  Frames();
  EXPECT_FALSE(b->IsPressed()) << "looks released while the pointer is off it";
  Input::InjectPointerUp();
  Frames();
  EXPECT_EQ((std::vector{n.press, n.release, n.click}), (std::vector{2, 2, 1})) << "up elsewhere: no click";

  Input::InjectPointerDown({100, 100});  // pressed elsewhere, released over it
  Frames();
  Input::InjectPointerMove({360, 640});
  Frames();
  Input::InjectPointerUp();
  Frames();
  EXPECT_EQ(n.click, 1);

  Input::InjectTouch(0, TouchPhase::Began, {380, 650});
  Frames();
  Input::InjectTouch(0, TouchPhase::Ended, {380, 650});
  Frames();
  EXPECT_EQ((std::vector{n.press, n.release, n.click}), (std::vector{3, 3, 2})) << "a touch works like the pointer";
  Input::InjectTouch(0, TouchPhase::Began, {380, 650});
  Frames();
  // The release count still rises from 3 to 4, so a cancelled press stays paired with a release
  // and only the click is withheld.
  Input::InjectTouch(0, TouchPhase::Canceled, {380, 650});
  Frames();
  EXPECT_EQ((std::vector{n.press, n.release, n.click}), (std::vector{4, 4, 2})) << "a cancelled touch does not click";
}

// Covers the two ways to lock a button, its own flag and a CanvasGroup above it, and sets them
// apart from a group that takes no hits at all.
TEST_F(UITest, NonInteractableButtonsDoNothingLookDimmedAndStillBlock) {
  auto* behind = MakeButton("Behind", canvas, {0, 0}, {400, 400});
  // Made after Behind, so as a later sibling it is drawn over it and is the first to be hit at the
  // shared centre.
  auto* b = MakeButton("Button_Off", canvas, {0, 0}, {200, 100});
  Counts nb, nbehind;
  nb.Wire(b);
  nbehind.Wire(behind);
  b->interactable = false;
  Frames();
  Tap({360, 640});
  EXPECT_EQ(nb.press + nb.click, 0);
  EXPECT_EQ(nbehind.press + nbehind.click, 0) << "the hit stops at the topmost element, usable or not";
  auto* img = b->gameObject()->GetComponent<Image>();
  // The transition writes only the tint, so the image's own colour stays as set and the look can
  // be restored by changing the tint back.
  EXPECT_EQ(img->tint, b->disabledColor);
  EXPECT_LT(img->FinalColor().a, img->color.a);

  b->interactable = true;
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The button holds a copy of the group's state that is refreshed by the UI pass, so a change to
  // the group shows in IsInteractable only after a frame.
  Frames();
  EXPECT_FALSE(b->IsInteractable()) << "a canvas group locks the buttons below it";
  Tap({360, 640});
  EXPECT_EQ(nb.click, 0);
  group->interactable = true;
  Frames();
  Tap({360, 640});
  EXPECT_EQ(nb.click, 1);
  EXPECT_EQ(img->tint, b->normalColor);
  // The group sits on the canvas, so this takes both buttons out of hit-testing. The click count
  // stays at 1 although the button is interactable again.
  group->blocksRaycasts = false;
  Frames();
  Tap({360, 640});
  EXPECT_EQ(nb.click, 1) << "a group that does not block lets the pointer through";
}

TEST_F(UITest, CoveredButtonIsNotHitAndTheQuerySaysSo) {
  auto* b = MakeButton("Button_Under", canvas, {0, 0}, {200, 100});
  // A half-transparent image that spans y 490 to 790 and is drawn after the button, so it hides
  // all of it from the pointer.
  auto* cover = MakeImage("Cover", canvas, {0, 0}, {720, 300}, {0, 0, 0, 0.5f});
  auto* label = MakeImage("Label", b->gameObject(), {0, 0}, {100, 40});
  // Makes the label a hit target of its own. Without this the last tap would land on the button's
  // graphic and would not prove that a hit on a child is passed up to the button.
  label->raycastTarget = true;
  Counts n;
  n.Wire(b);
  Frames();
  Tap({360, 640});
  EXPECT_EQ(n.click, 0) << "the panel over it takes the tap";
  UIButtonState st = UIQuery::FindButton("Button_Under");
  EXPECT_TRUE(st.found);
  EXPECT_TRUE(st.covered);
  EXPECT_FALSE(st.clickable());
  // The queries use fractions of the window, so the middle is (0.5, 0.5), while taps are injected
  // in screen pixels.
  EXPECT_EQ(UIQuery::HitTest({0.5f, 0.5f}), cover->gameObject());

  cover->raycastTarget = false;
  Frames();
  st = UIQuery::FindButton("Button_Under");
  EXPECT_FALSE(st.covered) << "its own child on top does not cover it";
  EXPECT_TRUE(st.clickable());
  EXPECT_NEAR(st.center.x, 0.5f, 1e-4);
  EXPECT_NEAR(st.center.y, 0.5f, 1e-4);
  Tap({360, 640});
  EXPECT_EQ(n.click, 1) << "a press on its child label goes to the button";

  EXPECT_FALSE(UIQuery::FindButton("Button_None").found);
  b->gameObject()->SetActive(false);
  Frames();
  EXPECT_FALSE(UIQuery::FindButton("Button_Under").found) << "inactive buttons are not found";
}

TEST_F(UITest, ButtonQueriesBetweenFramesSkipACanvasDestroyedSinceTheLastPass) {
  // The driver asks before the next pass, right after a scene load has
  // destroyed every canvas of the last one.
  MakeButton("Button_Gone", canvas, {0, 0}, {200, 100});
  Frames();
  // Shows that the query knew the button before the destroy, so that the miss at the end can only
  // come from losing the canvas.
  ASSERT_TRUE(UIQuery::FindButton("Button_Gone").found);
  GameObject::Destroy(canvas);
  Frames();
  EXPECT_FALSE(UIQuery::FindButton("Button_Gone").found);
}

// A panel fitted to the safe area (as the game's canvas-bounds fitter does)
// with a button in its top right corner: taps land on it at every size.
struct HitCase {
  // Screen size in pixels. The canvas matches the width against a reference of 720, so a width of
  // 600 gives a scale of 600 / 720, about 0.833.
  int w, h;
  Rect safe;  // screen pixels, origin bottom left
};

// Has no scene of its own, because the screen size comes from the parameter and each test body has
// to build its SceneFixture with it.
class UIHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(UIHitTest, HitsGoThroughCanvasScalingAndTheSafeArea) {
  HitCase hc = GetParam();
  SceneFixture s(hc.w, hc.h);
  ASSERT_TRUE(s.opened);
  Screen::SetSafeArea(hc.safe);
  GameObject* canvas = s.MakeCanvas();
  Rect sa = Screen::safeArea();
  // Anchors are fractions of the parent, so dividing the safe area by the screen size makes the
  // panel match it at any canvas scale. For the safe area {30, 34, 540, 1206} on 600x1300 the
  // horizontal anchors are 30 / 600 = 0.05 and 570 / 600 = 0.95.
  auto* fit = SceneFixture::MakeRect("SafeArea", canvas, {sa.x / hc.w, sa.y / hc.h},
                                     {(sa.x + sa.w) / hc.w, (sa.y + sa.h) / hc.h}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* b = SceneFixture::MakeButton("Button_Back", fit->gameObject(), {0, 0}, {120, 80});
  auto* rt = b->gameObject()->GetComponent<RectTransform>();
  // Moves the button's anchors and pivot to the top right corner, so that the offset below counts
  // inwards from the corner of the safe area.
  rt->anchorMin = rt->anchorMax = {1, 1};
  rt->pivot = {1, 1};
  rt->SetAnchoredPosition({-10, -10});
  Counts n;
  n.Wire(b);
  s.Frames();

  // Offsets and sizes are in canvas units while the safe area is in pixels, so only the former are
  // multiplied by k. With the safe area {30, 34, 540, 1206}, right is 570 - 8.33 = 561.67 and the
  // button's left edge is 100 pixels further left, at 461.67.
  float k = canvas->GetComponent<Canvas>()->scaleFactor();
  // Expected corner: the safe area's top right, 10 canvas units in, 120x80 units big.
  float right = sa.x + sa.w - 10 * k, top = sa.y + sa.h - 10 * k;
  EXPECT_NEAR(rt->screenRect().x, right - 120 * k, 0.01);
  EXPECT_NEAR(rt->screenRect().y, top - 80 * k, 0.01);
  s.Tap({right - 5, top - 5});
  EXPECT_EQ(n.click, 1) << "just inside its corner";
  // These three taps miss by 3 pixels past the right, top and left edge in turn. Each is off in
  // one coordinate only, so an error in either axis shows up.
  s.Tap({right + 3, top - 5});
  s.Tap({right - 5, top + 3});
  s.Tap({right - 120 * k - 3, top - 40 * k});
  EXPECT_EQ(n.click, 1) << "just outside each edge";
  UIButtonState st = UIQuery::FindButton("Button_Back");
  ASSERT_TRUE(st.clickable());
  // Goes from screen to window fractions and back, so a mismatch between the query's conversion
  // and the hit-test's would lose this click.
  s.Tap(UIQuery::WindowToScreen(st.center));
  EXPECT_EQ(n.click, 2) << "the driver's centre is the button's centre";
}

// The safe areas add a full screen, insets at top and bottom, and insets on all four sides. The
// 720 wide cases run at scale 1, so only the 600 wide ones would expose a missing scale factor.
INSTANTIATE_TEST_SUITE_P(Sizes, UIHitTest,
                         ::testing::Values(HitCase{720, 1280, {0, 0, 720, 1280}},
                                           HitCase{720, 1280, {0, 40, 720, 1180}},
                                           HitCase{600, 1300, {0, 0, 600, 1300}},
                                           HitCase{600, 1300, {0, 34, 600, 1206}},
                                           HitCase{600, 1300, {30, 34, 540, 1206}}));

// A scroll view: viewport 300 high, content of 10 rows of 100 with a 10 gap.
struct UIScrollTest : UITest {
  // The view is centred on the screen and covers x 160 to 560 and y 490 to 790. The tests below
  // use these edges as plain numbers.
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Button*> rows;
  // A fixed array, because the row listeners keep the address of their element and a growing
  // vector could move it.
  Counts clicks[10];
  void SetUp() override {
    UITest::SetUp();
    auto* view = MakeRect("ScrollView", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    view->gameObject()->AddComponent<Image>()->color = Color::Hex(0x222b45);
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Anchored and pivoted at the top of the view, so the content grows downwards when the list
    // sets its height, and its top edge stays in place.
    content = MakeRect("Content", view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->spacing = 10;
    list->paddingTop = list->paddingBottom = 5;
    list->fitContentHeight = true;
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
      auto* b = MakeButton("Row_" + std::to_string(i), content->gameObject(), {0, 0}, {100, 100});
      clicks[i].Wire(b);
      rows.push_back(b);
    }
    // Lets the layout place the rows and size the content before a test reads any rectangle.
    Frames(2);
  }
  // Screen y grows upwards, so later rows have smaller values. With the list at the top, row 0 is
  // centred at 790 - 5 - 50 = 735 and each further row is 110 lower.
  float RowY(int i) { return rows[size_t(i)]->gameObject()->GetComponent<RectTransform>()->screenRect().Center().y; }
  /// Press, move over `frames` frames, hold still `hold` frames (0: a fling), release.
  void Drag(Vec2 from, Vec2 to, int frames = 10, int hold = 3) {
    Input::InjectPointerDown(from);
    Frames();
    for (int i = 1; i <= frames; ++i) {
      // The fraction ends at exactly 1, so the last move lands on the target whatever the number
      // of frames.
      Input::InjectPointerMove(from + (to - from) * (float(i) / frames));
      Frames();
    }
    // Frames without movement before the release take the speed out of the drag, so the content
    // stays where it was dragged and exact positions can be checked.
    Frames(hold);
    Input::InjectPointerUp();
    Frames();
  }
};

TEST_F(UIScrollTest, ListStacksRowsAndTheContentFitsThem) {
  // Ten rows, nine gaps and a padding of 5 at both ends add up to 1100.
  EXPECT_FLOAT_EQ(content->rect().h, 10 * 100 + 9 * 10 + 10);
  auto* r0 = rows[0]->gameObject()->GetComponent<RectTransform>();
  EXPECT_EQ(r0->screenRect(), (Rect{160, 790 - 5 - 100, 400, 100})) << "first row under the top padding, full width";
  EXPECT_FLOAT_EQ(RowY(0) - RowY(1), 110);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";
  rows[1]->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_FLOAT_EQ(RowY(0) - RowY(2), 110) << "inactive rows take no room";
  // One row and one gap fewer: 900 + 80 + 10 = 990, so the content shrinks with its active rows.
  EXPECT_FLOAT_EQ(content->rect().h, 9 * 100 + 8 * 10 + 10);
}

TEST_F(UIScrollTest, NormalizedPositionGetsSetsAndClamps) {
  // The part of the content that does not fit in the view, 800 units. A normalized position of 1
  // hides all of it below the view and 0 hides all of it above.
  float hidden = 1100 - 300;
  scroll->SetVerticalNormalizedPosition(0);
  Frames();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(content->screenRect().y, 490, 1e-3) << "bottom: the content's bottom at the view's bottom";
  scroll->SetVerticalNormalizedPosition(0.25f);
  Frames();
  // A quarter of the way up from the bottom leaves 200 units hidden below the view, so the
  // content's lower edge is at 290.
  EXPECT_NEAR(content->screenRect().y, 490 - 0.25f * hidden, 1e-3);
  scroll->SetVerticalNormalizedPosition(7);
  Frames();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "values beyond 0..1 are clamped";

  Drag({360, 500}, {360, 780});
  EXPECT_NEAR(content->screenRect().y + content->screenRect().h - 790, 280, 1e-3) << "dragging up moves the content up";
  // The content is already 280 up, so 700 more would make 980, beyond the 800 it can travel. The
  // pointer also leaves the view on the way, and the drag goes on regardless.
  Drag({360, 500}, {360, 1200});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4) << "no farther than the bottom";
  Drag({360, 780}, {360, -500});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "no farther than the top";
}

TEST_F(UIScrollTest, DraggingOverAButtonScrollsWithoutClickingAndClippedRowsAreNotHit) {
  // Starts on row 0, which covers y 685 to 785, so a button is pressed before the scroll view
  // takes the pointer over.
  Drag({360, 740}, {360, 900});
  int total = 0;
  for (auto& c : clicks) total += c.click;
  EXPECT_EQ(total, 0) << "a drag is not a click";
  EXPECT_EQ(clicks[0].press, clicks[0].release) << "the row pressed at first was let go";

  scroll->SetVerticalNormalizedPosition(1);
  Frames();
  // Row 5 lies below the viewport, where the content is clipped away.
  ASSERT_LT(RowY(5), 490);
  UIButtonState st = UIQuery::FindButton("Row_5");
  EXPECT_TRUE(st.inScrollView);
  EXPECT_FALSE(st.inViewport);
  Tap(UIQuery::WindowToScreen(st.center));
  EXPECT_EQ(clicks[5].click, 0) << "outside the viewport it cannot be pressed";
  // Follow the driver's advice until it is visible.
  for (int i = 0; i < 5 && !st.inViewport; ++i) {
    Drag(UIQuery::WindowToScreen(st.dragFrom), UIQuery::WindowToScreen(st.dragTo));
    st = UIQuery::FindButton("Row_5");
  }
  ASSERT_TRUE(st.clickable());
  Tap(UIQuery::WindowToScreen(st.center));
  EXPECT_EQ(clicks[5].click, 1);
}

TEST_F(UIScrollTest, ADriverDragThatFlingsStillReachesTheRow) {
  // As the script driver does: query every frame, drag over 0.3 s and let go
  // at once (the list glides on), tap as soon as the row is visible.
  for (int target : {9, 2, 6}) {
    int drags = 0;
    bool clicked = false;
    // Counts queries, not frames, since one drag alone runs 20 frames. The bound only keeps a row
    // that is never reached from hanging the test.
    for (int frame = 0; frame < 600 && !clicked; ++frame) {
      UIButtonState st = UIQuery::FindButton("Row_" + std::to_string(target));
      ASSERT_TRUE(st.found);
      if (st.clickable()) {
        Tap(UIQuery::WindowToScreen(st.center));
        clicked = clicks[target].click == 1;
        ASSERT_TRUE(clicked) << "the tap on a visible row clicks it";
      } else if (!st.inViewport) {
        ++drags;
        // No hold before the release, so the list is still gliding at the next query and the row
        // may be tapped while it moves.
        Drag(UIQuery::WindowToScreen(st.dragFrom), UIQuery::WindowToScreen(st.dragTo), 18, 0);
      } else {
        // In view but not clickable yet, so it waits a frame and asks again instead of dragging
        // the row away.
        Frames();
      }
    }
    EXPECT_TRUE(clicked) << "row " << target;
    EXPECT_LE(drags, 6) << "row " << target;
  }
}

TEST_F(UIScrollTest, TheWheelScrollsTheViewUnderThePointer) {
  // The wheel acts on the view under the pointer, so the pointer has to be placed before the wheel
  // is turned.
  Input::InjectPointerMove({360, 640});
  Input::InjectWheel({0, -2});  // towards the user: down the list
  Frames();
  EXPECT_NEAR(content->screenRect().y + content->screenRect().h, 790 + 2 * scroll->scrollSensitivity, 1e-3);
  // Five steps back after two forward would overshoot the top by three, which shows that the wheel
  // is clamped like a drag.
  Input::InjectWheel({0, 5});
  Frames();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "back at the top, and no farther";
  Input::InjectPointerMove({20, 20});
  Input::InjectWheel({0, -2});
  Frames();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the wheel outside the view does nothing";
}

TEST_F(UIScrollTest, AFlingKeepsMovingThenStops) {
  // Moves 40 pixels a frame and lets go without a hold, which leaves the list with speed at the
  // release.
  Drag({360, 500}, {360, 660}, 4, 0);
  float atRelease = content->screenRect().y;
  Frames(5);
  float later = content->screenRect().y;
  EXPECT_GT(later, atRelease + 5) << "inertia carries it on";
  Input::InjectPointerDown({360, 500});
  Frames();
  float held = content->screenRect().y;
  Frames(5);
  EXPECT_FLOAT_EQ(content->screenRect().y, held) << "a finger put down stops the glide";
  Input::InjectPointerUp();
  Frames();
  // Compared with exactly 0: the release after a still hold must not hand back the speed of the
  // earlier fling.
  EXPECT_EQ(scroll->velocity, 0);
  Drag({360, 500}, {360, 660}, 4, 0);
  // Long enough for the glide to end. The two readings 10 frames apart then show that the content
  // really stands still.
  Frames(400);
  float rest = content->screenRect().y;
  Frames(10);
  EXPECT_FLOAT_EQ(content->screenRect().y, rest) << "and it comes to rest";
  EXPECT_EQ(scroll->velocity, 0);
}

TEST(UITextLayoutTest, JapaneseLineBreakingRules) {
  // Without a phrase model Japanese may break between any two characters;
  // the lines of a paragraph are balanced (PhraseTest has the phrases).
  struct Case {
    const char* text;
    int width;  // in characters of 10
    std::vector<std::string> lines;
  };
  // In the third case a break after four characters would put 。 first on the next line. The break
  // moves back by one, so え goes down with it and the lines hold three and four characters.
  std::vector<Case> cases = {
      {"あいうえおかきく", 5, {"あいうえ", "おかきく"}},          // balanced, not 5 + 3
      {"あいうえおかきくけこさ", 5, {"あいうえ", "おかきく", "けこさ"}},
      {"あいうえ。かき", 4, {"あいう", "え。かき"}},            // no line starts with 。
      {"あいう「えお」", 4, {"あいう", "「えお」"}},             // no line ends with 「
      {"あいうー、かき", 4, {"あい", "うー、", "かき"}},          // ー and 、 stay with う
      {"ちょっと待って", 3, {"ちょっ", "と待っ", "て"}},         // small kana never start a line
      {"hello world again", 8, {"hello", "world", "again"}},  // Latin breaks at spaces
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},              // a long word is cut
      {"一行目\n二行目", 10, {"一行目", "二行目"}},                // newlines always break
      {"あいうえおかき\nくけ", 5, {"あいうえ", "おかき", "くけ"}},  // each paragraph balanced alone
      {"あ！？", 1, {"あ！？"}},                                // closing marks hang on
      {"あい……うえ", 3, {"あい", "……", "うえ"}},                 // …… may start a line, never split
  };
  // A fixed advance of 10 per character makes the widths exact and keeps the test independent of
  // any font.
  auto adv = [](char32_t) { return 10; };
  for (auto& c : cases) {
    std::vector<TextLine> lines;
    BreakLines(c.text, c.width * 10, adv, lines, nullptr);
    std::vector<std::string> got;
    std::string_view t = c.text;
    // The line bounds are byte offsets into the UTF-8 text, so a line of two kana spans 6 bytes.
    // Spaces and newlines at a break fall between two lines and belong to neither.
    for (auto& l : lines) got.emplace_back(t.substr(l.begin, l.end - l.begin));
    EXPECT_EQ(got, c.lines) << c.text << " at " << c.width;
  }
  // Length counts characters, while the prefix result is in bytes: the first two characters take 3
  // bytes each, which gives 6.
  EXPECT_EQ(Utf8Length("あいa"), 3u);
  EXPECT_EQ(Utf8Prefix("あいa", 2), 6u);
}

TEST_F(UITest, TextIsRenderedOnlyWhenItChanges) {
  auto* rt = MakeRect("Text", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText("こんにちは、世界。");
  t->fontSize = 30;
  Frames(3);
  // Setting the text and the font size in turn costs one render, since both changes come before
  // the first frame, and the two idle frames add none.
  EXPECT_EQ(t->renderCount(), 1);
  ASSERT_GT(t->renderedSize().x, 0) << "the default font draws Japanese";

  struct Step {
    const char* what;
    std::function<void()> change;
    int renders;  // expected renders after it
  };
  // The expected numbers are running totals, so the order matters: a new step that causes a render
  // raises the number of every step after it.
  std::vector<Step> steps = {
      {"same text", [&] { t->SetText("こんにちは、世界。"); }, 1},
      {"colour", [&] { t->color = Color::Hex(0xffcf6b); }, 1},
      {"height of the rect", [&] { rt->sizeDelta.y = 500; }, 1},
      {"position", [&] { rt->SetAnchoredPosition({30, 40}); }, 1},
      {"new text", [&] { t->SetText("こんにちは、世界。！"); }, 2},
      {"width of the rect", [&] { rt->sizeDelta.x = 100; }, 3},
      {"font size", [&] { t->fontSize = 26; }, 4},
      {"alignment", [&] { t->alignment = Text::Anchor::MiddleCenter; }, 5},
      {"outline", [&] { t->outlineWidth = 2; }, 6},
      {"nothing", [] {}, 6},
  };
  for (auto& s : steps) {
    s.change();
    Frames(3);
    EXPECT_EQ(t->renderCount(), s.renders) << s.what;
  }
  // Ten full-width characters at size 26 need far more than the 100 units that the width step
  // left.
  EXPECT_GT(t->lines().size(), 1u) << "100 units wide: wrapped";
}

TEST_F(UITest, MissingFontLogsOneErrorAndTheTextDrawsNothing) {
  LogCapture log;
  auto* rt = MakeRect("Text", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->fontPath = "/no/such/font.ttf";
  t->SetText("あいう");
  t->color = {1, 1, 1, 1};
  Frames(3);
  // A new size calls for another render and so for another look at the font, which shows that the
  // error is not logged a second time.
  t->fontSize = 40;
  Frames(3);
  EXPECT_EQ(log.Count("Font not found: /no/such/font.ttf"), 1);
  EXPECT_EQ(t->renderCount(), 0);
  for (int x = 170; x < 550; x += 20) EXPECT_EQ(Pixel(x, 640), 0x000000u) << "nothing drawn at " << x;
}

TEST_F(UITest, ImageFillsHorizontallyVerticallyAndRadially) {
  // The image covers x 160 to 560 and y 440 to 840. The probe points lie well inside its halves
  // and quarters, away from the edges of the fill.
  auto* img = MakeImage("Guage", canvas, {0, 0}, {400, 400}, Color::Hex(0xffd23f));
  img->type = Image::Type::Filled;
  img->SetFillAmount(0.5f);
  Frames();
  EXPECT_EQ(Pixel(200, 640), 0xffd23fu) << "left half filled";
  EXPECT_EQ(Pixel(520, 640), 0x000000u);
  img->fillOrigin = 1;
  Frames();
  EXPECT_EQ(Pixel(200, 640), 0x000000u) << "from the right";
  EXPECT_EQ(Pixel(520, 640), 0xffd23fu);
  img->fillMethod = Image::FillMethod::Vertical;
  img->fillOrigin = 0;
  img->SetAnimFill(0.25f);
  Frames();
  // A quarter of 400 is 100, so the fill reaches up to y 540: 460 lies inside it and 600 above it.
  EXPECT_EQ(Pixel(360, 460), 0xffd23fu) << "bottom quarter";
  EXPECT_EQ(Pixel(360, 600), 0x000000u);
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillOrigin = 2;  // from the top, clockwise
  img->SetFillAmount(0.25f);
  Frames();
  // The centre is at (360, 640). The three probes lie in the top right, top left and bottom right
  // quarters, so a wrong start or a wrong direction would colour the wrong one.
  EXPECT_EQ(Pixel(460, 740), 0xffd23fu) << "top right quarter";
  EXPECT_EQ(Pixel(260, 740), 0x000000u);
  EXPECT_EQ(Pixel(460, 540), 0x000000u);
  img->SetFillAmount(1.5f);
  EXPECT_EQ(img->fillAmount(), 1) << "clamped";
}

}  // namespace

// A small scene of the game's own art (room, tank, monitor, a panel, a
// speech bubble, a button, Japanese text) at the two screen shapes. Writes
// PNGs to $BRAINLAB_SHOT_DIR when set (to look at them), else to a temp folder.
class UILookTest : public ::testing::TestWithParam<HitCase> {};

// Builds the scene, then checks for log errors, a clickable button and a written picture. The
// picture is not compared with a reference, so a change in looks alone does not fail this test.
TEST_P(UILookTest, TestSceneDrawsTheGamesArt) {
  HitCase hc = GetParam();
  SceneFixture s(hc.w, hc.h);
  ASSERT_TRUE(s.opened);
  Screen::SetSafeArea(hc.safe);
  LogCapture log;
  Sprites::SetRoot(std::string(BRAINLAB_ASSET_DIR) + "/sprites");
  SortingLayers::Set({"BackGround", "Default", "Front"});
  auto* camObj = GameObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().localPosition = {0, 0, -10};
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 1.6f;
  // The name serves both as object name and as sprite name. The position is local, so for a child
  // it is an offset from its parent.
  auto put = [](const char* name, Vec2 pos, GameObject* parent = nullptr, const char* layer = "Default", int order = 0) {
    auto* o = GameObject::Create(name, parent);
    o->transform().localPosition = {pos.x, pos.y, 0};
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(name);
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return o;
  };
  put("Room", {0, 0}, nullptr, "BackGround");
  // The sorting orders 0, 1 and 3 place the brain between the back and the front of the tank,
  // although all three share a layer.
  put("Tank", {0, 0.9f}, nullptr, "Default", 0);
  put("Brain", {0, 0.95f}, nullptr, "Default", 1);
  put("Tank_Front", {0, 0.9f}, nullptr, "Default", 3);
  auto* monitor = put("Monitor", {-0.05f, -0.45f});
  put("Face_Smile", {-0.04f, 0.04f}, monitor, "Default", 1);

  GameObject* canvas = s.MakeCanvas();
  Rect sa = Screen::safeArea();
  auto* fit = SceneFixture::MakeRect("SafeArea", canvas, {sa.x / hc.w, sa.y / hc.h},
                                     {(sa.x + sa.w) / hc.w, (sa.y + sa.h) / hc.h}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto text = [](GameObject* parent, const char* str, int size, Text::Anchor a, Color c) {
    // Stretched over the parent and smaller by 48 and 40, which leaves margins of 24 at the sides
    // and 20 above and below. On the 300x100 button the text gets 252x60.
    auto* rt = SceneFixture::MakeRect("Text", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, -40});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(str);
    t->fontSize = size;
    t->alignment = a;
    t->color = c;
    // Keeps the labels out of hit-testing, so a press on the text lands on the graphic behind it.
    t->raycastTarget = false;
    return t;
  };
  // The speech bubble at the top.
  auto* bubble = SceneFixture::MakeRect("Fukidashi", fit->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-60, 230});
  auto* bimg = bubble->gameObject()->AddComponent<Image>();
  bimg->SetSprite("Fukidashi");
  bimg->type = Image::Type::Sliced;
  text(bubble->gameObject(), "おかえりなさい、あなた。今日もたくさん集めてきてくれたのね！「脳みそ」だけの私だけど、がんばって待ってたよ…。",
       30, Text::Anchor::UpperLeft, Color::Hex(0x222b45));
  // A panel with a title and a button at the bottom.
  auto* panel = SceneFixture::MakeRect("Panel", fit->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 300});
  auto* pimg = panel->gameObject()->AddComponent<Image>();
  pimg->SetSprite("Panel");
  pimg->type = Image::Type::Sliced;
  auto* title = text(panel->gameObject(), "メインメニュー", 34, Text::Anchor::UpperCenter, Color::Hex(0x39e0d0));
  title->outlineWidth = 2;
  auto* b = SceneFixture::MakeButton("Button_Talk", panel->gameObject(), {0, -30}, {300, 100});
  auto* bImg = b->gameObject()->GetComponent<Image>();
  bImg->color = {1, 1, 1, 1};
  bImg->SetSprite("Button");
  bImg->type = Image::Type::Sliced;
  text(b->gameObject(), "はなす", 34, Text::Anchor::MiddleCenter, Color::Hex(0xffcf6b));
  auto* gauge = SceneFixture::MakeImage("Guage", panel->gameObject(), {0, 80}, {500, 24}, Color::Hex(0xf29bb0));
  gauge->type = Image::Type::Filled;
  gauge->SetFillAmount(0.6f);

  s.Frames(2);
  EXPECT_FALSE(log.Contains("E ")) << "every sprite and the font were found";
  UIButtonState st = UIQuery::FindButton("Button_Talk");
  EXPECT_TRUE(st.clickable());
  const char* dirEnv = std::getenv("BRAINLAB_SHOT_DIR");
  TempDir tmp;
  std::string dir = dirEnv ? dirEnv : tmp.path.string();
  // The size is part of the name, so the two screen shapes do not overwrite each other's picture
  // in a shared folder.
  std::string path = dir + "/ui_scene_" + std::to_string(hc.w) + "x" + std::to_string(hc.h) + ".png";
  ASSERT_TRUE(s.display.Screenshot(path));
  EXPECT_TRUE(std::filesystem::file_size(path) > 1000);
  // Sprites and sorting layers are set through static calls and not through the scene, so they are
  // reset here before the next case sets them again.
  Sprites::Clear();
  SortingLayers::Set({});
}

INSTANTIATE_TEST_SUITE_P(Sizes, UILookTest,
                         ::testing::Values(HitCase{720, 1280, {0, 0, 720, 1280}},
                                           HitCase{600, 1300, {0, 34, 600, 1206}}));
