// SetCanvasBounds keeps a rectangle on the safe area, reapplying only when it
// changes; ObjectChaser keeps a UI element over a scene object.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/tests/RenderTestScene.h"
#include "services/ObjectChaser.h"
#include "services/SetCanvasBounds.h"

using namespace eng;

namespace {

struct SetCanvasBoundsTest : ::testing::Test, test::SceneFixture {
  GameObject* canvas = MakeCanvas();
  RectTransform* area = MakeRect("PanelSafeArea", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  SetCanvasBounds* fitter = area->gameObject()->AddComponent<SetCanvasBounds>();
};

TEST_F(SetCanvasBoundsTest, AnchorsFollowTheSafeAreaAndAreSetOnlyWhenItChanges) {
  Frames(1);
  EXPECT_EQ(fitter->lastSafeArea, (Rect{0, 0, 720, 1280}));
  EXPECT_EQ(area->anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(area->anchorMax, (Vec2{1, 1}));

  // A notch above and a bar below.
  Screen::SetSafeArea({0, 64, 720, 1280 - 64 - 128});
  Frames(1);
  EXPECT_FLOAT_EQ(area->anchorMin.y, 64.f / 1280);
  EXPECT_FLOAT_EQ(area->anchorMax.y, (1280.f - 128) / 1280);
  EXPECT_NEAR(area->screenRect().y, 64, 0.5f) << "the rectangle covers exactly the safe area";
  EXPECT_NEAR(area->screenRect().h, 1280 - 64 - 128, 0.5f);

  // Unchanged in the following frames: the anchors are left alone.
  area->anchorMin = {0.25f, 0.25f};
  Frames(3);
  EXPECT_EQ(area->anchorMin, (Vec2{0.25f, 0.25f}));

  // Turned on its side: applied once again, in that frame.
  display.Resize(1280, 720);
  Screen::SetSafeArea({80, 0, 1280 - 160, 720});
  Frames(1);
  EXPECT_FLOAT_EQ(area->anchorMin.x, 80.f / 1280);
  EXPECT_FLOAT_EQ(area->anchorMin.y, 0);
  EXPECT_FLOAT_EQ(area->anchorMax.x, (1280.f - 80) / 1280);
}

TEST_F(SetCanvasBoundsTest, ObjectChaserKeepsItsElementOverTheTarget) {
  auto* camObj = GameObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().localPosition = {0, 0, -10};
  camObj->AddComponent<Camera>();
  auto* enemy = GameObject::Create("Enemy");
  enemy->transform().localPosition = {1.5f, -2, 0};
  auto* label = MakeRect("Value", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40});
  auto* chaser = label->gameObject()->AddComponent<ObjectChaser>();
  chaser->_TargetObject = enemy;
  chaser->_Transform_Canvas = canvas;
  Frames(2);
  // 1 world unit = 100 px on the 720x1280 screen; the canvas is 1:1 with it.
  EXPECT_NEAR(label->screenRect().Center().x, 360 + 150 - 9, 0.5f);
  EXPECT_NEAR(label->screenRect().Center().y, 640 - 200 - 9, 0.5f);
  enemy->transform().localPosition = {-1, 3, 0};
  Frames(2);
  EXPECT_NEAR(label->screenRect().Center().x, 360 - 100 - 9, 0.5f) << "it follows every frame";
  EXPECT_NEAR(label->screenRect().Center().y, 640 + 300 - 9, 0.5f);

  GameObject::Destroy(enemy);
  Frames(2);  // a target that is gone leaves the element where it was
  EXPECT_NEAR(label->screenRect().Center().x, 360 - 100 - 9, 0.5f);
}

}  // namespace
