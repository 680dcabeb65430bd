// The first visit's tutorial: its script step by step, both ways through
// the intruder, the reminders, and the skip button.
#include <gtest/gtest.h>

#include "collect_scene/tests/CollectSceneFixture.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/TalkDataList.h"

using namespace collect_test;
using C = CharactorType;

namespace {

// Unlike the scene tests, these do not call TutorialDone, so StartScene leads into the tutorial.
class CollectTutrial : public CollectSceneFixture {
 protected:
  void SetUp() override {
    CollectSceneFixture::SetUp();
    Data().AddGameFlag(GameFlag::OpeningEvent1_End);
  }
  /// The player leaves the page on display (its events as the tutorial's pages carry them).
  void PageEnds() {
    // Calls the scene's handler directly instead of tapping through the balloon. The end event,
    // Tutrial_NextPage, is what moves the script, and the page's text does not matter.
    Cr()->FukidashiPageEnded(Page("…", FukidashiEventType::Nothing, FukidashiEventType::Tutrial_NextPage));
  }
  // Gives an empty string when there is no balloon, so a test that expects a text fails on the
  // comparison instead of following a null reference.
  std::string Shown() {
    auto* f = Cr()->_Fukidashi.get();
    auto* b = f ? f->_FukidashiCR.get() : nullptr;
    return b ? b->CurrentText() : "";
  }
  // Only the first page of a step is compared.
  static std::string Step(int i) { return TalkDataList::Get_TutrialTalk(i)->front().text; }
  ThunderLancherMovingCR* Launcher() { return Cr()->_ThunderLauncher.get(); }
};

TEST_F(CollectTutrial, TheScriptRunsThroughPracticeTheMouseAndTheIntruderToItsEnd) {
  StartScene();
  CollectSceneCR* cr = Cr();
  EXPECT_TRUE(cr->_NoCharactor) << "the tutorial spawns by its script only";
  EXPECT_TRUE(Launcher()->DisableThunder);
  Seconds(0.5f);
  EXPECT_EQ(Shown(), Step(0));
  // Four pages lead from step 0 to step 4. The 0.6 s after each gives the next balloon time to
  // appear.
  for (int i = 0; i < 4; ++i) {
    PageEnds();
    Seconds(0.6f);
  }
  EXPECT_EQ(cr->TutrialIndex, 4);
  EXPECT_EQ(Shown(), Step(4));
  PageEnds();
  EXPECT_TRUE(cr->Tutrial_ThunderPractice);
  EXPECT_FALSE(Launcher()->DisableThunder) << "the practice opens the launcher";
  // The practice takes two strikes, and they count even though nothing stands in the field. The
  // first brings the cheer, the second closes the practice and shows step 5.
  cr->Thunder({0, -0.3f, 0});
  Seconds(0.3f);
  EXPECT_EQ(Shown(), TalkDataList::Get_TutrialThunderCheer());
  cr->Thunder({0, -0.3f, 0});
  Seconds(0.3f);
  EXPECT_FALSE(cr->Tutrial_ThunderPractice);
  EXPECT_EQ(Shown(), Step(5));
  PageEnds();
  EXPECT_TRUE(Launcher()->DisableThunder);
  Seconds(1.3f);
  ASSERT_TRUE(cr->Tutrial_Charactor) << "the mouse comes 1.2 s after step 5";
  eng::GameObject* mouse = cr->Tutrial_Charactor.get();
  EXPECT_EQ(mouse->name, "WirelessMouse");
  // Keeps the mouse from blinking out, so the player has all the time needed to down it.
  EXPECT_TRUE(mouse->GetComponent<CharactorAnimationCR>()->NeverDissapear);
  PageEnds();  // step 6
  Seconds(2.3f);
  EXPECT_FALSE(Launcher()->DisableThunder);
  EXPECT_EQ(cr->TutrialIndex, 7);
  KnockDown(mouse);
  EXPECT_EQ(cr->TutrialIndex, 8);
  // The script lets go of the mouse once it is down. The test keeps its own pointer, because the
  // object is still needed for the digestion.
  EXPECT_FALSE(cr->Tutrial_Charactor);
  PageEnds();  // step 8
  Seconds(0.6f);
  EXPECT_EQ(cr->TutrialIndex, 9);
  cr->DigestionComplete(mouse);
  EXPECT_EQ(cr->TutrialIndex, 10);
  Frames(1);
  const float life = Data().DoorLife();
  PageEnds();  // step 10: the intruder comes at once
  ASSERT_TRUE(cr->Tutrial_Charactor);
  eng::GameObject* man = cr->Tutrial_Charactor.get();
  EXPECT_EQ(man->name, "Human_Scavenger");
  EXPECT_FALSE(man->GetComponent<CharactorAnimationCR>()->NeverDissapear) << "only the mouse stays";
  // A scavenger's blow normally costs the door 30. During the tutorial it must cost nothing.
  cr->AttackToDoor(man);
  EXPECT_FLOAT_EQ(Data().DoorLife(), life) << "no damage during the tutorial";
  Seconds(0.6f);
  PageEnds();  // step 11
  Seconds(3.1f);
  EXPECT_FALSE(Launcher()->DisableThunder);
  KnockDown(man);
  EXPECT_EQ(cr->TutrialIndex, 13);
  PageEnds();
  Seconds(0.6f);
  EXPECT_EQ(cr->TutrialIndex, 14);
  cr->DigestionComplete(man);
  // The script branches at step 14: an eaten intruder leads to 21, one that gets away to 31. Both
  // ways meet again at step 50.
  EXPECT_EQ(cr->TutrialIndex, 21) << "the intruder was eaten";
  PageEnds();
  Seconds(0.6f);
  EXPECT_EQ(Shown(), Step(22));
  PageEnds();
  Seconds(0.6f);
  EXPECT_EQ(cr->TutrialIndex, 50);
  EXPECT_EQ(Shown(), Step(50));
  PageEnds();
  Seconds(0.6f);
  PageEnds();  // 51: the visit ends 4 s later
  // 3.9 s and then 0.2 s more lie on either side of the 4 s delay, so leaving early fails as well
  // as leaving late.
  Seconds(3.9f);
  EXPECT_EQ(SceneName(), "CollectScene");
  Seconds(0.2f);
  EXPECT_EQ(SceneName(), "MainScene");
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::Tutrial_CollectScene_End));
}

TEST_F(CollectTutrial, AnIntruderThatBlinksOutLeadsThroughStep31) {
  StartScene();
  CollectSceneCR* cr = Cr();
  // Jumps straight to the step that waits for the intruder's fate, skipping the script before it.
  cr->TutrialIndex = 14;
  eng::GameObject* man = SpawnAt(C::Human_Scavenger, {0.2f, 0});
  cr->Gone(man);
  EXPECT_EQ(cr->TutrialIndex, 31);
  Seconds(0.3f);
  EXPECT_EQ(Shown(), Step(31));
  PageEnds();
  EXPECT_EQ(cr->TutrialIndex, 50);
}

TEST_F(CollectTutrial, SheRemindsThePlayerAfterTenSecondsOfNothing) {
  StartScene();
  CollectSceneCR* cr = Cr();
  cr->TutrialIndex = 4;
  // Ending step 4 opens the practice, and the player then does nothing. 9.8 s and 10.2 s bracket
  // the reminder.
  PageEnds();
  Seconds(9.8f);
  EXPECT_NE(Shown(), Step(101));
  Seconds(0.4f);
  EXPECT_EQ(Shown(), Step(101)) << "practice reminder";
  // Practice is closed by hand and the script moved to the step that waits for the mouse. Zeroing
  // the timer gives this second reminder its own ten seconds.
  cr->Tutrial_ThunderPractice = false;
  cr->TutrialIndex = 7;
  cr->Tutrial_RemindTimer = 0;
  eng::GameObject* mouse = SpawnAt(C::WirelessMouse, {0.5f, -0.1f});
  // The scene must have taken the spawned mouse as the tutorial's own before the reminder about it
  // is tested.
  ASSERT_EQ(cr->Tutrial_Charactor.get(), mouse);
  Seconds(10.2f);
  EXPECT_EQ(Shown(), Step(102)) << "reminder to strike the mouse";
  // A reminder shows its text without moving the script, so the player is still expected to strike
  // the mouse.
  EXPECT_EQ(cr->TutrialIndex, 7);
}

TEST_F(CollectTutrial, TheSkipButtonComesAfterEightSecondsAndEndsTheTutorial) {
  StartScene();
  Seconds(7.5f);
  EXPECT_FALSE(eng::UIQuery::FindButton("Button_TutrialSkip").found);
  Seconds(1);
  ASSERT_TRUE(Click("Button_TutrialSkip"));
  // The flag is already set before the frames that change the scene, so skipping counts as
  // finishing the tutorial.
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::Tutrial_CollectScene_End));
  Frames(2);
  EXPECT_EQ(SceneName(), "MainScene");
}

}  // namespace
