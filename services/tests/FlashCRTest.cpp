// FlashCR: colours, the three animations, joining the target canvas on top,
// and removing itself when a flash has played (DestroySelfController).
#include <gtest/gtest.h>

#include "engine/anim/AnimationValidator.h"
#include "engine/anim/Animator.h"
#include "engine/tests/RenderTestScene.h"
#include "services/FlashCR.h"

using namespace eng;

namespace {

// Members are initialised in the order written, and each needs an earlier one: the menu its
// canvas, cr and image the flash. The flash is created without a parent, so joining the canvas is
// left to the Execute calls.
struct FlashCRTest : ::testing::Test, test::SceneFixture {
  GameObject* canvas = MakeCanvas();
  GameObject* menu = MakeImage("Menu", canvas, {0, 0}, {720, 1280}, Color::Hex(0x39e0d0))->gameObject();
  GameObject* flash = FlashCR::Create();
  FlashCR* cr = flash->GetComponent<FlashCR>();
  Image* image = flash->GetComponent<Image>();

  // Reads through a plain pointer, so call it only while the flash object still exists.
  float Alpha() const { return image->color.a; }
};

TEST_F(FlashCRTest, ColourTableMatchesTheThreeColours) {
  EXPECT_EQ(cr->_DicColor.at(FColor::White), (Color{1, 1, 1, 1}));
  EXPECT_EQ(cr->_DicColor.at(FColor::Red), (Color{1, 0, 0, 1}));
  EXPECT_EQ(cr->_DicColor.at(FColor::Black), (Color{0, 0, 0, 1}));
  EXPECT_TRUE(ValidateController(*FlashCR::Controller(), flash).empty())
      << "every state keys what the flash object has, and its cue is offered";
}

TEST_F(FlashCRTest, FlashJoinsTheCanvasOnTopFadesAndRemovesItself) {
  // The pixel checks below need a display that really opened.
  ASSERT_TRUE(opened);
  cr->ExecuteFlash(FColor::Red, canvas);
  EXPECT_EQ(flash->parent(), canvas);
  // The menu holds index 0, so 1 is the last place.
  EXPECT_EQ(flash->SiblingIndex(), 1) << "drawn over what the canvas already shows";
  EXPECT_EQ(cr->_Animator->GetInteger("State"), 1);
  Frames(1);
  for (unsigned px : {Pixel(360, 640), Pixel(5, 1275), Pixel(714, 4)}) {
    // A pixel is 0xRRGGBB. The menu below is 0x39e0d0, with little red and much green, so an
    // uncovered spot fails both checks.
    EXPECT_GT(px >> 16, 0xd0u) << "the red flash covers the whole screen: " << std::hex << px;
    EXPECT_LT((px >> 8) & 0xff, 0x40u);
  }
  Frames(9);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 0.9f) << "fading out";
  // A Ref turns false once its object is destroyed, which a plain pointer could not tell.
  Ref<GameObject> alive(flash);
  Frames(20);
  EXPECT_FALSE(alive) << "a played flash removes itself";
  EXPECT_EQ(Pixel(360, 640), 0x39e0d0u) << "and the screen shows what was under it";
}

TEST_F(FlashCRTest, SlowFlashOutlastsTheQuickOneAndFadeInHolds) {
  // Both flashes start in the same frame, so one count of frames compares their lengths.
  GameObject* quick = FlashCR::Create();
  quick->GetComponent<FlashCR>()->ExecuteFlash(FColor::White, canvas);
  cr->ExecuteFlash_Slowly(FColor::White, canvas);
  Ref<GameObject> quickAlive(quick), slowAlive(flash);
  Frames(36);  // 0.6 s
  EXPECT_FALSE(quickAlive);
  ASSERT_TRUE(slowAlive);
  EXPECT_GT(Alpha(), 0.3f) << "the slow flash is still bright";
  // 36 + 72 = 108 frames, 1.8 s after the start.
  Frames(72);
  EXPECT_FALSE(slowAlive);

  GameObject* fade = FlashCR::Create();
  fade->GetComponent<FlashCR>()->ExecuteFlash_FadeIn(FColor::Black, canvas);
  auto* fadeImage = fade->GetComponent<Image>();
  Frames(1);
  EXPECT_LT(fadeImage->color.a, 0.1f) << "a fade in starts clear";
  // About 3 s, well past the point where the slow flash had gone.
  Frames(180);
  Ref<GameObject> fadeAlive(fade);
  ASSERT_TRUE(fadeAlive) << "a fade in stays until its scene goes";
  EXPECT_FLOAT_EQ(fadeImage->color.a, 1);
  EXPECT_EQ(fadeImage->color.r, 0);
  if (opened) {
    EXPECT_EQ(Pixel(360, 640), 0x000000u);
  }
}

}  // namespace
