// The main scene run headless: the start decision, the menu and its guard,
// the hide-menu button, the pause save, and the way through the first opening.
#include <gtest/gtest.h>

#include <functional>

#include "dialogue/FukidashiCR.h"
#include "dialogue/PanelQACR.h"
#include "main_scene/ScrollView_MainSceneCR.h"
#include "engine/ui/ScrollRect.h"
#include "main_scene/tests/MainSceneFixture.h"

using namespace mainscene_test;

namespace {

// Drives the real scene frame by frame at a fixed 1/60 s, so each wait is an exact count of frames
// and the timing checks repeat. Start tests write flags and marks through Data() before
// StartScene, because the scene picks its opening from them while it starts. MainSceneMenu does
// that work in SetUp and hands its tests an open menu; MainSceneTaps builds on it with helpers for
// scrolling and reading the bubble and question panel. Checks read the controller's State(),
// _NowMode and Ref fields, and the buttons through UIQuery. Handlers are called directly where
// their own guard matters, and taps are injected where the input path matters.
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
  // Tap already ran 2 frames, so with these 54 the scene stands 56 frames, about 0.93 s, after the
  // press. The 12 frames that follow bring it to 68, about 1.13 s, so the two checks close in on
  // the 1.0 s delay from both sides.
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
  EXPECT_FALSE(eng::UIQuery::FindButton("Button_Answer_4").found) << "no ad answer: ads were declined";
}

}  // namespace

namespace {

// --- the start decision ---------------------------------------------------------

struct StartCase {
  const char* name;
  // Flags put in the store before the scene starts. Their number also matters: three means all
  // openings are done, which switches on one more check in the test.
  std::vector<GameFlag> flags;
  bool gameOvered = false;
  // Set only in the last case, where she greets him with a bubble in state 0 instead of the menu
  // opening straight away.
  bool fromCollect = false;
  // What the scene shows 1.5 s after it starts.
  bool waitsForTap = false;
  bool bubble = false;
  // The expected Cr()->State(): 100 while an opening is pending or running, 0 while she talks
  // before the menu, 999 once the main menu is open.
  int state = 0;
  bool menu = false;
  // Whether OpeningEvent1_End is set afterwards. It is false for FirstOpening, which never had it,
  // and for TutorialLeftUnfinished, which starts with it and must lose it so that the first
  // opening plays again.
  bool opening1FlagKept = true;
};

// Each StartCase gets its own SetUp, with a new directory and store, so no flag or mark passes
// from one case to the next.
class MainSceneStart : public MainSceneFixture, public ::testing::WithParamInterface<StartCase> {};

// Everything is written before StartScene, since the scene decides while starting. The 1.5 s wait
// is longer than the 0.8 s the second opening holds back its bubble, so a late bubble is up by the
// time it is checked.
TEST_P(MainSceneStart, ChoosesWhatComesFirst) {
  const StartCase& c = GetParam();
  for (GameFlag f : c.flags) Data().AddGameFlag(f);
  Data().SetGameOvered(c.gameOvered);
  Data().SetFromCollectScene(c.fromCollect);
  // Parts, Love and door life get distinct values so that an unwanted change shows. Only a broken
  // door may alter one of them: door life goes from 300 to 2000, while Parts stays 1234 and Love
  // 567.
  Data().SetParts(1234);
  Data().SetLove(567);
  Data().SetDoorLife(300);
  StartScene();
  Seconds(1.5f);
  EXPECT_EQ(Cr()->_WaitForOpening, c.waitsForTap);
  EXPECT_EQ(static_cast<bool>(Cr()->_Fukidashi), c.bubble);
  EXPECT_EQ(Cr()->State(), c.state);
  EXPECT_EQ(Clickable("Button_Talk"), c.menu);
  EXPECT_EQ(Data().IsFlagIsOn(GameFlag::OpeningEvent1_End), c.opening1FlagKept);
  EXPECT_FALSE(Data().GameOvered()) << "the marks are read once";
  // Three flags stand for kAllOpenings. The from-collect mark is checked only for those starts,
  // whereas the game-over mark must be cleared in every case.
  if (c.flags.size() == 3) {
    EXPECT_FALSE(Data().FromCollectScene()) << "the marks are read once";
  }
  EXPECT_EQ(Data().GameOveredCount(), c.gameOvered ? 1 : 0);
  EXPECT_EQ(Data().DoorLife(), c.gameOvered ? 2000 : 300) << "a broken door is mended; nothing else is taken";
  EXPECT_EQ(Data().Parts(), 1234);
  EXPECT_EQ(Data().Love(), 567);
}

// The full set of opening flags. With these and no marks, the scene goes straight to the main
// menu.
const std::vector<GameFlag> kAllOpenings{GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End,
                                         GameFlag::OpeningEvent2_End};

// The values after the flags are, in order, gameOvered, fromCollect, waitsForTap, bubble, state,
// menu and opening1FlagKept. DoorBroken thus reads: door broken, not from collect, no wait for a
// tap, bubble up, state 0, no menu yet, flag kept. The lambda turns the name into part of the
// test's name, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainSceneStart,
    ::testing::Values(
        StartCase{"FirstOpening", {}, false, false, true, false, 100, false, false},
        StartCase{"TutorialLeftUnfinished", {GameFlag::OpeningEvent1_End}, false, false, true, false, 100, false, false},
        StartCase{"SecondOpening", {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End}, false, false,
                  false, true, 100, false, true},
        StartCase{"NormalStart", kAllOpenings, false, false, false, false, 999, true, true},
        StartCase{"DoorBroken", kAllOpenings, true, false, false, true, 0, false, true},
        StartCase{"BackFromALongCollectVisit", kAllOpenings, false, true, false, true, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// StartScene runs 2 frames and the first wait 42, so the bubble must still be missing at 44
// frames, about 0.73 s. After 12 more it must be there, at 56 frames or about 0.93 s.
TEST_F(MainSceneTest, TheSecondOpeningSpeaksOnlyAfterEightTenthsOfASecond) {
  Data().AddGameFlag(GameFlag::OpeningEvent1_End);
  Data().AddGameFlag(GameFlag::Tutrial_CollectScene_End);
  StartScene();
  EXPECT_TRUE(Find("Monitor")) << "the monitor is on at once";
  Seconds(0.7f);
  EXPECT_FALSE(Cr()->_Fukidashi);
  Seconds(0.2f);
  EXPECT_TRUE(Cr()->_Fukidashi);
}

TEST_F(MainSceneTest, TheSecondOpeningEndsInTheMainMenuWithItsFlagSaved) {
  Data().AddGameFlag(GameFlag::OpeningEvent1_End);
  Data().AddGameFlag(GameFlag::Tutrial_CollectScene_End);
  StartScene();
  ASSERT_TRUE(TapUntilClick("Button_Answer_1", 60)) << "what is the matter: I will rebuild your body";
  // The second question uses the same button name as the first. This wait begins right after the
  // first click's two frames, so an answered button must have stopped being clickable by then, or
  // it would be pressed twice.
  ASSERT_TRUE(TapUntilClick("Button_Answer_1", 60)) << "a flesh body";
  ASSERT_TRUE(TapUntilClickable("Button_Talk", 60));
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::OpeningEvent2_End));
  // Her Love change lands some time after its page, so it is given 3 s. The store is fresh, so the
  // total is exactly the gain of 100.
  Seconds(3);
  EXPECT_EQ(Data().Love(), 100) << "her reply to a flesh body gives Love +100";
  ASSERT_TRUE(Data().FlushSaves());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json")) << "the flag is saved at once";
}

// DoorBroken above checks only the first 1.5 s of this start. Here the talk is tapped through to
// its end, which must bring state 0 to 999 with the menu open.
TEST_F(MainSceneTest, TheDoorBrokenTalkAndTheGreetingEndInTheMainMenu) {
  for (GameFlag f : kAllOpenings) Data().AddGameFlag(f);
  Data().SetGameOvered(true);
  StartScene();
  EXPECT_TRUE(TapUntilClickable("Button_Talk", 60));
  EXPECT_EQ(Cr()->State(), 999);
}

// --- the menu guard, the hide-menu button, the pause save ----------------------------------

class MainSceneMenu : public MainSceneFixture {
 protected:
  // The base SetUp must come first: it points DataController at this test's store and registers
  // the scene. The flags follow before StartScene, and 2 s let the menu finish coming in before a
  // test begins.
  void SetUp() override {
    MainSceneFixture::SetUp();
    for (GameFlag f : kAllOpenings) Data().AddGameFlag(f);
    StartScene();
    Seconds(2);
  }
  // Walks the whole scene tree from its roots with an explicit stack and counts every object of
  // that name, inactive ones included. Find returns a single object and so could not reveal a
  // duplicate.
  int CountNamed(const char* name) {
    int n = 0;
    std::vector<eng::GameObject*> stack;
    for (auto& r : eng::SceneManager::ActiveScene().roots()) stack.push_back(r.get());
    while (!stack.empty()) {
      auto* o = stack.back();
      stack.pop_back();
      // An object marked for destruction can still hang in the tree, so it is left out of the
      // count.
      if (o->name == name && !o->IsDestroying()) ++n;
      for (auto& ch : o->children()) stack.push_back(ch.get());
    }
    return n;
  }
};

// The handlers are called directly, so it is their own guard that is tested and not a bubble or
// panel that happens to cover the buttons. No tap is sent, so the bubble stays up through the
// whole loop, and the state is read after Talk to serve as the reference for every entry.
TEST_F(MainSceneMenu, MenuButtonsDoNothingWhileHerBubbleIsUp) {
  Cr()->Talk(PageList{Page("ちょっと待って")});
  Frames(1);
  const int state = Cr()->State();
  struct Guarded {
    const char* name;
    std::function<void()> push;
  };
  // Both helpers wrap a handler call in a closure that runs later in the loop. The mode and the
  // member pointer are captured by value, because the helper's parameters are gone by then.
  auto mode = [this](MainSceneMode m) { return [this, m] { Cr()->ButtonPushed_Mode(m); }; };
  auto button = [this](void (MainSceneCR::*fn)()) { return [this, fn] { (Cr()->*fn)(); }; };
  for (const auto& g : {Guarded{"Talk", mode(MainSceneMode::Talk)}, Guarded{"Regenerate", mode(MainSceneMode::Regenerate)},
                        Guarded{"Collect", button(&MainSceneCR::ButtonPushed_Collect)},
                        Guarded{"Upgrade", mode(MainSceneMode::Upgrade)}, Guarded{"Present", mode(MainSceneMode::Present)},
                        Guarded{"Status", mode(MainSceneMode::Status)},
                        Guarded{"CharactorList", mode(MainSceneMode::CharactorList)},
                        Guarded{"EndingList", mode(MainSceneMode::EndingList)},
                        Guarded{"Reset", button(&MainSceneCR::ButtonPushed_Reset)},
                        Guarded{"Credit", button(&MainSceneCR::Button_Pushed_Credit)},
                        Guarded{"MainMenuHide", button(&MainSceneCR::ButtonPushed_MainMenuHide)}}) {
    g.push();
    Frames(2);
    EXPECT_EQ(Cr()->State(), state) << g.name;
    EXPECT_EQ(Cr()->_NowMode, MainSceneMode::MainMenu) << g.name;
    // Leaving for the collect scene would show in this trigger even if state and mode had not
    // moved. The two counts below do the same for Reset's question and the credits.
    EXPECT_FALSE(SceneAnimator()->GetTrigger("ToCollectScene")) << g.name;
    EXPECT_EQ(CountNamed("PanelQA"), 0) << g.name;
    EXPECT_EQ(CountNamed("PanelCredit"), 0) << g.name;
  }
  // This comes after the loop because it changes the state to 777, which the loop compares with
  // its reference.
  Cr()->ButtonPushed_OtherGame();
  EXPECT_EQ(Cr()->State(), 777) << "the other-games entry still works";
}

// Appear may be called again while the menu is already up and must not add a second button.
// Disappear removes the button and the next Appear makes one again, so the count runs 1, 1, 0, 1.
// A frame is run before each recount so that creation and destruction have settled.
TEST_F(MainSceneMenu, ThereIsExactlyOneHideMenuButton) {
  EXPECT_EQ(CountNamed("Button_HideMainMenu"), 1);
  Cr()->MainMenu_Appear();
  Cr()->MainMenu_Appear();
  Frames(1);
  EXPECT_EQ(CountNamed("Button_HideMainMenu"), 1);
  Cr()->MainMenu_Disappear();
  Frames(1);
  EXPECT_EQ(CountNamed("Button_HideMainMenu"), 0);
  Cr()->MainMenu_Appear();
  Frames(1);
  EXPECT_EQ(CountNamed("Button_HideMainMenu"), 1);
}

TEST_F(MainSceneMenu, HidingTheMenuAndComingBackWithTheBackButton) {
  Click("Button_HideMainMenu");
  Seconds(2);
  EXPECT_EQ(Cr()->State(), 777);
  EXPECT_FALSE(Clickable("Button_Talk"));
  Click("Button_Back");
  Seconds(2);
  EXPECT_EQ(Cr()->State(), 999);
  EXPECT_TRUE(Clickable("Button_Talk"));
  EXPECT_FALSE(eng::UIQuery::FindButton("Button_Back").found) << "the back button goes with the menu's return";
}

TEST_F(MainSceneMenu, EveryModeGoesThereAndBack) {
  struct Mode {
    // Used three ways: in failure messages, as the animator state that must be playing, and with
    // "_Appear" added as the log text of a panel asked for by name, for example "Status_Appear".
    const char* name;
    MainSceneMode mode;
    int state;
  };
  for (auto m : {Mode{"Upgrade", MainSceneMode::Upgrade, 2}, Mode{"Present", MainSceneMode::Present, 3},
                 Mode{"Status", MainSceneMode::Status, 8}, Mode{"CharactorList", MainSceneMode::CharactorList, 7},
                 Mode{"EndingList", MainSceneMode::EndingList, 9}, Mode{"Regenerate", MainSceneMode::Regenerate, 1}}) {
    // A new capture for each mode, so a line logged by an earlier mode cannot satisfy this one's
    // check.
    eng::LogCapture log;
    Cr()->ButtonPushed_Mode(m.mode);
    Seconds(1.5f);
    EXPECT_EQ(Cr()->_NowMode, m.mode) << m.name;
    EXPECT_EQ(Cr()->State(), m.state) << m.name;
    EXPECT_TRUE(SceneAnimator()->IsInState(m.name)) << m.name << " plays " << SceneAnimator()->currentStateName();
    EXPECT_TRUE(Cr()->_ModeTitle) << m.name;
    EXPECT_FALSE(Cr()->_MainMenu->IsShowing()) << m.name;
    // The shop and the present panel are built; the other panels are still asked for by name.
    eng::Ref<eng::GameObject>* panel = m.mode == MainSceneMode::Upgrade   ? &Cr()->_UpgradePanel
                                       : m.mode == MainSceneMode::Present ? &Cr()->_PresentPanel
                                                                          : nullptr;
    // The pointer leads to the controller's own Ref, not to the panel object. Reading it again
    // after Back therefore shows whether the panel has gone. It is null for the modes that have no
    // such Ref.
    if (panel) {
      EXPECT_TRUE(*panel) << m.name << " opens its panel";
    }
    ASSERT_TRUE(TapUntilClick("Button_Back", 10)) << m.name;
    Seconds(1.5f);
    EXPECT_EQ(Cr()->_NowMode, MainSceneMode::MainMenu) << m.name;
    EXPECT_FALSE(Cr()->_ModeTitle) << m.name;
    EXPECT_TRUE(Cr()->_MainMenu->IsShowing()) << m.name;
    if (panel) {
      EXPECT_FALSE(*panel) << m.name << " closes its panel";
    } else if (m.mode != MainSceneMode::Regenerate) {
      // Regenerate is left out here: it has neither a panel Ref in this test nor an "_Appear" line
      // to look for.
      EXPECT_TRUE(log.Contains(std::string(m.name) + "_Appear")) << "its panel is asked for";
    }
  }
}

TEST_F(MainSceneMenu, PausingSavesBothRecordsExceptInTheRegenerationMode) {
  const auto prefs = dir_ / "prefs.json";
  // The mode is set directly, without playing the change, because the pause handling is what is
  // tested. The same pause is repeated below with the mode set to Talk, where it must save.
  Cr()->_NowMode = MainSceneMode::Regenerate;
  eng::LogCapture log;
  engine_->SetApplicationPaused(true);
  EXPECT_TRUE(log.Contains("applicationWillResignActive or onPause"));
  EXPECT_FALSE(std::filesystem::exists(prefs)) << "nothing is saved in the regeneration mode";
  engine_->SetApplicationPaused(false);
  EXPECT_TRUE(log.Contains("applicationDidBecomeActive or onResume"));

  Cr()->_NowMode = MainSceneMode::Talk;
  engine_->SetApplicationPaused(true);
  ASSERT_TRUE(DataController::instance().FlushSaves()) << "the app waits for the disk once the pause is handled";
  ASSERT_TRUE(std::filesystem::exists(prefs));
  // A second store opened on the same directory reads what reached the disk. Asking store_ itself
  // would only show what it holds in memory.
  platform::PreferenceStore reread;
  ASSERT_TRUE(reread.Open(dir_.string()));
  EXPECT_TRUE(reread.HasKey("GameInfo"));
  EXPECT_TRUE(reread.HasKey("FixedInfo"));
}

TEST_F(MainSceneMenu, TheCollectEntrySavesAndStaysWhileTheCollectSceneIsMissing) {
  eng::LogCapture log;
  // The fixture registers scenes only through MainSceneBuilder, so the load of CollectScene fails.
  // The records must be on disk all the same, and the menu must still be usable after the failed
  // load.
  Cr()->ButtonPushed_Collect();
  Seconds(1.5f);
  ASSERT_TRUE(DataController::instance().FlushSaves());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json")) << "both records are saved before leaving";
  EXPECT_TRUE(log.Contains("CollectScene")) << "the engine reports the scene it cannot load";
  EXPECT_TRUE(Cr()->_MainMenu->IsShowing()) << "and the player stays in the menu";
  EXPECT_TRUE(Clickable("Button_Talk"));
}

// The pointer is pressed and released by hand because Tap lets go after one frame. Speed is
// compared with the controller's HighSpeed: it must rise while held, stay there after the sequence
// has played, and return to 1 on release.
TEST_F(MainSceneTest, HoldingTheScreenPlaysASequenceTenTimesFaster) {
  Data().AddGameFlag(GameFlag::OpeningEvent1_End);
  Data().AddGameFlag(GameFlag::Tutrial_CollectScene_End);
  Data().AddGameFlag(GameFlag::OpeningEvent2_End);
  StartScene();
  Seconds(1);
  Cr()->ButtonPushed_Mode(MainSceneMode::Upgrade);
  Frames(2);
  eng::Input::InjectPointerDown(eng::Input::FractionToScreen(0.5f, 0.3f));
  Frames(2);
  EXPECT_FLOAT_EQ(SceneAnimator()->speed, Cr()->HighSpeed) << "held while the sequence plays";
  Seconds(1);
  EXPECT_FLOAT_EQ(SceneAnimator()->speed, Cr()->HighSpeed) << "left unchanged once it has played once";
  eng::Input::InjectPointerUp();
  Frames(2);
  EXPECT_FLOAT_EQ(SceneAnimator()->speed, 1);
  // The pointer is up and the speed back at 1 before this switch is set, so the next press shows
  // the effect of the switch alone.
  Cr()->_DisableForwardAnimation = true;
  eng::Input::InjectPointerDown(eng::Input::FractionToScreen(0.5f, 0.3f));
  Frames(2);
  EXPECT_FLOAT_EQ(SceneAnimator()->speed, 1) << "no fast-forward while it is disabled";
  eng::Input::InjectPointerUp();
  Frames(1);
}

}  // namespace

namespace {

// --- taps on a phone: one mode change at a time, a button's tap is the button's,
// answers only to a question that can be read ------------------------------------------

// In the main menu, every opening seen (as MainSceneMenu).
class MainSceneTaps : public MainSceneMenu {
 protected:
  // Returns null for a panel already marked for destruction, since Find may still return it. Tests
  // can then treat a closing panel as closed.
  PanelQACR* Panel() {
    auto* o = Find("PanelQA");
    return o && !o->IsDestroying() ? o->GetComponent<PanelQACR>() : nullptr;
  }
  /// Scrolls the menu from its top down until the named entries can all be clicked.
  bool ScrollToShow(const char* a, const char* b = nullptr) {
    // Goes from 1, the top, to 0, the bottom, in steps of 0.05, which makes 21 positions. Repeated
    // float subtraction may end slightly below 0, so the loop allows -0.01 and the value is
    // clamped to 0; otherwise the bottom position could be skipped. Two frames let the buttons
    // follow each scroll.
    for (float to = 1; to >= -0.01f; to -= 0.05f) {
      Cr()->_MainMenu->ScrollRect_Me->SetVerticalNormalizedPosition(std::max(to, 0.0f));
      Frames(2);
      if (Clickable(a) && (!b || Clickable(b))) return true;
    }
    return false;
  }
  // Looked up afresh on every call and null when no bubble is up, so a caller never keeps a
  // pointer to a bubble that has been closed.
  FukidashiCR* Bubble() { return Cr()->_Fukidashi ? Cr()->_Fukidashi->GetComponent<FukidashiCR>() : nullptr; }
};

TEST_F(MainSceneTaps, ASecondMenuTapDuringAModeChangeIsIgnored) {
  // The menu shows three entries at a time; each pair is scrolled into view together.
  struct Case {
    const char* first;
    // Stays MainMenu for Button_OtherGame, which changes only the state, to 777.
    MainSceneMode mode;
    int state;
    const char* second;
  };
  for (auto c : {Case{"Button_Upgrade", MainSceneMode::Upgrade, 2, "Button_Status"},
                 Case{"Button_Status", MainSceneMode::Status, 8, "Button_Upgrade"},
                 Case{"Button_Talk", MainSceneMode::Talk, 12, "Button_Regenerate"},
                 Case{"Button_OtherGame", MainSceneMode::MainMenu, 777, "Button_Credit"}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    ASSERT_TRUE(ScrollToShow(c.first, c.second));
    // The second button's place is read before the first click, because the menu starts to move
    // once the mode changes.
    const auto second = eng::UIQuery::FindButton(c.second);
    Click(c.first);
    Seconds(0.1f);
    // A plain tap at the remembered point, 6 frames after the first click. Click would fail the
    // test here, since it demands a clickable button, while this tap is meant to find nothing to
    // press.
    Tap(second.center.x, second.center.y);
    Seconds(1.5f);
    EXPECT_EQ(Cr()->_NowMode, c.mode) << "the first tap's mode, alone";
    EXPECT_EQ(Cr()->State(), c.state);
    EXPECT_EQ(Find("PanelCredit"), nullptr) << "no credits over it";
    ASSERT_TRUE(TapUntilClick("Button_Back", 30));
    // While the menu slides back in, its entries take no tap.
    Seconds(0.25f);
    // Looks at interactable rather than Clickable, because the menu may still be scrolled to this
    // case's pair with Button_Talk out of view.
    EXPECT_FALSE(eng::UIQuery::FindButton("Button_Talk").interactable) << "an entry still sliding in";
    Seconds(1.5f);
    EXPECT_EQ(Cr()->_NowMode, MainSceneMode::MainMenu);
    EXPECT_FALSE(Cr()->_ModeTitle) << "the mode was closed";
    EXPECT_TRUE(eng::UIQuery::FindButton("Button_Talk").interactable) << "the menu is back whole";
  }
}

TEST_F(MainSceneTaps, TheBackButtonOverHerFullyShownPageIsOnlyTheBackButton) {
  Click("Button_Talk");
  ASSERT_TRUE(TapUntilClick("Button_Answer_1", 10)) << "chat";
  // Until her page stands whole (her first pages may be short, so taps may be needed).
  int frames = 0;
  while (!(Bubble() && !Bubble()->CurrentText().empty() && Bubble()->IsCompleteDisplayText())) {
    // At 60 frames a second this gives her about 10 s, so a page that never completes fails the
    // test instead of hanging it.
    ASSERT_LT(++frames, 600) << "her chat never shows a whole page";
    Frames(1);
  }
  Seconds(0.2f);
  ASSERT_TRUE(Clickable("Button_Back"));
  // The capture begins once the page stands whole, so a page line counted below can only come from
  // the press on Back or after it.
  eng::LogCapture log;
  Click("Button_Back");
  Seconds(1.5f);
  EXPECT_EQ(log.Count("Fukidashi page: "), 0) << "the press did not turn her page";
  EXPECT_EQ(Panel(), nullptr) << "no talk menu opened over the back button";
  EXPECT_EQ(Cr()->_NowMode, MainSceneMode::MainMenu) << "back in the menu";
  EXPECT_TRUE(Clickable("Button_Talk"));
}

// The answers may open only when the question has been written out. The test taps the first
// answer's place from the moment the button exists, and the answer number must stay 0 until the
// button becomes clickable.
TEST_F(MainSceneTaps, AnswersTakeTapsOnlyOnceTheQuestionPanelIsInAndTheQuestionWhole) {
  ASSERT_TRUE(ScrollToShow("Button_Reset"));
  Click("Button_Reset");  // a question of two answers
  int frames = 0;
  while (!eng::UIQuery::FindButton("Button_Answer_1").found) {
    ASSERT_LT(++frames, 120) << "no question panel";
    Frames(1);
  }
  const auto answer = eng::UIQuery::FindButton("Button_Answer_1");
  ASSERT_NE(Panel(), nullptr);
  // This raw pointer is kept through the loop below and is good only while the panel lives. The
  // check after each tap that the panel is still there stops the test before the pointer could be
  // used too late.
  FukidashiCR* question = Panel()->_FukidashiQuestion.get();
  ASSERT_NE(question, nullptr);
  // Tapped as soon as it shows, again and again while the panel comes in and
  // the question is written: nothing is answered.
  frames = 0;
  while (!Clickable("Button_Answer_1")) {
    ASSERT_LT(++frames, 600) << "the answers never open";
    // While the answers are closed the question must still be unfinished; once it is whole they
    // have to open. The counter counts rounds here, each tap taking two frames, and the first two
    // rounds are exempt.
    EXPECT_TRUE(question->CurrentText().empty() || !question->IsCompleteDisplayText() || frames < 3);
    Tap(answer.center.x, answer.center.y);
    ASSERT_NE(Panel(), nullptr) << "the panel stays";
    EXPECT_EQ(Panel()->AnswerNo(), 0) << "no answer taken, after " << frames << " taps";
  }
  EXPECT_FALSE(question->CurrentText().empty()) << "the question is written";
  EXPECT_TRUE(question->IsCompleteDisplayText()) << "whole";
  Click("Button_Answer_1");
  EXPECT_NE(Panel()->AnswerNo(), 0) << "now the answer is taken";
}

}  // namespace

