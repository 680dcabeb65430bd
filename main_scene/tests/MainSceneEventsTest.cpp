// The main scene's event script: faces before the text, Love and Parts
// changes on their timers with their gauges and numbers, the opening's
// alarm, and a walk over every talk the scene can ask for.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/Constants.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/QuestionList.h"
#include "dialogue/TalkDataList.h"
#include "engine/ui/Text.h"
#include "main_scene/BubbleCreator.h"
#include "main_scene/MonitorCR.h"
#include "main_scene/tests/MainSceneFixture.h"
#include "services/GuageCR.h"
#include "services/TextValueCR.h"

using namespace mainscene_test;
using E = FukidashiEventType;

namespace {

// Plays page events on a running main scene and checks what they change, and when, by moving time
// forward in small steps. Some tests put up her talk and tap through it: a page's first event
// fires when the page is shown, its second when it is left. Others send an event straight to the
// controller. The tests without this fixture need no running scene: one follows each question's
// answers to the talks they lead to, the other compares the event table with the event names and
// the question list.
class MainSceneEvents : public MainSceneFixture {
 protected:
  void SetUp() override {
    MainSceneFixture::SetUp();
    for (GameFlag f : {GameFlag::OpeningEvent1_End, GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent2_End})
      Data().AddGameFlag(f);
    // The flags have to be in the data by now. Without OpeningEvent1_End the scene waits for the
    // opening, as the reset test below shows.
    StartScene();
    Seconds(1.5f);
  }
  // Her talk of the given pages, put up and waited on until its first page is drawn.
  void Say(PageList pages) {
    Cr()->Talk(std::move(pages));
    Seconds(0.5f);
  }
  MonitorCR* Monitor() { return Cr()->_Monitor->GetComponent<MonitorCR>(); }
  // Gives an empty string when the gauge, its number or the number's text is absent, so a
  // comparison fails with a readable message instead of a crash.
  std::string FloatingNumber(eng::GameObject* gauge) {
    if (!gauge) return "";
    auto* tv = gauge->GetComponentInChildren<TextValueCR>(true);
    return tv && tv->_Text ? tv->_Text->text() : "";
  }
};

// The second page gives the tap somewhere to go: it leaves the first page, which fires LoveAdd500,
// while the talk itself goes on.
TEST_F(MainSceneEvents, AFaceComesBeforeTheTextAndLoveRisesOnlyAfterThePageIsLeft) {
  Data().SetLove(1000);
  Say(PageList{Page("うれしい！", E::Face_Teleru, E::LoveAdd500), Page("ふふ。")});
  EXPECT_EQ(Monitor()->FPattern(), MonitorCR::FacePattern::Teleru);
  EXPECT_TRUE(Cr()->_Monitor->activeSelf());
  Tap();
  EXPECT_TRUE(Cr()->_GuageLove) << "the Love gauge comes at once";
  EXPECT_EQ(Data().Love(), 1000);
  Seconds(0.7f);
  EXPECT_EQ(Data().Love(), 1000) << "not before 0.8 s";
  Seconds(0.15f);
  EXPECT_EQ(Data().Love(), 1500);
  EXPECT_EQ(FloatingNumber(Cr()->_GuageLove.get()), "+500");
  auto* gauge = Cr()->_GuageLove->GetComponent<GuageCR>();
  EXPECT_FLOAT_EQ(gauge->NowValue(), 1500);
  EXPECT_FLOAT_EQ(gauge->MAX_VALUE, Constants::UpperLimit_Love);
  // Counted from the tap, the checks fall at 0.7 s (still 1000), 0.85 s (1500), 2.65 s (gauge
  // still up) and 2.85 s (gauge gone).
  Seconds(1.8f);
  EXPECT_TRUE(Cr()->_GuageLove);
  Seconds(0.2f);
  EXPECT_FALSE(Cr()->_GuageLove) << "gone 2.8 s after the page was left";
}

// Taking 9999 from 300 would pass the lower limit, so Love stops there. The floating number still
// shows the amount asked for, not the smaller change really made.
TEST_F(MainSceneEvents, ABigLossStopsAtTheLowerLimitAndShowsTheWholeAmount) {
  Data().SetLove(300);
  Say(PageList{Page("……", E::Nothing, E::LoveSub9999), Page("。")});
  Tap();
  Seconds(0.9f);
  EXPECT_EQ(Data().Love(), Constants::LowerLimit_Love);
  EXPECT_EQ(FloatingNumber(Cr()->_GuageLove.get()), "-9999");
}

TEST_F(MainSceneEvents, TwoChangesCloseTogetherAreBothGiven) {
  Data().SetLove(0);
  Say(PageList{Page("a", E::Nothing, E::LoveAdd100), Page("b", E::Nothing, E::LoveAdd250), Page("c")});
  Tap();
  Seconds(0.3f);
  Tap();
  Seconds(4);
  EXPECT_EQ(Data().Love(), 350);
  EXPECT_FALSE(Cr()->_GuageLove);
}

TEST_F(MainSceneEvents, PartsComeWithTheirGaugeAfterTheSameDelay) {
  Data().SetParts(100);
  Say(PageList{Page("どうぞ", E::Nothing, E::PartsAdd1000), Page("。")});
  Tap();
  EXPECT_TRUE(Cr()->_GuageParts);
  Seconds(0.7f);
  EXPECT_EQ(Data().Parts(), 100);
  Seconds(0.15f);
  EXPECT_EQ(Data().Parts(), 1100);
  EXPECT_EQ(FloatingNumber(Cr()->_GuageParts.get()), "+1000");
  // Now 0.85 + 2.1 = 2.95 s after the tap, past the 2.8 s that a gauge stays up.
  Seconds(2.1f);
  EXPECT_FALSE(Cr()->_GuageParts);
}

TEST_F(MainSceneEvents, TheComputersBubbleNeitherBlocksTheMenuNorUnblocksIt) {
  Cr()->Talk_Computer(PageList{Page("警告。")}, MainSceneCR::ComputerPositionA);
  Seconds(0.5f);
  EXPECT_FALSE(Cr()->_Fukidashi) << "the square bubble is not remembered";
  Say(PageList{Page("ちょっと待ってね。")});
  // The pointer is kept to compare identity later: the remembered bubble must be this very one,
  // not just some bubble.
  auto* hers = Cr()->_Fukidashi.get();
  ASSERT_NE(hers, nullptr);
  Seconds(1);
  // A tap leaves both last pages: the square bubble closes, and so does hers.
  Cr()->Talk_Computer(PageList{Page("了解。")}, MainSceneCR::ComputerPositionB);
  Seconds(0.5f);
  // The scene holds no reference to the square bubble, so it is looked up by name under each root.
  // Hiding it directly, without a tap, leaves her own bubble alone and shows that the square one's
  // closing does not make the scene forget hers.
  for (auto& root : eng::SceneManager::ActiveScene().roots())
    if (auto* sq = root->FindDescendant("Fukidashi_Square"))
      if (auto* f = sq->GetComponent<FukidashiCR>()) f->Hide();
  EXPECT_EQ(Cr()->_Fukidashi.get(), hers) << "her bubble is still remembered while it is up";
  Tap();
  Frames(2);
  EXPECT_FALSE(Cr()->_Fukidashi) << "forgotten when her own bubble closes";
}

// The question is the page's first event, so its panel opens as soon as the page is shown, with no
// tap.
TEST_F(MainSceneEvents, AQuestionAsAPageEventOpensItsPanelOverThePage) {
  Say(PageList{Page("ねえ", E::QA_Dokogasuki, E::Nothing)});
  Frames(2);
  EXPECT_NE(Find("PanelQA"), nullptr);
  EXPECT_TRUE(Cr()->_Fukidashi) << "the page stays under the question";
}

// The two checks enclose the moment: no bubble at 2.95 s, a bubble at 3.05 s. Her face changes
// from Bikkuri to Smile along with it.
TEST_F(MainSceneEvents, TheOpeningAlarmTalksExactlyThreeSecondsLater) {
  Cr()->FukidashiPageStartAndEnded(E::OpeningEvent_Alert);
  EXPECT_EQ(Monitor()->FPattern(), MonitorCR::FacePattern::Bikkuri);
  EXPECT_FALSE(Cr()->_Fukidashi);
  Seconds(2.95f);
  EXPECT_FALSE(Cr()->_Fukidashi);
  Seconds(0.1f);
  EXPECT_TRUE(Cr()->_Fukidashi);
  EXPECT_EQ(Monitor()->FPattern(), MonitorCR::FacePattern::Smile);
}

TEST_F(MainSceneEvents, FlagsTanksAndTheBrain) {
  Cr()->FukidashiPageStartAndEnded(E::GameFlag_ConfessSin);
  EXPECT_TRUE(Data().IsFlagIsOn(GameFlag::ConfessSin));
  Cr()->FukidashiPageStartAndEnded(E::Bubble_PowerUp);
  EXPECT_EQ(Cr()->_bubbleCreator->BubbleCreateRate, 100);
  Cr()->FukidashiPageStartAndEnded(E::Bubble_Normal);
  EXPECT_EQ(Cr()->_bubbleCreator->BubbleCreateRate, 80);
  Cr()->FukidashiPageStartAndEnded(E::Brain_Out);
  EXPECT_EQ(SceneAnimator()->GetInteger("State_Brain"), 1);
  Cr()->FukidashiPageStartAndEnded(E::Brain_In);
  EXPECT_EQ(SceneAnimator()->GetInteger("State_Brain"), 0);
  // Capture starts here so that only the next two events are judged. Neither may log a line,
  // unlike an event marked as not yet built, which logs its name.
  eng::LogCapture log;
  Cr()->FukidashiPageStartAndEnded(static_cast<E>(35));  // not a member: nothing
  Cr()->FukidashiPageStartAndEnded(E::Tutrial_NextPage);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MainSceneEvents, ResetGameKeepsWhatOutlivesAPlaythrough) {
  Data().AddToUnlockedEnding(EndingType::ED03_ImBrain);
  // Only the difference is checked, so the test does not depend on the count the fixture starts
  // with.
  const int loops = Data().Loops();
  Cr()->FukidashiPageStartAndEnded(E::ResetGame);
  EXPECT_EQ(Data().Loops(), loops + 1);
  EXPECT_TRUE(Data().IsEndingUnlocked(EndingType::ED03_ImBrain));
  EXPECT_FALSE(Data().IsFlagIsOn(GameFlag::OpeningEvent1_End)) << "the new game starts with the first opening";
  Frames(3);
  Seconds(0.5f);
  // Checked before use, since the controller has to be there again once the reset game has
  // started.
  ASSERT_NE(Cr(), nullptr);
  EXPECT_TRUE(Cr()->_WaitForOpening);
}

// Every talk the main scene can put up must exist (an absent talk would
// leave her bubble remembered but never shown, and the menu blocked), and
// every question its pages open must have a result for every answer.
TEST(MainSceneTalks, EveryTalkTheSceneRequestsExists) {
  // This list is kept by hand: a talk that the scene newly asks for is covered only once it has a
  // row here.
  std::vector<std::pair<const char*, PageList>> talks{
      {"Opening_Talk1", TalkDataList::Get_Opening_Talk1()},
      {"Opening_Talk2", TalkDataList::Get_Opening_Talk2()},
      {"Opening_AlertTalk", TalkDataList::Get_Opening_AlertTalk()},
      {"Opening2_WelcomeBack", TalkDataList::Get_Opening2_WelcomeBack()},
      {"DoorBrokenTalk", TalkDataList::Get_DoorBrokenTalk()},
      {"BackFromCollectScene", TalkDataList::GetRandomTalk_BackFromCollectScene()},
      {"OpenADURL", TalkDataList::Get_OpenADURL()},
      {"RegenerateNotYet", TalkDataList::Get_RegenerateNotYet()},
      {"TalkMenuOpen", TalkDataList::Get_TalkMenuOpen()},
      {"ADCompleted_Love", TalkDataList::Get_ADCompleted_Love()},
      {"ADCompleted_Parts", TalkDataList::Get_ADCompleted_Parts()},
      {"ADFailed", TalkDataList::Get_ADFailed()},
      {"TaberuPredetorWarning", TalkDataList::Get_TaberuPredetorWarning()},
  };
  // Pairs of question and answer number already followed. They let the walk end even when answers
  // lead back to earlier questions, because a question may be queued again but its known answers
  // add nothing new.
  std::set<std::pair<int, int>> walked;
  std::vector<E> questions;
  // Checks that a talk has pages and queues the questions its pages open, before or after the
  // text, so that their answers are walked too.
  auto visit = [&](const char* what, const PageList& pages) {
    EXPECT_FALSE(pages.empty()) << what;
    for (const Page& p : pages)
      for (E e : {p.PreEType, p.AfterEType})
        if (QuestionList::IsQuestion(e)) questions.push_back(e);
  };
  for (auto& [name, pages] : talks) visit(name, pages);
  questions.push_back(E::QA_Reset_1);  // the reset entry opens it directly
  while (!questions.empty()) {
    const E q = questions.back();
    questions.pop_back();
    // The answers offered may depend on this argument, so each question is built with three values
    // of it. An answer seen under an earlier value is skipped by the set.
    for (int ad : {0, 2, 5}) {
      auto question = QuestionList::BuildQuestion(q, 0, ad);
      ASSERT_TRUE(question) << ToString(q);
      for (const auto& answer : question->answers) {
        if (!walked.insert({static_cast<int>(q), answer.No}).second) continue;
        if (q == E::Talk_PanelQA_Open && answer.No == 1) continue;  // the chats: the talk library's rule
        visit(ToString(q).c_str(), TalkDataList::Get_PanelQA_Result(q, answer.No));
      }
    }
  }
  // Guards against a walk that passes because it found hardly any questions to follow.
  EXPECT_GT(walked.size(), 10u);
}

}  // namespace

namespace {

// Every page event has exactly one answer in the scene's table: a handler, its
// question panel, or "not yet". A new event without a row fails here instead
// of passing through the scene unnoticed.
TEST(MainSceneEventTable, EveryEventHasOneAnswerAndQuestionsAreExactlyTheQuestionList) {
  const auto& table = MainSceneCR::EventTable();
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(table.size(), kFukidashiEventNames.size());
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& row = table[i];
    const auto& name = kFukidashiEventNames[i].name;
    EXPECT_EQ(row.event, kFukidashiEventNames[i].value) << "row " << i << " is not " << name << " (value order)";
    const bool question = QuestionList::IsQuestion(row.event);
    // Comparing two truth values catches both mistakes: a question without a Question row, and a
    // Question row whose event has no question. The handler check below works the same way.
    EXPECT_EQ(row.answer == MainSceneCR::EventAnswer::Question, question)
        << name << (question ? " has a question in the question list" : " has no question");
    EXPECT_EQ(row.answer == MainSceneCR::EventAnswer::Handler, row.handler != nullptr)
        << name << ": a handler row has its handler, and only it";
  }
}

// The log line must name the event, so that one without a handler can be recognised when it
// arrives, and the scene's state must stay as it was read before the call.
TEST_F(MainSceneEvents, AnEventNotYetBuiltSaysItArrivedAndChangesNothing) {
  eng::LogCapture log;
  const int state = Cr()->State();
  Cr()->FukidashiPageStartAndEnded(E::EndingList_EndingHint);
  Frames(2);
  EXPECT_TRUE(log.Contains("Event not handled yet: EndingList_EndingHint"));
  EXPECT_EQ(Cr()->State(), state);
}

}  // namespace
