// Rebuilding her body: the panel's buttons pour Parts and Meat at 200 per
// second, a full region turns flesh or machine by its share of Meat, the
// rebuild sequence shows it and she comments, and the next region begins and
// is saved. Her body display keeps the regions in their places and order.
#include <gtest/gtest.h>

#include "data/Constants.h"
#include "data/RecordJson.h"
#include "data/SaveCipher.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/TalkDataList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "main_scene/SheController.h"
#include "main_scene/tests/MainSceneFixture.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"

using namespace mainscene_test;

namespace {

// Her two shortage lines, as the talk library words them.
const std::string kPartsHint = TalkDataList::Get_ShortOfParts().front().text;
// Only the first page's text is kept, so counting it in the log counts how often the warning was
// begun, whatever pages follow it.
const std::string kMeatHint = TalkDataList::Get_ShortOfMeat().front().text;

// The tests share one pattern: plant values through Data(), start the scene or open the mode,
// drive it with input and timed frames, then read the controller, the body display or the saved
// record. The scene is not started in SetUp, because what it shows depends on what was planted
// before.
class Regeneration : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    // These flags go in after the base SetUp and before any StartScene call, so the scene comes up
    // past its opening and tutorial events, with the main menu that OpenMode clicks.
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      Data().AddGameFlag(f);
  }
  // The scene at its main menu, then the regeneration mode with its panel.
  void OpenMode() {
    // Anything the panel must show on opening has to be planted before this call. The waits let
    // the menu and then the panel arrive. A failed ASSERT returns from this helper only, not from
    // the test that called it.
    StartScene();
    Seconds(1.0f);
    Click("Button_Regenerate");
    Seconds(1.2f);
    ASSERT_TRUE(Cr()->_RegeneratePanel) << "the panel is on screen";
  }
  // The button is looked up at each call, so the point fits the layout of that moment. Its centre
  // is a fraction of the screen and is converted to the screen position that the input calls take.
  eng::Vec2 ButtonPoint(const std::string& name) {
    auto b = eng::UIQuery::FindButton(name);
    EXPECT_TRUE(b.clickable()) << name;
    return eng::Input::FractionToScreen(b.center.x, b.center.y);
  }
  // A finger held on a button (touch input, so two can be held at once).
  void TouchDown(int finger, const std::string& name) {
    // Only the Began phase is sent, so the finger counts as held through all following frames
    // until TouchUp is called with the same finger number.
    eng::Input::InjectTouch(finger, eng::TouchPhase::Began, ButtonPoint(name));
  }
  // The release is matched by finger number; the position {0, 0} is not the button's. The tests
  // depend on the hold ending even though the finger lifts elsewhere.
  void TouchUp(int finger) { eng::Input::InjectTouch(finger, eng::TouchPhase::Ended, {0, 0}); }
  // A new scene on a new store, for the next case of a table.
  void Fresh() {
    // SetUp is virtual, so the three flags are set again along with the new store. The framework's
    // own SetUp and TearDown still surround the whole test: the first Fresh drops an unused scene,
    // and the last case is torn down by the framework.
    TearDown();
    SetUp();
  }
  // Frames of exactly 0.02 s: 4 of a material per frame, so amounts add up exactly.
  void EvenFrames(int n) {
    // Calling the engine with 0.02 s gives 200 * 0.02 = 4, a whole number that floats add without
    // rounding. Tests that name an exact completion frame need this; Seconds and Frames are used
    // where a tolerance is enough.
    for (int i = 0; i < n; ++i) engine_->Frame(0.02f);
  }
  // Null until a body has been made, which happens at the first completed region or when a test
  // makes one by hand.
  SheController* She() { return Cr()->_She.get(); }
  // Gives null when there is no body, when the region is not on display, or when its entry is
  // empty, so the helpers built on it can be called at any time.
  eng::SpriteRenderer* RegionSprite(RegionType r) {
    auto* region = She() ? She()->DicRegions().Find(r) : nullptr;
    return region && *region ? (*region)->GetComponent<eng::SpriteRenderer>() : nullptr;
  }
  std::string RegionSpriteName(RegionType r) {
    auto* sr = RegionSprite(r);
    return sr && sr->sprite ? sr->sprite->name : "";
  }
  // A region that is not on display yields 99, 99, 99, which matches no expected place, so the
  // comparison fails with a readable value instead of a crash.
  eng::Vec3 RegionPosition(RegionType r) {
    auto* sr = RegionSprite(r);
    return sr ? sr->gameObject()->transform().localPosition : eng::Vec3{99, 99, 99};
  }
  std::string ProgressText() { return Cr()->_TextRegenerate ? Cr()->_TextRegenerate->text() : ""; }
  // Her own bubble only. The computer's bubbles during the rebuild are not held in _Fukidashi, so
  // a null here does not mean that nobody is speaking.
  FukidashiCR* Bubble() { return Cr()->_Fukidashi ? Cr()->_Fukidashi->GetComponent<FukidashiCR>() : nullptr; }
  // The saved GameInfo as a fresh start of the game would read it.
  GameInfo Saved() {
    // The flush must come before the second store is opened, because that store reads the files in
    // dir_ and would otherwise see the record as it was before the pending write.
    DataController::instance().FlushSaves();  // as the app does at the end of every frame, and waits
    platform::PreferenceStore reread;
    EXPECT_TRUE(reread.Open(dir_.string()));
    GameInfo info;
    auto json = SaveCipher::Shared().DecryptString(reread.GetString("GameInfo"));
    // The && keeps json from being dereferenced when decryption gave nothing. The test is then
    // marked as failed and the caller gets a default GameInfo.
    EXPECT_TRUE(json && GameInfoFromJson(*json, info)) << "a GameInfo is saved";
    return info;
  }
};

// The region ends on the frame whose pour reaches its need; the Meat share of
// what was poured decides, the threshold itself counting as flesh.
TEST_F(Regeneration, TheShareOfMeatAtTheThresholdDecidesFleshOrMachine) {
  // Meat and parts are chosen to be exactly 4 short of the region's need, so a single even frame
  // completes it. For a leg, 600 + 396 = 996, and the last 4 make 1000.
  struct Case {
    RegionType region;
    float meat, parts;  // poured before the last frame
    const char* button;  // poured on the last frame: 4 more
    RegionStatus want;
  };
  // The needs are 1000 for the leg, 3000 for the body and 4000 for the head. A leg is flesh at a
  // share of 0.6 but not at 0.599, the body is flesh at 0.9, and the head turns to machine at 3999
  // of 4000.
  const Case cases[] = {
      {RegionType::L_Leg, 600, 396, "Button_Machine", RegionStatus::Flesh},    // 600/400
      {RegionType::L_Leg, 599, 397, "Button_Machine", RegionStatus::Machine},  // 599/401
      {RegionType::L_Leg, 596, 400, "Button_Human", RegionStatus::Flesh},      // 600/400 by Meat
      {RegionType::Head, 3996, 0, "Button_Human", RegionStatus::Flesh},        // all Meat
      {RegionType::Head, 3995, 1, "Button_Human", RegionStatus::Machine},      // one Part in 4000
      {RegionType::Body, 2700, 296, "Button_Machine", RegionStatus::Flesh},    // 0.9 of 3000
  };
  for (const Case& c : cases) {
    Fresh();
    // Both stores hold far more than the last pour needs, so no shortage can interfere with the
    // case.
    Data().SetParts(5000);
    Data().SetMeat(5000);
    Data().SetNowGenerationgRegion(c.region);
    Data().SetInjectedMeat(c.meat);
    Data().SetInjectedParts(c.parts);
    OpenMode();
    TouchDown(0, c.button);
    // Pouring, the check against the need and the choice of status must all happen within this one
    // frame, since the state and the status are read straight after it.
    EvenFrames(1);
    EXPECT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::RegenerateRegion)) << c.meat << "/" << c.parts;
    EXPECT_EQ(Data().GetRegionStatus(c.region), c.want) << c.meat << "/" << c.parts;
    EXPECT_FALSE(Cr()->_InjectParts || Cr()->_InjectMeat) << "a held button must be pressed again";
    EXPECT_TRUE(Cr()->_DisableForwardAnimation);
    const float poured = Data().InjectedMeat() + Data().InjectedParts();
    // The finger is still down. If the hold still counted, these five frames would add 5 * 4 = 20
    // to the total.
    EvenFrames(5);
    EXPECT_FLOAT_EQ(Data().InjectedMeat() + Data().InjectedParts(), poured) << "nothing more is poured";
    TouchUp(0);
    EvenFrames(1);
    ASSERT_TRUE(She()) << "the body is made at the first completion";
    // The expected name comes from the body's own FileName, so this checks that the right region
    // and status were picked. The literal sprite names are checked in later tests.
    EXPECT_EQ(RegionSpriteName(c.region), She()->FileName(c.region, c.want));
    EXPECT_EQ(RegionPosition(c.region), (eng::Vec3{0, 0, 0})) << "alone in the middle";
  }
}

TEST_F(Regeneration, OneButtonFillsALegInFiveSecondsAndBothTogetherInHalfTheTime) {
  for (bool both : {false, true}) {
    Fresh();
    Data().SetParts(5000);
    Data().SetMeat(5000);
    OpenMode();
    TouchDown(0, "Button_Human");
    if (both) TouchDown(1, "Button_Machine");
    // A leg needs 1000. One button gives 4 a frame, so 1000 / 4 = 250 frames; two give 8 a frame,
    // so 125.
    const int frames = both ? 125 : 250;  // 2.5 s or 5 s of 0.02 s
    EvenFrames(1);
    EXPECT_FLOAT_EQ(Cr()->InjectSE_Timer, 0) << "the injection sound plays at once";
    // The second playing is seen through the timer: 41 frames after the first sound, 0.82 s have
    // passed, so a value below 0.05 means it went back to zero at about 0.8 s.
    EvenFrames(41);
    EXPECT_LT(Cr()->InjectSE_Timer, 0.05f) << "and again after 0.8 s";
    // 42 frames have run, so this stops one short of the full count. One button stands at 249 * 4
    // = 996 and two at 124 * 8 = 992, and both are cut down to 99 %.
    EvenFrames(frames - 43);
    EXPECT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::Regenerate)) << "not full a frame early";
    EXPECT_EQ(ProgressText(), "人体再生システム稼働中...\n素材を補給してください(99 %)");
    EvenFrames(1);
    EXPECT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::RegenerateRegion)) << (both ? "both" : "one");
    EXPECT_FLOAT_EQ(Data().InjectedMeat(), both ? 500 : 1000);
    EXPECT_FLOAT_EQ(Data().InjectedParts(), both ? 500 : 0);
    EXPECT_FLOAT_EQ(Data().Meat(), both ? 4500 : 4000) << "what is poured leaves her stores";
    EXPECT_FLOAT_EQ(Data().Parts(), both ? 4500 : 5000);
    // With both buttons the Meat share is 500 of 1000, below the leg's 0.6, so the same region
    // ends as machine. With Meat alone it is flesh.
    EXPECT_EQ(Data().GetRegionStatus(RegionType::L_Leg), both ? RegionStatus::Machine : RegionStatus::Flesh);
    TouchUp(0);
    // Finger 1 is lifted in the one-button case too, where it never touched the screen; the next
    // case starts on a fresh scene either way.
    TouchUp(1);
  }
}

TEST_F(Regeneration, TheGaugesFollowEveryFrameAndTheLastPartPoursAWholeFrame) {
  // One Part is less than a single frame asks for, so the first frame empties the store. The store
  // stops at 0, while the region still receives the full 200 * kDt.
  Data().SetParts(1);
  Data().SetMeat(1000);
  // With this flag her first-time hint stays away. A bubble already up would hold back the
  // shortage line that this test counts.
  Data().AddGameFlag(GameFlag::FirstTime_Regeneration);
  OpenMode();
  // The gauges for her stores are separate from the two on the panel. They are called up here
  // because the test reads _GuageParts and _GuageMeat below.
  Cr()->GuageAppear_Parts();
  Cr()->GuageAppear_Meat();
  Seconds(0.1f);
  eng::LogCapture log;
  TouchDown(0, "Button_Machine");
  Frames(1);
  EXPECT_FLOAT_EQ(Data().Parts(), 0) << "Parts stop at 0";
  EXPECT_FLOAT_EQ(Data().InjectedParts(), 200 * kDt) << "a whole frame's amount went in";
  EXPECT_FLOAT_EQ(Cr()->_GuageMachine->NowValue(), 200 * kDt);
  EXPECT_FLOAT_EQ(Cr()->_GuageMachine->MAX_VALUE, 1000);
  EXPECT_FLOAT_EQ(Cr()->_GuageParts->GetComponent<GuageCR>()->NowValue(), 0);
  Frames(30);
  EXPECT_FLOAT_EQ(Data().InjectedParts(), 200 * kDt) << "nothing more without Parts";
  EXPECT_EQ(log.Count(kPartsHint), 1) << "she says so once while her bubble is up";
  TouchUp(0);
  Frames(1);
  // Meat goes on while the other material has run out.
  TouchDown(0, "Button_Human");
  // Sixty frames are one second of pouring, so 200 Meat goes in and the store falls from 1000 to
  // 800. The checks allow 0.01 because sixty float additions need not land exactly.
  Frames(60);
  EXPECT_NEAR(Data().InjectedMeat(), 200, 0.01f);
  EXPECT_NEAR(Cr()->_GuageHuman->NowValue(), 200, 0.01f);
  EXPECT_NEAR(Cr()->_GuageMeat->GetComponent<GuageCR>()->NowValue(), 800, 0.01f);
  TouchUp(0);
}

TEST_F(Regeneration, TheWarningComesAgainOnlyAfterHerBubbleHasGone) {
  Data().SetMeat(0);
  Data().AddGameFlag(GameFlag::FirstTime_Regeneration);
  OpenMode();
  eng::LogCapture log;
  // Setting the flag directly stands for a held button and leaves the pointer free for the tap
  // that closes the bubble.
  Cr()->_InjectMeat = true;  // as the held button sets it
  Seconds(2);
  EXPECT_EQ(log.Count(kMeatHint), 1);
  ASSERT_TRUE(Bubble());
  // A tap elsewhere closes the bubble; the button is still held.
  Tap(0.5f, 0.3f);
  // Long enough for the bubble to go and for a following frame to find the Meat still at 0 and no
  // bubble up, which is what lets her speak again.
  Seconds(0.6f);
  EXPECT_EQ(log.Count(kMeatHint), 2) << "spoken again once her bubble has gone";
  EXPECT_TRUE(Bubble());
  Cr()->_InjectMeat = false;
  // A store at exactly 0 pours nothing, unlike a store with any remainder, which pours one whole
  // frame.
  EXPECT_FLOAT_EQ(Data().InjectedMeat(), 0);
  EXPECT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::Regenerate));
}

TEST_F(Regeneration, TheHintComesOnceAGameAndTheAmountsStayWhenTheButtonIsLetGo) {
  Data().SetParts(5000);
  Data().SetMeat(5000);
  OpenMode();
  eng::LogCapture log;
  ASSERT_TRUE(Bubble()) << "her hint on the first opening";
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::FirstTime_Regeneration));
  TouchDown(0, "Button_Human");
  Seconds(1);
  // Meat runs alone for 1 s and then together with Parts for 0.5 s: 1.5 * 200 = 300 Meat and 0.5 *
  // 200 = 100 Parts. The tolerance of 4 covers about one frame either way.
  TouchDown(1, "Button_Machine");
  Seconds(0.5f);
  TouchUp(0);
  TouchUp(1);
  Seconds(0.5f);
  // The actual amounts are kept, since every later check, in the text, the saved record and the
  // reopened panel, must match them exactly and not just the nominal 300 and 100.
  const float meat = Data().InjectedMeat(), parts = Data().InjectedParts();
  EXPECT_NEAR(meat, 300, 4);
  EXPECT_NEAR(parts, 100, 4);
  EXPECT_EQ(ProgressText(), "人体再生システム稼働中...\n素材を補給してください(" +
                                std::to_string(static_cast<int>((meat + parts) / 10)) + " %)");

  ASSERT_TRUE(TapUntilClick("Button_Back", 10));
  Seconds(1.5f);
  EXPECT_FALSE(Cr()->_RegeneratePanel);
  EXPECT_FALSE(Cr()->_Connector) << "the connector goes with the mode";
  engine_->SetApplicationPaused(true);  // outside the mode, a pause saves
  engine_->SetApplicationPaused(false);
  EXPECT_FLOAT_EQ(Saved().InjectedMeat, meat);
  EXPECT_FLOAT_EQ(Saved().InjectedParts, parts);

  log.Clear();
  Click("Button_Regenerate");
  Seconds(1.2f);
  ASSERT_TRUE(Cr()->_RegeneratePanel);
  EXPECT_FALSE(Cr()->_Fukidashi) << "no hint the second time";
  // The gauges must be filled from the stored amounts when the panel opens, without any pouring;
  // the last check shows that opening neither resets nor adds to them.
  EXPECT_FLOAT_EQ(Cr()->_GuageHuman->NowValue(), meat) << "the panel shows what was poured";
  EXPECT_FLOAT_EQ(Cr()->_GuageMachine->NowValue(), parts);
  EXPECT_EQ(Data().InjectedMeat(), meat);
}

TEST_F(Regeneration, LeavingTheModeWithAButtonHeldStopsThePouring) {
  Data().SetMeat(5000);
  Data().AddGameFlag(GameFlag::FirstTime_Regeneration);
  OpenMode();
  TouchDown(0, "Button_Human");
  Seconds(0.5f);
  // The handler is called directly because the finger must stay down on the pour button while the
  // mode closes.
  Cr()->ButtonPushed_Back();
  Seconds(1.5f);
  // The amount is taken only after the panel has had 1.5 s to go, so pouring while it closes would
  // not fail the test; what counts is that the next second adds nothing.
  const float poured = Data().InjectedMeat();
  Seconds(1);
  EXPECT_FLOAT_EQ(Data().InjectedMeat(), poured) << "nothing pours in once the panel is gone";
  TouchUp(0);
}

TEST_F(Regeneration, ACountRegionIsRebuiltAsTheHead) {
  Data().SetMeat(5000);
  // Count is one past the last region and is also the value left once the head is finished, so
  // opening the mode with it must not read past the region values.
  Data().SetNowGenerationgRegion(RegionType::Count);
  Data().AddGameFlag(GameFlag::FirstTime_Regeneration);
  OpenMode();
  EXPECT_FLOAT_EQ(Cr()->_GuageHuman->MAX_VALUE, 4000) << "a region past the last one has the head's values";
  TouchDown(0, "Button_Human");
  // The first frame of pouring writes Head back in place of Count, so the Meat is credited to a
  // real region.
  Frames(1);
  EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::Head);
  TouchUp(0);
}

TEST_F(Regeneration, TheRebuildShowsTheRegionThenTheBodyAndSheComments) {
  Data().SetParts(5000);
  Data().SetMeat(5000);
  Data().SetRegionStatus(RegionType::L_Leg, RegionStatus::Flesh);
  Data().SetRegionStatus(RegionType::R_Arm, RegionStatus::Machine);
  Data().SetNowGenerationgRegion(RegionType::R_Leg);
  // At 999 of 1000 the first poured frame completes the leg. Only Meat is used, so the result is
  // flesh, and with the left leg that makes two flesh regions.
  Data().SetInjectedMeat(999);
  OpenMode();
  eng::LogCapture log;
  // The pointer is used here instead of a touch, since a pointer held on the screen must leave the
  // animator's speed at 1 during the rebuild.
  eng::Input::InjectPointerDown(ButtonPoint("Button_Human"));
  Frames(1);
  ASSERT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::RegenerateRegion));
  // The screen stays held: the sequence still plays at its own speed.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(SceneAnimator()->speed, 1) << "holding does not speed up the rebuild";
  EXPECT_FALSE(Cr()->_RegeneratePanel);
  EXPECT_FALSE(Cr()->_ButtonBack) << "no way out in the middle of the rebuild";
  Seconds(1.2f);
  EXPECT_TRUE(log.Contains(TalkDataList::Get_ComputerTalk(ComputerTalkType::Regenerate1)[0].text));
  EXPECT_TRUE(log.Contains(TalkDataList::Get_ComputerTalk(ComputerTalkType::Regenerate2)[0].text));
  EXPECT_FALSE(Cr()->_Fukidashi) << "her hint, still up at the completion, is put away; the computer's bubbles are not hers";
  eng::Input::InjectPointerUp();
  // The waits follow the sequence: the new region is shown alone first, and the other rebuilt
  // regions join it about 3 s later. Changing the animation's timing means changing these waits.
  Seconds(2.0f);
  ASSERT_EQ(She()->DicRegions().size(), 1u) << "the new region alone";
  EXPECT_TRUE(RegionSprite(RegionType::R_Leg)->gameObject()->GetComponent<HiddenController>()->IsShowing());
  Seconds(3.0f);
  // The body as rebuilt so far, in the order of the rebuild.
  ASSERT_EQ(She()->DicRegions().size(), 3u);
  EXPECT_EQ(She()->DicRegions().Entries()[0].first, RegionType::L_Leg);
  EXPECT_EQ(She()->DicRegions().Entries()[2].first, RegionType::R_Leg);
  // The leg has left the middle, where a single region is shown, and now stands at its own place
  // on the body.
  EXPECT_EQ(RegionPosition(RegionType::R_Leg), She()->DicPoisitions().at(RegionType::R_Leg));
  EXPECT_EQ(RegionSpriteName(RegionType::R_Arm), "She_R_Arm_Machine");
  Seconds(5.0f);
  ASSERT_TRUE(Bubble()) << "she comments";
  EXPECT_TRUE(Cr()->_Monitor->activeSelf());
  const PageList want = TalkDataList::Get_GenerateRegion_Flesh(RegionType::R_Leg);
  ASSERT_TRUE(Bubble()->GetPageList());
  // This is the second flesh region, so no suspicion pages are added and the talk has exactly the
  // library's length.
  EXPECT_EQ(Bubble()->GetPageList()->size(), want.size());
  EXPECT_EQ(Bubble()->GetPageList()->back().AfterEType, FukidashiEventType::GenerateRegion_QA_Leg);

  // Answering her question moves on to the next region, saved.
  log.Clear();
  ASSERT_TRUE(TapUntilClick("Button_Answer_1", 60));
  // At most 80 taps of 0.25 s, so 20 s, to get through the pages after her answer. The loop stops
  // at the save, and the ASSERT after it tells a save from running out of taps.
  for (int i = 0; i < 80 && !log.Contains("Saved GameInfo"); ++i) {
    Tap();
    Seconds(0.25f);
  }
  ASSERT_TRUE(log.Contains("Saved GameInfo"));
  EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::L_Arm);
  EXPECT_FALSE(Cr()->_DisableForwardAnimation);
  const GameInfo saved = Saved();
  EXPECT_EQ(saved.NowGeneratingRegion, RegionType::L_Arm);
  EXPECT_EQ(saved.R_Leg, RegionStatus::Flesh);
  // Both amounts start again at 0, so the little that was poured beyond the leg's 1000 is not
  // carried over to the arm.
  EXPECT_FLOAT_EQ(saved.InjectedParts, 0);
  EXPECT_FLOAT_EQ(saved.InjectedMeat, 0);
  Seconds(1.5f);
  EXPECT_EQ(Cr()->State(), static_cast<int>(AnimatorIntKey::Regenerate));
  ASSERT_TRUE(Cr()->_RegeneratePanel) << "the mode comes back with the next region";
  EXPECT_FLOAT_EQ(Cr()->_GuageHuman->MAX_VALUE, 2000);
  EXPECT_TRUE(Clickable("Button_Back"));
}

// The talk after a region: machine and flesh talks differ, the first and
// fourth flesh regions add her suspicion, and after the confession a flesh
// region gets the confession talk.
TEST_F(Regeneration, TheTalkAfterARegionFollowsItsStatusTheFleshCountAndTheConfession) {
  struct Case {
    RegionType region;
    RegionStatus status;
    int otherFlesh;  // flesh regions rebuilt before it
    bool confess;
    PageList want;
    FukidashiEventType last;
  };
  // The first talk's closing event is set to Nothing so that it runs straight into the second,
  // whose own last event then ends the whole. The first list is taken by value, so the caller's
  // copy is untouched.
  auto join = [](PageList a, const PageList& b) {
    a.back().AfterEType = FukidashiEventType::Nothing;
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  using E = FukidashiEventType;
  // The number given to the library counts the region itself: 0 others asks for talk 1, and 3
  // others for talk 4. A machine region gets its own talk whatever the count or the confession.
  const std::vector<Case> cases = {
      {RegionType::R_Arm, RegionStatus::Machine, 0, false, TalkDataList::Get_GenerateRegion_Machine(RegionType::R_Arm),
       E::GenerateRegion_Animation_Finished},
      {RegionType::R_Arm, RegionStatus::Machine, 2, true, TalkDataList::Get_GenerateRegion_Machine(RegionType::R_Arm),
       E::GenerateRegion_Animation_Finished},
      {RegionType::L_Leg, RegionStatus::Flesh, 0, false,
       join(TalkDataList::Get_GenerateRegion_Flesh(RegionType::L_Leg), TalkDataList::Get_GenerateRegion_Suspicion(1)),
       E::GenerateRegion_QA_MURDER_01},
      {RegionType::L_Arm, RegionStatus::Flesh, 1, false, TalkDataList::Get_GenerateRegion_Flesh(RegionType::L_Arm),
       E::GenerateRegion_Animation_Finished},
      {RegionType::Body, RegionStatus::Flesh, 3, false,
       join(TalkDataList::Get_GenerateRegion_Flesh(RegionType::Body), TalkDataList::Get_GenerateRegion_Suspicion(4)),
       E::GenerateRegion_QA_MURDER_02},
      {RegionType::L_Leg, RegionStatus::Flesh, 0, true, TalkDataList::Get_GeneratRegion_ConfessSin(1),
       E::GenerateRegion_Animation_Finished},
      {RegionType::Body, RegionStatus::Flesh, 3, true, TalkDataList::Get_GeneratRegion_ConfessSin(4), E::Suiside},
  };
  const RegionType others[] = {RegionType::R_Leg, RegionType::R_Arm, RegionType::Head, RegionType::L_Arm};
  for (const Case& c : cases) {
    Fresh();
    if (c.confess) Data().AddGameFlag(GameFlag::ConfessSin);
    for (int i = 0; i < c.otherFlesh; ++i) Data().SetRegionStatus(others[i], RegionStatus::Flesh);
    Data().SetNowGenerationgRegion(c.region);
    // Set after the other regions, so the region under test keeps its own status even when the
    // list of others has just made it flesh, as with R_Arm at two others.
    Data().SetRegionStatus(c.region, c.status);
    StartScene();
    Seconds(1);
    // This is the call that ends the rebuild sequence and starts her comment, made here without
    // pouring. GenerateRegion_Animation_Finished, spelled almost the same, is the later step that
    // moves on to the next region.
    Cr()->GenerateRegionAnimatoion_Finshed();
    Seconds(0.5f);
    ASSERT_TRUE(Bubble());
    ASSERT_TRUE(Bubble()->GetPageList());
    const PageList& got = *Bubble()->GetPageList();
    // Must stay an ASSERT: the loop below indexes both lists with one counter, so their lengths
    // have to be equal.
    ASSERT_EQ(got.size(), c.want.size()) << static_cast<int>(c.region) << " confess " << c.confess;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.want[i].text);
      EXPECT_EQ(got[i].PreEType, c.want[i].PreEType);
      EXPECT_EQ(got[i].AfterEType, c.want[i].AfterEType);
    }
    EXPECT_EQ(got.back().AfterEType, c.last);
    EXPECT_TRUE(Cr()->_Monitor->activeSelf()) << "her face comes back for her comment";
  }
}

TEST_F(Regeneration, AfterTheHeadEveryRegionIsDoneAndTheEndingIsCalledFor) {
  Data().SetNowGenerationgRegion(RegionType::Head);
  StartScene();
  Seconds(1);
  eng::LogCapture log;
  Cr()->GenerateRegion_Animation_Finished();
  EXPECT_TRUE(log.Contains("全部位の再生完了、エンディング開始"));
  // The head is the last region, so the step goes to Count. The record is not saved here, unlike
  // after the other regions.
  EXPECT_EQ(Data().NowGenerationgRegion(), RegionType::Count);
  EXPECT_FALSE(log.Contains("Saved GameInfo")) << "the ending saves what it decides";
}

TEST_F(Regeneration, NothingToCloseOnlySaysSo) {
  StartScene();
  eng::LogCapture log;
  Cr()->RegeneratePanelDisappear();
  Cr()->ConnectorDisappear();
  EXPECT_TRUE(log.Contains("RegeneratePanel is null."));
  EXPECT_TRUE(log.Contains("Connector is null."));
}

// Her body display on its own: places, drawing order, the hair with the
// head, and the regions coming in one after another.
TEST_F(Regeneration, HerHairFollowsTheHeadInTheMiddleButIsHerOwnOnTheBody) {
  StartScene();
  // The body is made from its template and handed to the controller, as the helpers and EyeFlash
  // reach it through _She. No region has been completed that would have made it.
  auto* obj = eng::Template::Get("main_scene/She").Instantiate(Cr()->_FrontItems.get());
  Cr()->_She = obj->GetComponent<SheController>();
  She()->CreateRegion_Center(RegionType::Head, RegionStatus::Machine);
  EXPECT_EQ(RegionSpriteName(RegionType::Head), "She_Head_Machine");
  EXPECT_EQ(RegionSpriteName(RegionType::Hair), "She_Hear_Machine") << "in the middle the hair is the head's";
  EXPECT_EQ(RegionPosition(RegionType::Hair), SheController::kCenterHairPosition);

  // The head and its hair are already on display in the middle, so building the whole body must
  // replace them; two leftovers would make 9 entries instead of 7.
  She()->Test_GenerateMachine();
  EXPECT_EQ(She()->DicRegions().size(), 7u) << "six regions and the hair, none twice";
  EXPECT_EQ(RegionSpriteName(RegionType::Head), "She_Head_Machine");
  EXPECT_EQ(RegionSpriteName(RegionType::Hair), "She_Hear_Flesh") << "on her body the hair is her own";
  EXPECT_EQ(RegionPosition(RegionType::Hair), She()->DicPoisitions().at(RegionType::Hair));
  // A higher order is drawn in front: head, then arm, then body, with the hair behind them all.
  EXPECT_GT(RegionSprite(RegionType::Head)->sortingOrder, RegionSprite(RegionType::L_Arm)->sortingOrder);
  EXPECT_GT(RegionSprite(RegionType::L_Arm)->sortingOrder, RegionSprite(RegionType::Body)->sortingOrder);
  EXPECT_GT(RegionSprite(RegionType::Body)->sortingOrder, RegionSprite(RegionType::Hair)->sortingOrder);
  EXPECT_FLOAT_EQ(RegionSprite(RegionType::Body)->color.a, 0) << "created out of sight";

  // Head, body, right arm, left arm, right leg, left leg: 0.5 s apart.
  She()->Show_TimeLag();
  const RegionType order[] = {RegionType::Head, RegionType::Body, RegionType::R_Arm,
                              RegionType::L_Arm, RegionType::R_Leg, RegionType::L_Leg};
  auto showing = [&](RegionType r) {
    return RegionSprite(r)->gameObject()->GetComponent<HiddenController>()->IsShowing();
  };
  Frames(2);
  // On pass i about i * 0.5 s have gone by, so region i has begun to appear and the next has not.
  // The two frames before the loop keep each check just past its step.
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(showing(order[i])) << i;
    if (i + 1 < 6) {
      EXPECT_FALSE(showing(order[i + 1])) << i + 1;
    }
    Seconds(0.5f);
  }
  EXPECT_TRUE(showing(RegionType::Hair)) << "the hair came with the head";
  // IsShowing turns true when a region begins to appear, before it is opaque, so the last leg
  // needs this time to reach full alpha.
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(RegionSprite(RegionType::L_Leg)->color.a, 1) << "fully in view";

  Cr()->EyeFlash();
  EXPECT_TRUE(RegionSprite(RegionType::Head)->gameObject()->FindDescendant("EyeFlash")) << "on her head";
  She()->Hide();
  EXPECT_FALSE(showing(RegionType::Head));
}

}  // namespace
