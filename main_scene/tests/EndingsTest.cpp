// Endings in the main scene: the decision when the head is done (through the
// scene's own call, with the regions as rebuilt), the recording of an ending
// with the new playthrough, a replay that records nothing, the title and the
// final tap, and the suicide's game-over answers.
#include <gtest/gtest.h>

#include "data/SceneLoader.h"
#include "dialogue/FukidashiCR.h"
#include "engine/render/SpriteRenderer.h"
#include "main_scene/SheController.h"
#include "main_scene/tests/MainSceneFixture.h"

using namespace mainscene_test;

namespace {

// Plays the endings by sending page events straight to the scene controller, so that no test has
// to tap through the talks leading there. Each test writes the save data first, starts the scene
// on it, sends the events in story order, and then reads back both the scene and the data store.
// The fixture sets the flags of the parts already played and registers empty scenes under the
// names an ending may load. Tests that loop over cases rebuild the fixture for every round.
constexpr auto F = RegionStatus::Flesh;
constexpr auto M = RegionStatus::Machine;
constexpr auto N = RegionStatus::Nothing;
// The order in which a body list is read. For example {N, N, M, F, F, F} leaves Head and Body as
// N, makes R_Arm M and the last three F.
constexpr RegionType kRegions[] = {RegionType::Head,  RegionType::Body,  RegionType::R_Arm,
                                   RegionType::L_Arm, RegionType::R_Leg, RegionType::L_Leg};

class Endings : public MainSceneFixture {
 protected:
  // Does not start the scene: each test calls StartScene itself, after its data is written. SetUp
  // runs many times in one process, so a scene name that is already registered is skipped.
  void SetUp() override {
    MainSceneFixture::SetUp();
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      Data().AddGameFlag(f);
    // The story scenes are another library's; here they only need to be loadable by name.
    for (const char* name : {"CommentScene", "EndingScene"})
      if (!eng::SceneManager::IsRegistered(name)) eng::SceneManager::Register(name, [](eng::Scene&) {});
  }
  // Gives a loop round its own fixture. The order keeps the pairs matched: the TearDown here
  // closes the running SetUp, and the new SetUp is closed by gtest's own TearDown after the test.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Needs six values, one for each entry of kRegions, because the iterator moves on without
  // checking for the end of the list.
  void Body(std::initializer_list<RegionStatus> s) {
    auto it = s.begin();
    for (RegionType r : kRegions) Data().SetRegionStatus(r, *it++);
  }
  // Null when the scene remembers no bubble, so assert the result before reading its pages.
  FukidashiCR* Bubble() { return Cr()->_Fukidashi ? Cr()->_Fukidashi->GetComponent<FukidashiCR>() : nullptr; }
  std::string ActiveSceneName() { return eng::SceneManager::ActiveScene().name(); }
};

// The body values live as long as the array of cases because each row is brace-initialised in
// place. A row copied out of that array would not keep them alive.
struct DecisionCase {
  const char* name;
  std::initializer_list<RegionStatus> body;
  float love;
  int murders;
  EndingType want;
};

// The rows sit on both sides of each limit. All flesh at Love 9000 splits between 10 and 11
// murders, and just below 9000 the murders no longer matter. All machine splits between 7000 and
// 6999. One differing region is enough to count as a mix, which splits at 7000 as well.
TEST_F(Endings, TheHeadDoneDecidesTheEndingByBodyLoveAndMurders) {
  const DecisionCase cases[] = {
      {"flesh, Love 9000, 10 killed", {F, F, F, F, F, F}, 9000, 10, EndingType::ED01_HoneyMoon},
      {"flesh, Love 9000, 11 killed", {F, F, F, F, F, F}, 9000, 11, EndingType::ED02_LoveAndDead},
      {"flesh, Love 8999.9, 0 killed", {F, F, F, F, F, F}, 8999.9f, 0, EndingType::ED05_LonlyGoodby},
      {"flesh, Love 8999.9, 50 killed", {F, F, F, F, F, F}, 8999.9f, 50, EndingType::ED05_LonlyGoodby},
      {"machine, Love 7000", {M, M, M, M, M, M}, 7000, 0, EndingType::ED04_MyWifeIsStrong},
      {"machine, Love 6999", {M, M, M, M, M, M}, 6999, 0, EndingType::ED07_Goodbye},
      {"five flesh, machine head, Love 10000", {M, F, F, F, F, F}, 10000, 0, EndingType::ED03_ImBrain},
      {"five flesh, machine head, Love 0", {M, F, F, F, F, F}, 0, 0, EndingType::ED06_YouAreMine},
      {"a mix, Love 7000", {F, M, F, M, F, M}, 7000, 20, EndingType::ED03_ImBrain},
      {"a mix, Love 6999.9", {F, M, F, M, F, M}, 6999.9f, 20, EndingType::ED06_YouAreMine},
  };
  for (const DecisionCase& c : cases) {
    Fresh();
    Data().SetNowGenerationgRegion(RegionType::Head);
    Body(c.body);
    Data().SetLove(c.love);
    Data().SetMurderCount(c.murders);
    StartScene();
    Seconds(1);
    // The head's talk ended: the next region is none, so the ending begins.
    Cr()->FukidashiPageStartAndEnded(FukidashiEventType::GenerateRegion_Animation_Finished);
    Frames(2);
    EXPECT_EQ(Cr()->_NowEnding, c.want) << c.name;
    EXPECT_TRUE(Cr()->_DisableForwardAnimation) << c.name;
    ASSERT_TRUE(Cr()->_She) << c.name << ": her whole body is made";
    EXPECT_EQ(Cr()->_She->DicRegions().size(), 7u) << c.name << ": six regions and her hair";
    ASSERT_TRUE(Bubble()) << c.name;
    const auto& talk = Bubble()->GetPageList();
    ASSERT_TRUE(talk.has_value()) << c.name;
    // The expected event is found by offset, the ending's number added to ED01_Start. This needs
    // the start events in the same order as the endings, with ED01 numbered 0, so reordering
    // either enum breaks it.
    EXPECT_EQ(talk->back().AfterEType,
              static_cast<FukidashiEventType>(static_cast<int>(FukidashiEventType::ED01_Start) + static_cast<int>(c.want)))
        << c.name << ": stage 0 ends with the ending's start event";
  }
}

// Love 8000 with an all-machine body is above the 7000 limit, which gives ED04. Loops 1 and Parts
// 1234 are set so that the new record shows: the save event must turn them into 2 and 0.
TEST_F(Endings, ReachingAnEndingRecordsItWithTheNextLoopAndTheTapGoesToTheCommentScene) {
  Data().SetNowGenerationgRegion(RegionType::Head);
  Body({M, M, M, M, M, M});
  Data().SetLove(8000);
  Data().SetLoops(1);
  Data().SetParts(1234);
  StartScene();
  Seconds(1);
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::GenerateRegion_Animation_Finished);
  ASSERT_EQ(Cr()->_NowEnding, EndingType::ED04_MyWifeIsStrong);
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::ED04_Start);
  Frames(2);
  EXPECT_EQ(Cr()->State(), 104);
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::ED_SaveData);
  EXPECT_TRUE(Data().IsEndingUnlocked(EndingType::ED04_MyWifeIsStrong));
  EXPECT_EQ(Data().NowEndingType(), EndingType::ED04_MyWifeIsStrong);
  EXPECT_EQ(Data().Loops(), 2);
  EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::L_Leg) << "the new playthrough's record";
  EXPECT_FLOAT_EQ(Data().Parts(), 0);
  // Written at once: a fresh store reads the same.
  DataController::ResetInstance(store_);
  EXPECT_TRUE(Data().IsEndingUnlocked(EndingType::ED04_MyWifeIsStrong));
  EXPECT_EQ(Data().Loops(), 2);
  EXPECT_FALSE(Data().IsFlagIsOn(GameFlag::OpeningEvent1_End)) << "the opening plays again at the next launch";

  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::EndingText);
  Frames(2);
  EXPECT_TRUE(Find("EndingTitle")) << "the title is on screen";
  // The title's wait is tested from both sides: a tap after about 3.5 s is still ignored, and 0.6
  // s later, at about 4.1 s, the next one counts.
  Seconds(3.5f);
  Tap();
  EXPECT_EQ(ActiveSceneName(), "MainScene") << "taps during the 4 s after the title do nothing";
  Seconds(0.6f);
  Tap();
  Frames(2);
  EXPECT_EQ(ActiveSceneName(), "CommentScene");
}

// The saved body has no machine region and lacks both arms, so six machine sprites can only come
// from the replayed ending. _NowEnding must be set before the start event, which plays the ending
// it names.
TEST_F(Endings, AReplayFromTheEndingListShowsItsOwnBodyAndRecordsNothing) {
  Data().AddToUnlockedEnding(EndingType::ED04_MyWifeIsStrong);
  Data().SetLoops(3);
  Body({F, F, N, N, F, F});
  Data().SetNowGenerationgRegion(RegionType::R_Arm);
  StartScene();
  Seconds(1);
  Cr()->_NowEnding = EndingType::ED04_MyWifeIsStrong;
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::EndingList_EndingStart);
  EXPECT_TRUE(Data().FromEndingList());
  ASSERT_TRUE(Cr()->_She);
  int machine = 0;
  for (const auto& [type, region] : Cr()->_She->DicRegions()) {
    // A region counts as machine by its sprite's name. Empty entries and those without a renderer
    // or sprite are passed over, and her hair, the seventh entry, is expected not to match.
    auto* sr = region ? region->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (sr && sr->sprite && sr->sprite->name.find("Machine") != std::string::npos) ++machine;
  }
  EXPECT_EQ(machine, 6) << "an all-machine body whatever she is now";
  // The same event that moved Loops from 1 to 2 in the test above must leave 3 here, because the
  // ending was started from the list.
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::ED_SaveData);
  EXPECT_EQ(Data().Loops(), 3);
  EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::R_Arm) << "the playthrough is untouched";
  EXPECT_EQ(Data().GetRegionStatus(RegionType::Body), F);
  Cr()->FukidashiPageStartAndEnded(FukidashiEventType::EndingText);
  Seconds(4.2f);
  Tap();
  Frames(2);
  EXPECT_EQ(ActiveSceneName(), "MainScene") << "a replay goes back to the main scene";
  EXPECT_FALSE(Data().FromEndingList());
}

// Both answers start from the same record, so the differences come from the answer alone. Answer 1
// raises Loops from 1 to 2 and clears the confession; answer 2 keeps both and the region, but
// empties its 700 Meat while its 300 Parts stay.
TEST_F(Endings, TheSuicideEndsInTheGameOverQuestionAndItsAnswersRestartOrRetry) {
  for (int answer : {1, 2}) {
    Fresh();
    Data().AddGameFlag(GameFlag::ConfessSin);
    Data().SetNowGenerationgRegion(RegionType::Body);
    Body({N, N, M, F, F, F});
    Data().SetLoops(1);
    Data().SetLove(0);
    Data().SetInjectedMeat(700);
    Data().SetInjectedParts(300);
    Data().AddToUnlockedEnding(EndingType::ED07_Goodbye);
    StartScene();
    Seconds(1);
    Cr()->_She.reset();
    Cr()->FukidashiPageStartAndEnded(FukidashiEventType::Suiside);
    Frames(2);
    EXPECT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::SuiSide));
    Seconds(8.5f);
    ASSERT_TRUE(TapUntilClickable("Button_Answer_" + std::to_string(answer), 20)) << "the game-over question";
    Click("Button_Answer_" + std::to_string(answer));
    Seconds(1.5f);
    EXPECT_TRUE(Data().IsEndingUnlocked(EndingType::ED07_Goodbye)) << "endings outlive every answer";
    if (answer == 1) {
      EXPECT_EQ(Data().Loops(), 2) << "start from the beginning";
      EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::L_Leg);
      EXPECT_FALSE(Data().IsFlagIsOn(GameFlag::ConfessSin));
    } else {
      EXPECT_EQ(Data().Loops(), 1) << "go back a little";
      EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::Body) << "the same region again";
      EXPECT_FLOAT_EQ(Data().InjectedMeat(), 0) << "its Meat is gone";
      EXPECT_FLOAT_EQ(Data().InjectedParts(), 300) << "its Parts remain";
      EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::ConfessSin));
    }
  }
}

}  // namespace
