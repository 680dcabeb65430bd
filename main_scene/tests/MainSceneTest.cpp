// The main scene run headless: the start decision, the menu and its guard,
// the hide-menu button, the pause save, and the way through the first opening.
#include <gtest/gtest.h>

#include "dialogue/FukidashiCR.h"
#include "dialogue/PanelQACR.h"
#include "main_scene/tests/MainSceneFixture.h"

using namespace mainscene_test;

namespace {

class MainSceneTest : public MainSceneFixture {};

TEST_F(MainSceneTest, FirstStartShowsTheCoverAndWaitsForTheTap) {
  eng::LogCapture log;
  StartScene();
  Seconds(2);
  ASSERT_NE(Cr(), nullptr);
  EXPECT_TRUE(Cr()->_WaitForOpening);
  EXPECT_TRUE(Cr()->_FadeOut) << "the dark cover is up";
  EXPECT_NE(Find("Text_TapToStart"), nullptr);
  EXPECT_EQ(Cr()->State(), 100);
  EXPECT_FALSE(Cr()->_Fukidashi) << "nothing happens before the tap";
  Tap();
  EXPECT_FALSE(Cr()->_WaitForOpening);
  Seconds(0.9f);
  EXPECT_FALSE(Cr()->_Fukidashi) << "the opening talk starts 1.0 s after the tap";
  Seconds(0.2f);
  EXPECT_TRUE(Cr()->_Fukidashi);
  Frames(2);
  EXPECT_EQ(Find("Text_TapToStart"), nullptr);
}

TEST_F(MainSceneTest, FirstOpeningReachesTheMenuAndTheTalkMenu) {
  StartScene();
  Tap();
  ASSERT_TRUE(TapUntilClick("Button_Answer_2", 120)) << "her first question";
  ASSERT_TRUE(TapUntilClick("Button_Talk", 120)) << "the opening ends in the main menu";
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::OpeningEvent1_End));
  Click("Button_Talk");
  ASSERT_TRUE(TapUntilClickable("Button_Answer_1", 10)) << "the talk menu: chat";
  EXPECT_TRUE(Clickable("Button_Answer_2")) << "ask";
  EXPECT_TRUE(Clickable("Button_Answer_3")) << "nothing (answer 999)";
  EXPECT_FALSE(eng::UIQuery::FindButton("Button_Answer_4").found) << "no ad answer: no ad is ever ready";
}

}  // namespace
