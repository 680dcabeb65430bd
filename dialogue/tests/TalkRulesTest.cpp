// The rules that choose talk from the game state: the chat rule of the talk
// menu, the greeting after the collect scene, the captions of the murder
// questions and the talk menu's ad answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/QuestionList.h"
#include "dialogue/TalkCatalogue.h"
#include "dialogue/TalkContent.h"
#include "dialogue/TalkDataList.h"
#include "dialogue/tests/TalkNotation.h"
#include "engine/Random.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"

using namespace talk_testing;
using E = FukidashiEventType;

namespace {

// Game state on an empty in-memory store, the clock stopped at a known moment.
class TalkRules : public ::testing::Test {
 protected:
  // Fixes the clock and the random seed before the DataController is created over the empty store,
  // so that time windows and draws repeat exactly from run to run.
  void SetUp() override {
    platform::Clock::Instance().SetFake("2026-12-23T10:00:00+09:00");
    eng::Random::Seed(20261223);
    data_ = &DataController::ResetInstance(store_);
  }
  void TearDown() override {
    // The DataController is shared by the whole process and store_ dies with the fixture, so it is
    // moved to a store that outlives the test. Being static, parked is created once and serves
    // every test.
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
    platform::Clock::Instance().UseSystemClock();
  }

  /// The number of the chat told, or -1 for the refusal.
  int Chat() {
    // Asks for answer 1 of the talk menu, which applies the chat rule. Each call changes the
    // state: a told chat leaves the stock and raises the count, so calling Chat() twice is not the
    // same as calling it once.
    const PageList talk = TalkDataList::Get_PanelQA_Result(E::Talk_PanelQA_Open, 1);
    const std::vector<PageList> chats = TalkContent::Chats();
    for (size_t i = 0; i < chats.size(); ++i) {
      // A chat is recognised by the text of its first page together with its number of pages; its
      // index in Chats() is the number returned.
      if (chats[i].front().text == talk.front().text && chats[i].size() == talk.size()) {
        // The last page must carry an event, since that is what leads on from the chat.
        EXPECT_NE(talk.back().AfterEType, E::Nothing) << "chat " << i << " is not closed";
        return static_cast<int>(i);
      }
    }
    // Whatever matched no chat must be the refusal: two pages, the second of which opens the talk
    // menu again.
    ExpectShape(talk, "– · –/TPO", "refusal");
    EXPECT_EQ(talk, TalkContent::ChatRefusal());
    return -1;
  }

  platform::PreferenceStore store_;
  DataController* data_ = nullptr;
};

}  // namespace

TEST_F(TalkRules, ThreeChatsInThreeMinutesThenARefusal) {
  // The chats fall at 0, 60 and 120 s. The stock starts at 52, so three chats leave 49.
  EXPECT_GE(Chat(), 0);
  platform::Clock::Instance().Advance(60);
  EXPECT_GE(Chat(), 0);
  platform::Clock::Instance().Advance(60);
  EXPECT_GE(Chat(), 0);
  const std::vector<int32_t> stock = data_->ListTalkStock();
  EXPECT_EQ(stock.size(), 49u);
  platform::Clock::Instance().Advance(59);  // 2:59 after the first chat
  EXPECT_EQ(Chat(), -1);
  EXPECT_EQ(data_->ListTalkStock(), stock) << "a refusal must not use up a chat";
  // The refusal at 179 s leaves the count at three, just as it leaves the stock alone.
  EXPECT_EQ(data_->LastTalkCount(), 3);

  // Three minutes after the first chat the count starts again, and the next
  // chat opens a new window.
  platform::Clock::Instance().Advance(1);
  const platform::DateTime windowStart = platform::Clock::Instance().Now();
  EXPECT_GE(Chat(), 0);
  EXPECT_EQ(data_->LastTalkCount(), 1);
  EXPECT_EQ(data_->LastTalkTime().utcTicks, windowStart.utcTicks);
  // 170 s into the new window the second and third chats are still allowed; the fourth is refused
  // because the count is full.
  platform::Clock::Instance().Advance(170);
  EXPECT_GE(Chat(), 0);
  EXPECT_GE(Chat(), 0);
  EXPECT_EQ(Chat(), -1);
}

TEST_F(TalkRules, FiftyTwoDifferentChatsThenANewPass) {
  std::set<int> told;
  for (int i = 0; i < 52; ++i) {
    // 181 s is longer than the window, so every chat opens a new one and the limit of three never
    // gets in the way.
    platform::Clock::Instance().Advance(181);
    const int chat = Chat();
    ASSERT_GE(chat, 0);
    // insert reports false in second when the number is already in the set, which is how a repeat
    // within the pass shows up.
    EXPECT_TRUE(told.insert(chat).second) << "chat " << chat << " told twice in one pass";
  }
  EXPECT_TRUE(data_->ListTalkStock().empty());
  platform::Clock::Instance().Advance(181);
  EXPECT_GE(Chat(), 0);
  // The empty stock was filled again with 52 numbers and one was drawn at once.
  EXPECT_EQ(data_->ListTalkStock().size(), 51u);
}

// A stock number no chat has (a damaged record) tells the first chat.
TEST_F(TalkRules, StockNumberOutOfRangeTellsTheFirstChat) {
  // The only number in stock is 75, beyond the last chat. It is used up like a good one, so the
  // stock ends empty and the next chat would start a new pass.
  data_->SetListTalkStock({75});
  EXPECT_EQ(Chat(), 0);
  EXPECT_TRUE(data_->ListTalkStock().empty());
}

// A device clock set back to before the window began does not keep her
// refusing until it catches up again.
TEST_F(TalkRules, ClockSetBackStartsANewWindow) {
  // Three chats at the same instant fill the window.
  for (int i = 0; i < 3; ++i) EXPECT_GE(Chat(), 0);
  // The time since the window began is now minus one day. A bare test for less than 180 s would
  // hold and refuse the chat, so a negative span has to count as a finished window.
  platform::Clock::Instance().SetFake("2026-12-22T10:00:00+09:00");
  EXPECT_GE(Chat(), 0);
  EXPECT_EQ(data_->LastTalkCount(), 1);
}

TEST_F(TalkRules, GreetingAfterTheCollectScene) {
  // The lambda is called on the spot and lists the page count of each of the nine greetings, in
  // their order.
  const std::vector<size_t> sizes = [] {
    std::vector<size_t> s;
    for (const PageList& g : TalkContent::Greetings()) s.push_back(g.size());
    return s;
  }();
  EXPECT_EQ(sizes, (std::vector<size_t>{1, 1, 1, 3, 1, 2, 3, 2, 1}));

  struct Case {
    float door, parts, meat;
    std::vector<Page> warnings;
  };
  const Page door = TalkContent::GreetingWarning_Door();
  const Page parts = TalkContent::GreetingWarning_Parts();
  const Page meat = TalkContent::GreetingWarning_Meat();
  // The door warning comes at a life of 1000 or less, so 1001 gives none. Parts and meat warn from
  // their upper limits onward, the limit included; 9999 lies below both. Several warnings keep the
  // order door, parts, meat.
  const Case cases[] = {
      {1001, 9999, 9999, {}},
      {1000, 0, 0, {door}},
      {2000, Constants::UpperLimit_Parts, 0, {parts}},
      {1000, Constants::UpperLimit_Parts, Constants::UpperLimit_Meat, {door, parts, meat}},
      {0, 0, Constants::UpperLimit_Meat + 5, {door, meat}},
  };
  for (const Case& c : cases) {
    data_->SetDoorLife(c.door);
    data_->SetParts(c.parts);
    data_->SetMeat(c.meat);
    // The greeting is drawn at random while the warnings depend on the state alone, so repeated
    // draws check the same warnings behind different greetings.
    for (int draw = 0; draw < 12; ++draw) {
      const PageList talk = TalkDataList::GetRandomTalk_BackFromCollectScene();
      const std::string what = "door " + std::to_string(c.door) + ", parts " +
                               std::to_string(c.parts) + ", meat " + std::to_string(c.meat);
      // At least one page must remain for the greeting. Otherwise the subtraction below would give
      // 0, or wrap round as unsigned, and talk[greeting - 1] would read outside the list.
      ASSERT_GT(talk.size(), c.warnings.size()) << what;
      const size_t greeting = talk.size() - c.warnings.size();
      // The greeting's own last page brings up the main menu; the warnings follow.
      const Page& last = talk[greeting - 1];
      EXPECT_EQ(last.PreEType, E::Nothing) << what;
      EXPECT_EQ(last.AfterEType, E::MainMenu) << what;
      // Pages before the greeting's last carry no events, so nothing happens until the main menu
      // is called up.
      for (size_t i = 0; i + 1 < greeting; ++i) {
        EXPECT_EQ(ShapeOf({talk[i]}), ParseShape("–")) << what;
      }
      // Everything behind the greeting must equal the expected warnings page for page, so an extra
      // or misplaced warning fails too.
      EXPECT_EQ(std::vector<Page>(talk.begin() + static_cast<long>(greeting), talk.end()), c.warnings)
          << what;
    }
  }
}

namespace {

// Keeps the order of the answers, so comparing the result checks the button order as well as the
// numbers.
std::vector<int> Numbers(const Question& q) {
  std::vector<int> numbers;
  for (const QuestionAnswer& a : q.answers) numbers.push_back(a.No);
  return numbers;
}

// Finds an answer by its number, not its position: 999 may be the third or the fourth. Gives
// "(none)" when no answer has the number.
std::string Caption(const Question& q, int no) {
  for (const QuestionAnswer& a : q.answers) {
    if (a.No == no) return a.caption;
  }
  return "(none)";
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The length is tested first: with a shorter text the unsigned subtraction would wrap, and
  // compare would throw for a position past the end. The comparison is by bytes, which suits a
  // whole UTF-8 tag.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Which events open a panel and with which answers, in button order.
TEST(Questions, AnswersOfEveryQuestion) {
  const std::pair<E, std::vector<int>> table[] = {
      {E::OpeningEvent_FirstQA, {1, 2}},
      {E::OpeningEvent_Quastion_01, {1, 2, 3, 4}},
      {E::OpeningEvent2_Start, {1, 2, 3}},
      {E::OpeningEvent_PanelQA1, {1}},
      {E::GenerateRegion_QA_Leg, {1, 2, 3}},
      {E::GenerateRegion_QA_MURDER_01, {1, 2}},
      {E::GenerateRegion_QA_MURDER_02, {1, 2}},
      {E::GenerateRegion_QA_MURDER_02_01, {1, 2}},
      {E::GenerateRegion_QA_MURDER_02_02, {1, 2}},
      {E::GenerateRegion_QA_MURDER_02_03, {1, 2, 3, 4}},
      {E::Present_QA_Flower, {1, 2}},
      {E::Present_QA_Ring, {1, 2}},
      {E::Present_QA_Aroma, {1, 2}},
      {E::Present_QA_MugCup, {1, 2, 3}},
      {E::Present_QA_RecordPlayer, {1, 2, 3, 4}},
      {E::Present_QA_NoutoreBook, {1, 2, 3}},
      {E::Present_QA_Picture, {1, 2, 3}},
      {E::Present_QA_BrandBag, {1, 2}},
      {E::Present_QA_Dress, {1, 2}},
      {E::Present_QA_Wine, {1, 2}},
      {E::Present_QA_Clock, {1, 2, 3}},
      {E::Present_QA_Perfume, {1, 2}},
      {E::Present_QA_Shoes, {1, 2}},
      {E::Present_QA_Pendant, {1, 2}},
      {E::EndingList_QA_LockedHint, {1, 2}},
      {E::EndingList_QA_HintOrStartEnding, {1, 2}},
      {E::QA_ED02, {1}},
      {E::QA_ED03, {1, 2, 3}},
      {E::QA_Disposal, {1, 2, 3}},
      {E::QA_Disposal2, {1, 2, 3}},
      {E::GameOver, {1, 2}},
      {E::Talk_PanelQA_Open, {1, 3, 999}},
      {E::QA_Dokogasuki, {1, 2, 3}},
      {E::QA_HowAboutToday, {1, 2}},
      {E::QA_Reset_1, {1, 2}},
      {E::QA_Reset_2, {1, 2}},
      {E::QA_TaberuPredetor_OFF, {1, 2}},
      {E::QA_OpenADURL, {1, 2}},
  };
  std::set<E> questions;
  for (const auto& [question, numbers] : table) {
    questions.insert(question);
    // The second argument is the number killed. With 0 as the third, the talk menu comes without
    // an ad answer, hence its row of 1, 3 and 999.
    const auto q = QuestionList::BuildQuestion(question, 0, 0);
    ASSERT_TRUE(q.has_value()) << ToString(question);
    EXPECT_TRUE(QuestionList::IsQuestion(question)) << ToString(question);
    EXPECT_FALSE(q->text.empty()) << ToString(question);
    EXPECT_EQ(Numbers(*q), numbers) << ToString(question);
  }
  // Goes through every named event without a row above; with 38 rows and 102 names that is 64
  // events. A new question event therefore fails here until it gets its row.
  for (const auto& e : kFukidashiEventNames) {
    if (questions.count(e.value)) continue;
    EXPECT_FALSE(QuestionList::IsQuestion(e.value)) << e.name;
    EXPECT_FALSE(QuestionList::BuildQuestion(e.value, 0, 2).has_value()) << e.name;
  }
  EXPECT_EQ(QuestionList::BuildQuestion(E::GameOver, 0, 0)->text, "GameOver.");
  // The three identical buttons.
  for (E question : {E::GenerateRegion_QA_MURDER_02_03, E::QA_Disposal, E::QA_Disposal2}) {
    const Question q = *QuestionList::BuildQuestion(question, 0, 0);
    EXPECT_EQ(Caption(q, 1), Caption(q, 2)) << ToString(question);
    EXPECT_EQ(Caption(q, 1), Caption(q, 3)) << ToString(question);
  }
}

// Every answer the panels offer leads to a talk of its own, never to the
// fallback of an unknown question.
TEST(Questions, EveryAnswerHasItsResult) {
  for (const CatalogueQuestion& cq : TalkCatalogue::Questions()) {
    for (const QuestionAnswer& a : cq.question.answers) {
      // This answer is decided by the clock, the count and the stock, which the chat tests of
      // TalkRules cover.
      if (cq.EType == E::Talk_PanelQA_Open && a.No == 1) continue;  // the chat rule
      if (cq.EType == E::GameOver) continue;                        // handled by the main scene
      // Results may depend on two state flags; each answer is looked up with both off and with
      // both on.
      for (bool state : {false, true}) {
        const PageList result = TalkContent::PanelQAResult(cq.EType, a.No, {state, state});
        // An assertion, because front() on an empty list is undefined.
        ASSERT_FALSE(result.empty());
        EXPECT_NE(result.front().text, "・・・") << "answer " << a.No << " to " << ToString(cq.EType);
      }
    }
  }
}

TEST(Questions, LieAndConfessionTags) {
  struct Case {
    E question;
    int no;
    int murders;
    const char* tag;  // nullptr: no tag
  };
  // The lie tag on answer 2 of MURDER_01 and on answer 1 of MURDER_02 depends on the count: 10
  // killed gives none, 11 does. The confession tag is expected at 0 as well as at 50.
  const Case cases[] = {
      {E::GenerateRegion_QA_MURDER_01, 1, 0, "【犯罪告白】"},
      {E::GenerateRegion_QA_MURDER_01, 1, 50, "【犯罪告白】"},
      {E::GenerateRegion_QA_MURDER_01, 2, 10, nullptr},
      {E::GenerateRegion_QA_MURDER_01, 2, 11, "【嘘】"},
      {E::GenerateRegion_QA_MURDER_02, 1, 10, nullptr},
      {E::GenerateRegion_QA_MURDER_02, 1, 11, "【嘘】"},
      {E::GenerateRegion_QA_MURDER_02, 2, 11, nullptr},
      {E::GenerateRegion_QA_MURDER_02_01, 1, 0, "【嘘】"},
      {E::GenerateRegion_QA_MURDER_02_01, 2, 99, nullptr},
      {E::GenerateRegion_QA_MURDER_02_02, 1, 0, "【嘘】"},
      {E::GenerateRegion_QA_MURDER_02_02, 2, 99, nullptr},
      {E::GenerateRegion_QA_MURDER_02_03, 4, 0, "【嘘】"},
      {E::GenerateRegion_QA_MURDER_02_03, 1, 99, nullptr},
  };
  for (const Case& c : cases) {
    const std::string caption = Caption(*QuestionList::BuildQuestion(c.question, c.murders, 0), c.no);
    const std::string what = ToString(c.question) + " answer " + std::to_string(c.no) + " at " +
                             std::to_string(c.murders) + " killed: " + caption;
    if (c.tag) {
      EXPECT_TRUE(EndsWith(caption, c.tag)) << what;
    } else {
      // Looks for the opening bracket anywhere in the caption, so a wrong tag fails as well as a
      // misplaced one.
      EXPECT_EQ(caption.find("【"), std::string::npos) << what;
    }
  }
}

TEST_F(TalkRules, TalkMenuAdAnswer) {
  // Never started an ad: the record reads as ten hours ago.
  EXPECT_EQ(Numbers(*QuestionList::GetQuestion(E::Talk_PanelQA_Open, false)),
            (std::vector<int>{1, 3, 999}));
  std::set<int> offered;
  // The ad answer in second place is drawn anew for each question; forty draws from the seeded
  // generator must bring up both numbers.
  for (int i = 0; i < 40; ++i) {
    const std::vector<int> numbers = Numbers(*QuestionList::GetQuestion(E::Talk_PanelQA_Open, true));
    // Must hold before the fixed positions below are read.
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[2], 3);
    EXPECT_EQ(numbers[3], 999);
    offered.insert(numbers[1]);
  }
  EXPECT_EQ(offered, (std::set<int>{2, 5})) << "both ads are offered";

  data_->SetLastADTime(platform::Clock::Instance().Now());
  // An ad started 179 s ago still suppresses the ad answer even though one is ready; at exactly
  // 180 s it returns.
  platform::Clock::Instance().Advance(179);
  EXPECT_EQ(Numbers(*QuestionList::GetQuestion(E::Talk_PanelQA_Open, true)),
            (std::vector<int>{1, 3, 999}));
  platform::Clock::Instance().Advance(1);
  EXPECT_EQ(QuestionList::GetQuestion(E::Talk_PanelQA_Open, true)->answers.size(), 4u);
}

TEST_F(TalkRules, MurderTagsFollowTheHeldCount) {
  // GetQuestion takes the number killed from the DataController, whereas BuildQuestion is handed
  // it. The limit between 10 and 11 must be the same by this route.
  data_->SetMurderCount(10);
  EXPECT_EQ(QuestionList::GetQuestion(E::GenerateRegion_QA_MURDER_02, false)->answers[0].caption.find("【嘘】"),
            std::string::npos);
  data_->SetMurderCount(11);
  EXPECT_TRUE(EndsWith(QuestionList::GetQuestion(E::GenerateRegion_QA_MURDER_02, false)->answers[0].caption,
                       "【嘘】"));
  // An event that is no question gives no value, even with an ad ready.
  EXPECT_FALSE(QuestionList::GetQuestion(E::MainMenu, true).has_value());
}

TEST(TalkRemarks, CollectSceneRemarks) {
  EXPECT_EQ(TalkContent::CollectRemarks().size(), 17u);
  EXPECT_EQ(TalkContent::BossRemarks().size(), 15u);
  // Each upper limit belongs to its band: 500 is still band 0 and 500.5 already band 1. A life
  // below zero falls into band 0, and there is no limit above band 3.
  const std::pair<float, int> bands[] = {{-5, 0},   {500, 0},   {500.5f, 1}, {1000, 1},
                                          {1001, 2}, {2000, 2}, {2001, 3},   {10000, 3}};
  eng::Random::Seed(7);
  for (const auto& [life, band] : bands) {
    const auto& set = TalkContent::DoorRemarks(band);
    // The remark is drawn at random within its band, so several draws are checked for each life.
    for (int i = 0; i < 8; ++i) {
      const std::string line = TalkDataList::Get_CollectRemark_DoorDamage(life);
      EXPECT_NE(std::find(set.begin(), set.end(), line), set.end()) << life << ": " << line;
    }
  }
  EXPECT_EQ(TalkContent::DoorRemarks(0).size(), 3u);
  EXPECT_EQ(TalkContent::DoorRemarks(1).size(), 3u);
  EXPECT_EQ(TalkContent::DoorRemarks(2).size(), 4u);
  EXPECT_EQ(TalkContent::DoorRemarks(3).size(), 3u);
  // Uniform draws reach every remark.
  std::set<std::string> said;
  // With 17 equally likely remarks, the chance that 400 draws miss one is below one in a billion,
  // and the fixed seed makes the result the same on each run.
  for (int i = 0; i < 400; ++i) said.insert(TalkDataList::GetRandomTalk_CollectScene());
  EXPECT_EQ(said.size(), 17u);
  said.clear();
  for (int i = 0; i < 400; ++i) said.insert(TalkDataList::GetBossTalk());
  EXPECT_EQ(said.size(), 15u);
}

TEST(FukidashiEvents, ValuesAndNames) {
  // The values run from 0 to 105, which is 106 numbers; the four gaps tested below leave 102
  // names.
  EXPECT_EQ(kFukidashiEventNames.size(), 102u);
  // The last two lie just outside the range on either side, the others are gaps within it.
  for (int32_t unused : {35, 67, 91, 92, -1, 106}) EXPECT_FALSE(IsFukidashiEventType(unused)) << unused;
  const std::pair<E, int32_t> values[] = {
      {E::Show_BonusAD_Love, 0}, {E::EndingList_EndingHint, 36}, {E::Face_Angry, 68},
      {E::Nothing, 90},          {E::Talk_PanelQA_Open, 93},     {E::Show_BonusAD_Parts, 105},
  };
  for (const auto& [e, v] : values) EXPECT_EQ(static_cast<int32_t>(e), v) << ToString(e);
  // Each name must convert to its value and back, so two events cannot share a name or a value
  // unnoticed.
  for (const auto& e : kFukidashiEventNames) {
    EXPECT_EQ(ToString(e.value), e.name);
    EXPECT_EQ(FukidashiEventTypeFromString(std::string(e.name)), e.value);
  }
  // A value without a name is written as its decimal number.
  EXPECT_EQ(ToString(static_cast<E>(35)), "35");
}
