// Every fixed talk against the table it was written to: the number and order
// of its pages and each page's events. A wrong event breaks the story (a
// question that never opens, a region that never finishes), so the tables are
// transcribed here as data and compared whole.
#include <gtest/gtest.h>

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/TalkContent.h"
#include "dialogue/TalkDataList.h"
#include "dialogue/tests/TalkNotation.h"
#include "platform/PreferenceStore.h"

using namespace talk_testing;
using E = FukidashiEventType;

namespace {

// One row holds both talks of a region, so the machine and flesh variants are always checked for
// the same RegionType. The strings are the page notation that ParseShape reads, not text shown to
// the player.
struct RegionRow {
  RegionType region;
  const char* machine;
  const char* flesh;
};

// Pages are separated by a middle dot. A page has two event slots around a slash, the right one
// being its AfterEType, and a page written without a slash has nothing there. A dash is E::Nothing
// and "–×3" stands for three such pages, so "–×3 · –/GenerateRegion_QA_Leg" is four pages of which
// only the last carries an event. The slot matters: LoveAdd1000 stands on the right in the Head
// machine talk and on the left in the flesh one. Hair and Count have no talk of their own and give
// the one-page fallback.
const RegionRow kRegionTable[] = {
    {RegionType::Head,
     "Bikkuri · Smile · – · Magao · Angry · Smile · Teleru/LoveAdd1000 · Magao/GRAF",
     "Magao · – · Error · – · Batten · Smile · LoveAdd1000/GRAF"},
    {RegionType::Body, "Bikkuri · Magao · Batten · Smile · Teleru/LoveAdd1000 · Magao/GRAF",
     "Bikkuri · – · Teleru · – · Smile/LoveAdd1000 · Tehepero/GRAF"},
    {RegionType::R_Arm,
     "Magao · – · – · Smile · – · Batten · Angry · Komaru · Smile/LoveAdd500 · Batten/GRAF",
     "Smile · – · – · Magao · Komaru · Tehepero/LoveAdd700 · Smile/GRAF"},
    {RegionType::L_Arm,
     "Smile · – · Magao · – · – · Smile · Magao · Teleru/LoveAdd500 · Tehepero/GRAF",
     "Smile · – · Magao · – · – · Smile · Teleru · Error · Smile · Teleru/LoveAdd700 · Tehepero/GRAF"},
    {RegionType::R_Leg, "Smile · Batten · Smile · – · LoveAdd500/GenerateRegion_QA_Leg",
     "–×3 · –/GenerateRegion_QA_Leg"},
    {RegionType::L_Leg, "Smile · – · – · Tehepero · Smile · LoveAdd500/GRAF",
     "Bikkuri · – · Tehepero · – · – · Smile · LoveAdd700/GRAF"},
    {RegionType::Hair, "–/GRAF", "–/GRAF"},
    {RegionType::Count, "–/GRAF", "–/GRAF"},
};

}  // namespace

// Covers the builders one at a time, each with its own inputs; TalkAfterARebuild then checks how
// Get_GenerateRegion_Talk picks and joins the same talks. A change to a region talk, the
// confession or the suspicion can therefore need an edit in both tests.
TEST(TalkStructure, RebuildTalks) {
  for (const RegionRow& row : kRegionTable) {
    ExpectShape(TalkDataList::Get_GenerateRegion_Machine(row.region), row.machine,
                "machine " + ToString(row.region));
    ExpectShape(TalkDataList::Get_GenerateRegion_Flesh(row.region), row.flesh,
                "flesh " + ToString(row.region));
  }
  // Counts 1 to 5 have written talks that grow from four pages at 1 to five at 2 and 3 and six at
  // 4 and 5, where the ending event changes from GRAF to Suiside. The rows for 0 and 6 probe just
  // outside that range and expect the single fallback page.
  const std::pair<int, const char*> confess[] = {
      {1, "Error · –×2 · Komaru/GRAF"},          {2, "Error · –×3 · Komaru/GRAF"},
      {3, "Error · –×3 · Komaru/GRAF"},          {4, "Error · –×4 · –/Suiside"},
      {5, "Error · –×4 · –/Suiside"},            {0, "–/GRAF"},
      {6, "–/GRAF"},
  };
  for (const auto& [count, notation] : confess) {
    ExpectShape(TalkDataList::Get_GeneratRegion_ConfessSin(count), notation,
                "after the confession, flesh count " + std::to_string(count));
  }
  // The switch lies between 1 and 2: counts 0 and 1 share the talk that opens
  // GenerateRegion_QA_MURDER_01, while 2 and 4 share the one that opens
  // GenerateRegion_QA_MURDER_02. This builder answers for 2 as well, although the talk after a
  // rebuild does not add a suspicion at that count.
  const std::pair<int, const char*> suspicion[] = {
      {0, "Magao · –×3 · Komaru · –/GenerateRegion_QA_MURDER_01"},
      {1, "Magao · –×3 · Komaru · –/GenerateRegion_QA_MURDER_01"},
      {2, "Error · – · Komaru · – · –/GenerateRegion_QA_MURDER_02"},
      {4, "Error · – · Komaru · – · –/GenerateRegion_QA_MURDER_02"},
  };
  for (const auto& [count, notation] : suspicion) {
    ExpectShape(TalkDataList::Get_GenerateRegion_Suspicion(count), notation,
                "suspicion, flesh count " + std::to_string(count));
  }
}

// The choice after a rebuild: the first and fourth flesh region lead on to a
// murder question, the second and third to none; after the confession the
// fourth flesh region ends in her suicide.
TEST(TalkStructure, TalkAfterARebuild) {
  // The four inputs of Get_GenerateRegion_Talk with the talk they must give. The confessed flag
  // and the flesh count change the result only for some combinations, so the rows pair them with
  // both statuses.
  struct Case {
    RegionType region;
    RegionStatus status;
    int fleshCount;
    bool confessed;
    const char* notation;
  };
  // Where a suspicion follows, it is appended to the region's own flesh talk and the GRAF that
  // closed that talk is dropped, since the rebuild may only move on once the question is answered.
  // L_Leg at count 1 is thus 7 region pages, the last now "LoveAdd700/–", plus 6 suspicion pages,
  // 13 in all. After the confession the region talk is replaced instead: Body at count 4 gives
  // just the six confession pages. A machine region keeps its plain talk even with four flesh
  // regions and a confession.
  const Case cases[] = {
      {RegionType::L_Leg, RegionStatus::Flesh, 1, false,
       "Bikkuri · – · Tehepero · – · – · Smile · LoveAdd700/– · "
       "Magao · –×3 · Komaru · –/GenerateRegion_QA_MURDER_01"},
      {RegionType::L_Arm, RegionStatus::Flesh, 2, false,
       "Smile · – · Magao · – · – · Smile · Teleru · Error · Smile · Teleru/LoveAdd700 · Tehepero/GRAF"},
      {RegionType::R_Leg, RegionStatus::Flesh, 3, false, "–×3 · –/GenerateRegion_QA_Leg"},
      {RegionType::Body, RegionStatus::Flesh, 4, false,
       "Bikkuri · – · Teleru · – · Smile/LoveAdd1000 · Tehepero/– · "
       "Error · – · Komaru · – · –/GenerateRegion_QA_MURDER_02"},
      {RegionType::Body, RegionStatus::Flesh, 4, true, "Error · –×4 · –/Suiside"},
      {RegionType::Head, RegionStatus::Machine, 4, true,
       "Bikkuri · Smile · – · Magao · Angry · Smile · Teleru/LoveAdd1000 · Magao/GRAF"},
      {RegionType::L_Leg, RegionStatus::Machine, 0, false,
       "Smile · – · – · Tehepero · Smile · LoveAdd500/GRAF"},
  };
  for (const Case& c : cases) {
    // The failure message spells out all four inputs, because several rows share a region or a
    // count and the notation alone would not tell which case broke.
    ExpectShape(TalkDataList::Get_GenerateRegion_Talk(c.region, c.status, c.fleshCount, c.confessed),
                c.notation,
                ToString(c.region) + " as " + ToString(c.status) + ", flesh count " +
                    std::to_string(c.fleshCount) + (c.confessed ? ", confessed" : ""));
  }
}

namespace {

// A row is one answer to one question. The event that closes the notation is often the next
// question, so chains can be followed through the table: GenerateRegion_QA_MURDER_02_01 answered
// with 1 leads to _02_02, that with 1 to _02_03, and there answers 1 to 3 end in Suiside while 4
// returns to GRAF.
struct ResultRow {
  E question;
  // The answer number is passed on as it is and need not be consecutive: Talk_PanelQA_Open has a
  // row for 999, and Nothing is asked with 0.
  int no;
  // Answers to the present questions all close with GPF and carry exactly one of GF and PD on the
  // way. A new row that has both, or neither, would break the pattern the others follow.
  const char* notation;
};

// Results that read no game state.
const ResultRow kResultTable[] = {
    {E::OpeningEvent_FirstQA, 1, "Smile/OpeningEvent_Quastion_01"},
    {E::OpeningEvent_FirstQA, 2, "Smile/OpeningEvent_Alert"},
    {E::OpeningEvent_Quastion_01, 1, "Magao/– · –/– · Smile/OpeningEvent_Quastion_01"},
    {E::OpeningEvent_Quastion_01, 2,
     "Komaru/– · Tehepero/– · Smile/– · –/– · Teleru/– · Magao/– · –/– · –/– · Smile/OpeningEvent_Quastion_01"},
    {E::OpeningEvent_Quastion_01, 3, "Magao/– · Error/OpeningEvent_Quastion_01"},
    {E::OpeningEvent2_Start, 1, "Magao/– · Komaru/– · Smile/– · LoveAdd100/OpeningEvent2_End"},
    {E::OpeningEvent2_Start, 2, "Magao/– · Komaru/– · Komaru/– · Smile/OpeningEvent2_End"},
    {E::OpeningEvent2_Start, 3, "Smile/– · Komaru/– · Smile/– · LoveSub100/OpeningEvent2_End"},
    {E::OpeningEvent_PanelQA1, 1, "–/– · Komaru/– · –/– · –/– · Smile/OpeningEvent2_Start"},
    {E::GenerateRegion_QA_Leg, 1,
     "Bikkuri/– · Bikkuri/– · Smile/– · –/– · –/– · Tehepero/– · LoveAdd500/GRAF"},
    {E::GenerateRegion_QA_Leg, 2, "Magao/– · Smile/– · –/– · Error/– · –/– · LoveSub100/GRAF"},
    {E::GenerateRegion_QA_Leg, 3, "Magao/– · Bikkuri/– · Teleru/– · –/– · Error/GRAF"},
    {E::GenerateRegion_QA_MURDER_01, 1,
     "Error/GameFlag_ConfessSin · –/– · –/– · –/– · Komaru/– · –/– · –/– · –/– · LoveSub100/GRAF"},
    {E::GenerateRegion_QA_MURDER_01, 2, "Magao/– · Smile/– · –/GRAF"},
    {E::GenerateRegion_QA_MURDER_02, 2, "Smile/GameFlag_ConfessSin · Komaru/– · –/– · Smile/GRAF"},
    {E::GenerateRegion_QA_MURDER_02_01, 2, "Smile/GameFlag_ConfessSin · Komaru/– · –/– · Smile/GRAF"},
    {E::GenerateRegion_QA_MURDER_02_02, 2, "Smile/GameFlag_ConfessSin · Komaru/– · –/– · Smile/GRAF"},
    {E::GenerateRegion_QA_MURDER_02_01, 1,
     "Error/LoveSub100 · –/– · Komaru/– · Smile/– · –/– · Magao/GenerateRegion_QA_MURDER_02_02"},
    {E::GenerateRegion_QA_MURDER_02_02, 1, "Error/LoveSub100 · –/– · –/GenerateRegion_QA_MURDER_02_03"},
    {E::GenerateRegion_QA_MURDER_02_03, 1, "Error/LoveSub9999 · –×7 · –/Suiside"},
    {E::GenerateRegion_QA_MURDER_02_03, 2, "Error/LoveSub9999 · –×7 · –/Suiside"},
    {E::GenerateRegion_QA_MURDER_02_03, 3, "Error/LoveSub9999 · –×7 · –/Suiside"},
    {E::GenerateRegion_QA_MURDER_02_03, 4,
     "Komaru/– · –/– · –/– · –/– · LoveSub1000/– · –/– · Error/– · –/– · –/– · Smile/– · –/– · –/GRAF"},
    {E::Present_QA_Flower, 1, "Smile/– · –/– · Komaru/PD · PartsAdd1000/GPF"},
    {E::Present_QA_Flower, 2, "Bikkuri/GF · Teleru/– · –/– · LoveAdd500/GPF"},
    {E::Present_QA_Ring, 1,
     "Error/GF · Cry/– · –/– · –/– · –/– · Error/– · Cry/– · LoveAdd1000/GPF"},
    {E::Present_QA_Ring, 2, "Magao/– · Komaru/– · PD/LoveSub1000 · PartsAdd1000/GPF"},
    {E::Present_QA_Aroma, 1, "–/GF · –/– · –/– · Bikkuri/– · Teleru/– · LoveAdd500/GPF"},
    {E::Present_QA_Aroma, 2, "Komaru/LoveSub100 · PD/GPF"},
    {E::Present_QA_MugCup, 1, "Smile/GF · Komaru/– · Magao/– · Tehepero/– · LoveAdd500/GPF"},
    {E::Present_QA_MugCup, 2, "Cry/GF · Magao/– · –/– · LoveAdd250/GPF"},
    {E::Present_QA_MugCup, 3, "Batten/GF · Magao/– · LoveAdd250/GPF"},
    {E::Present_QA_RecordPlayer, 1,
     "Angry/GF · Angry/– · Angry/– · Tehepero/– · Angry/– · Angry/– · LoveAdd700/GPF"},
    {E::Present_QA_RecordPlayer, 2, "Magao/GF · Smile/LoveAdd250 · –/– · Cry/GPF"},
    {E::Present_QA_RecordPlayer, 3, "Magao/GF · Magao/– · –/– · –/– · Error/GPF"},
    {E::Present_QA_RecordPlayer, 4, "Smile/GF · –/LoveAdd250 · –/– · –/– · Tehepero/GPF"},
    {E::Present_QA_NoutoreBook, 1, "Batten/GF · LoveAdd250/GPF"},
    {E::Present_QA_NoutoreBook, 2, "Batten/GF · Tehepero/– · LoveAdd250/GPF"},
    {E::Present_QA_NoutoreBook, 3, "Smile/GF · –/– · LoveAdd500/GPF"},
    {E::Present_QA_Picture, 1, "Bikkuri/GF · Smile/– · Batten/– · Tehepero/– · LoveAdd700/GPF"},
    {E::Present_QA_Picture, 2, "Smile/GF · Tehepero/– · –/LoveAdd250 · Smile/GPF"},
    {E::Present_QA_Picture, 3, "Magao/PD · Magao/– · PartsAdd1000/GPF"},
    {E::Present_QA_BrandBag, 1, "Teleru/GF · –/– · Tehepero/LoveAdd1000 · Error/GPF"},
    {E::Present_QA_BrandBag, 2, "Magao/PD · Magao/PartsAdd1000 · Cry/GPF"},
    {E::Present_QA_Dress, 1, "Teleru/GF · Tehepero/– · Komaru/– · Angry/LoveAdd1000 · Teleru/GPF"},
    {E::Present_QA_Dress, 2, "Smile/PD · PartsAdd1000/GPF"},
    {E::Present_QA_Wine, 1, "Bikkuri/GF · Smile/– · Komaru/– · Smile/LoveAdd500 · Tehepero/GPF"},
    {E::Present_QA_Wine, 2, "Magao/GF · –/– · Smile/LoveAdd250 · Teleru/GPF"},
    {E::Present_QA_Clock, 1,
     "Batten/GF · –/– · Error/– · Komaru/– · Magao/LoveAdd250 · Smile/GPF"},
    {E::Present_QA_Clock, 2, "Smile/GF · –/– · Komaru/LoveAdd500 · Teleru/GPF"},
    {E::Present_QA_Clock, 3, "Bikkuri/GF · Batten/LoveAdd250 · Smile/GPF"},
    {E::Present_QA_Perfume, 1, "Batten/GF · Komaru/– · Angry/– · Smile/LoveAdd250 · Tehepero/GPF"},
    {E::Present_QA_Perfume, 2, "Smile/GF · Teleru/– · –/LoveAdd500 · –/GPF"},
    {E::Present_QA_Shoes, 1,
     "Bikkuri/GF · Bikkuri/– · Smile/– · Komaru/– · –/– · Smile/– · –/LoveAdd800 · Tehepero/GPF"},
    {E::Present_QA_Shoes, 2, "Komaru/GF · –/– · –/– · LoveAdd100/GPF"},
    {E::Present_QA_Pendant, 1, "Komaru/GF · Magao/– · Teleru/LoveAdd700 · –/GPF"},
    {E::Present_QA_Pendant, 2, "Magao/PD · PartsAdd1000/GPF"},
    {E::EndingList_QA_LockedHint, 1, "–/EndingList_EndingHint"},
    {E::EndingList_QA_LockedHint, 2, "–/EndingList_EndingHintEnd"},
    {E::EndingList_QA_HintOrStartEnding, 1, "–/EndingList_EndingStart"},
    {E::EndingList_QA_HintOrStartEnding, 2, "–/EndingList_EndingHint"},
    {E::QA_ED02, 1, "–/ED_NextTrigger"},
    {E::QA_ED03, 1, "–/– · –/– · Alert_F_Start/ED_NextTrigger"},
    {E::QA_ED03, 2, "–/– · –/– · Alert_F_Start/ED_NextTrigger"},
    {E::QA_ED03, 3, "–/– · –/– · Alert_F_Start/ED_NextTrigger"},
    {E::QA_Disposal, 1, "–/QA_Disposal2"},
    {E::QA_Disposal, 3, "–/QA_Disposal2"},
    {E::QA_Disposal2, 2, "–/– · –/– · ED_SaveData/EndingText"},
    {E::Talk_PanelQA_Open, 2, "Smile/Show_BonusAD_Love"},
    {E::Talk_PanelQA_Open, 5, "Smile/Show_BonusAD_Parts"},
    {E::Talk_PanelQA_Open, 3, "–/OpeningEvent_Quastion_01"},
    {E::Talk_PanelQA_Open, 999, "Smile/MainMenu"},
    {E::Talk_PanelQA_Open, 4, "Smile/MainMenu"},
    {E::QA_Dokogasuki, 1, "Magao/– · –/– · –/– · –/– · Komaru/– · –/TPO"},
    {E::QA_Dokogasuki, 2, "Bikkuri/– · Tehepero/– · –/– · LoveAdd300/TPO"},
    {E::QA_Dokogasuki, 3, "Magao/– · –/– · Bikkuri/– · Smile/– · –/TPO"},
    {E::QA_HowAboutToday, 1, "Smile/– · –/– · Magao/– · –/– · Komaru/TPO"},
    {E::QA_HowAboutToday, 2, "Komaru/– · –/– · –/– · Teleru/– · Error/– · LoveAdd300/TPO"},
    {E::QA_Reset_1, 1, "–/QA_Reset_2"},
    {E::QA_Reset_1, 2, "–/MainMenu"},
    {E::QA_Reset_2, 1, "–/ResetGame"},
    {E::QA_Reset_2, 2, "–/MainMenu"},
    {E::QA_TaberuPredetor_OFF, 1, "Smile/TaberuPredetor_OFF"},
    {E::QA_TaberuPredetor_OFF, 2, "Komaru/TaberuPredetor_NOT_OFF"},
    {E::QA_OpenADURL, 1, "Tehepero/OpenADURL · Tehepero/MainMenu"},
    {E::QA_OpenADURL, 2, "Cry/MainMenu"},
    // Any other question: one page of dots that moves the rebuild on.
    {E::GameOver, 1, "–/GRAF"},
    {E::MainMenu, 1, "–/GRAF"},
    {E::Nothing, 0, "–/GRAF"},
};

// The process-wide game state on an empty in-memory store.
class TalkState : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so store_ starts empty and flags or
  // counts set by one test do not reach the next. The pointer is taken from the instance this call
  // returns and must not be used before SetUp has run.
  void SetUp() override { data_ = &DataController::ResetInstance(store_); }
  // The members of the fixture are destroyed after TearDown, while the controller is process-wide.
  // Resetting it onto a store with static lifetime first means the instance is no longer set up on
  // store_ when that goes away. The parked store is created at the first TearDown and shared by
  // later ones.
  void TearDown() override {
    static platform::PreferenceStore parked;
    DataController::ResetInstance(parked);
  }
  platform::PreferenceStore store_;
  // Not owned: it points at the process-wide controller, and deleting it here would be wrong.
  DataController* data_ = nullptr;
};

}  // namespace

// Two answers are left out of the table because they depend on state: answer 4 to
// OpeningEvent_Quastion_01, which looks at a game flag, and answer 1 to
// GenerateRegion_QA_MURDER_02, which looks at the murder count. Each has a test of its own below.
TEST_F(TalkState, QuestionResults) {
  for (const ResultRow& row : kResultTable) {
    ExpectShape(TalkDataList::Get_PanelQA_Result(row.question, row.no), row.notation,
                "answer " + std::to_string(row.no) + " to " + ToString(row.question));
  }
  // A shape holds only events, so the dots of the fallback page need this separate look at the
  // text.
  EXPECT_EQ(TalkDataList::Get_PanelQA_Result(E::GameOver, 1).front().text, "・・・");
}

// "Never mind" in the first opening sounds the alarm; asked again later from
// the talk menu, it goes back to the talk menu.
TEST_F(TalkState, NeverMindDependsOnTheOpening) {
  // Has to come before the flag is set: on the empty store OpeningEvent1_End is absent, which is
  // what selects the alarm.
  ExpectShape(TalkDataList::Get_PanelQA_Result(E::OpeningEvent_Quastion_01, 4),
              "Smile/– · –/– · Smile/OpeningEvent_Alert", "in the opening");
  // The same question and answer are built again with only this flag changed, so the different
  // closing event can come from nothing else.
  data_->AddGameFlag(GameFlag::OpeningEvent1_End);
  ExpectShape(TalkDataList::Get_PanelQA_Result(E::OpeningEvent_Quastion_01, 4),
              "Smile/– · –/– · Smile/TPO", "after the opening");
}

// She believes the "amazing device" at ten killed and not at eleven; the
// count is read when the result is built.
TEST_F(TalkState, EvasionBelievedUpToTenKilled) {
  // 10 and 11 are the two sides of the limit. At 10 the talk is four pages and closes with GRAF;
  // at 11 it is six pages, takes LoveSub100 instead of giving LoveAdd500, and goes on to
  // GenerateRegion_QA_MURDER_02_01. Testing values further apart would let the limit drift
  // unnoticed.
  data_->SetMurderCount(10);
  ExpectShape(TalkDataList::Get_PanelQA_Result(E::GenerateRegion_QA_MURDER_02, 1),
              "Bikkuri/– · –/– · Teleru/– · LoveAdd500/GRAF", "ten killed");
  data_->SetMurderCount(11);
  ExpectShape(TalkDataList::Get_PanelQA_Result(E::GenerateRegion_QA_MURDER_02, 1),
              "Komaru/LoveSub100 · –/– · –/– · –/– · –/– · Error/GenerateRegion_QA_MURDER_02_01",
              "eleven killed");
}

TEST(TalkStructure, EndingTalks) {
  struct Row {
    EndingType ending;
    // The index is the stage number passed to Get_ED_Talk. Endings with fewer than four stages
    // fill the rest with nullptr, which makes the absence itself something the test checks.
    const char* stages[4];  // nullptr: the ending has no such stage
  };
  // Stage 0 closes with the ending's own start event. Five endings run to stage 3 and finish there
  // with ED_SaveData/EndingText. ED06 stops at stage 2 with QA_Disposal, and its ED_SaveData comes
  // from the answers: QA_Disposal leads to QA_Disposal2, whose answer 2 carries it. ED_NextTrigger
  // is not confined to the last page: ED04 and ED07 also fire it on the third page of stage 2.
  const Row table[] = {
      {EndingType::ED01_HoneyMoon,
       {"Smile · –×3 · Magao · – · Komaru · Smile · – · Teleru · Smile/ED01_Start",
        "–×7 · –/ED_TrueEndStart", nullptr, nullptr}},
      {EndingType::ED02_LoveAndDead,
       {"Smile · –×4 · Magao · –/ED02_Start", "–×8 · Red_Alert/ED_NextTrigger", "– · –/QA_ED02",
        "–×5 · ED_SaveData/EndingText"}},
      {EndingType::ED03_ImBrain,
       {"Magao · –×7 · –/ED03_Start", "–×3 · –/QA_ED03", "–×4 · –/ED_NextTrigger",
        "–×11 · ED_SaveData/EndingText"}},
      {EndingType::ED04_MyWifeIsStrong,
       {"Smile · – · Komaru · Smile · Magao · – · Bikkuri/ED04_Start",
        "–×3 · Red_Alert/Camera_Shake · Camera_Shake · –/ED_NextTrigger",
        "– · – · –/ED_NextTrigger · – · –/ED_NextTrigger", "–×11 · ED_SaveData/EndingText"}},
      {EndingType::ED05_LonlyGoodby,
       {"Bikkuri · Cry · Magao · – · – · Smile/ED05_Start", "–×8 · –/ED_NextTrigger",
        "–×2 · –/ED_NextTrigger", "Error · –×8 · ED_SaveData/EndingText"}},
      {EndingType::ED06_YouAreMine,
       {"Magao · – · – · Smile · – · –/ED06_Start", "–×17 · –/ED_NextTrigger",
        "Error · – · –/QA_Disposal", nullptr}},
      {EndingType::ED07_Goodbye,
       {"Magao · –×3 · Smile · –/ED07_Start", "–×3 · Red_Alert · –/ED_NextTrigger",
        "– · – · ED_NextTrigger · – · –/ED_NextTrigger", "–×11 · ED_SaveData/EndingText"}},
  };
  for (const Row& row : table) {
    // Runs one step past each end of the stages array, so every ending is also asked for stages -1
    // and 4. With seven endings that is 42 calls, of which 25 must return a talk and 17 must not.
    for (int stage = -1; stage <= 4; ++stage) {
      const auto talk = TalkDataList::Get_ED_Talk(row.ending, stage);
      const std::string what = ToString(row.ending) + " stage " + std::to_string(stage);
      // The range test comes first because stage -1 or 4 would index outside the array. Both then
      // count as nullptr, the same as a stage the ending does not have.
      const char* notation = stage >= 0 && stage < 4 ? row.stages[stage] : nullptr;
      if (!notation) {
        EXPECT_FALSE(talk.has_value()) << what;
        continue;
      }
      // Must be an ASSERT: the next line dereferences the optional, and a failed EXPECT would
      // carry on into it. It leaves the whole test, so the remaining endings are not checked after
      // such a failure.
      ASSERT_TRUE(talk.has_value()) << what;
      ExpectShape(*talk, notation, what);
    }
  }
  // Asked at stage 0, where each ending in the table has a talk, so an empty result can only be
  // due to the ending value.
  EXPECT_FALSE(TalkDataList::Get_ED_Talk(static_cast<EndingType>(7), 0).has_value());
}

TEST(TalkStructure, PresentTalks) {
  // Presents come in two kinds. Most end in their Present_QA question, and the GF or PD and the
  // closing GPF then come from the answer in kResultTable. Kuma, SnowDome, DHA_Supply and
  // BubbleBath ask nothing, so their talk carries GF on its first page and GPF on its last. Adding
  // a question to one of these means moving both events into the answers.
  const std::pair<PresentType, const char*> table[] = {
      {PresentType::Flower, "Magao · Smile · Smile/Present_QA_Flower"},
      {PresentType::Kuma, "Magao/GF · Smile · – · –/LoveAdd500 · Teleru/GPF"},
      {PresentType::Ring, "Bikkuri · Teleru/Present_QA_Ring"},
      {PresentType::SnowDome, "Smile/GF · – · Magao · Komaru · –/LoveAdd500 · Smile/GPF"},
      {PresentType::MugCup, "Magao · Smile · –/Present_QA_MugCup"},
      {PresentType::RecordPlayer, "Bikkuri · Smile · –/Present_QA_RecordPlayer"},
      {PresentType::NoutoreBook,
       "Magao · Smile · Bikkuri · Smile · –×3 · Bikkuri · –/Face_Smile · –×2 · –/Present_QA_NoutoreBook"},
      {PresentType::DHA_Supply,
       "Magao/GF · –×2 · –/Bubble_PowerUp · – · Error · – · –/Bubble_Normal · Magao · – · Smile · – · "
       "Error · Magao · LoveAdd500/GPF"},
      {PresentType::Picture, "Smile · Komaru · –/Present_QA_Picture"},
      {PresentType::BrandBag, "Bikkuri · Error · –/Present_QA_BrandBag"},
      {PresentType::Dress, "Bikkuri · Magao/Present_QA_Dress"},
      {PresentType::Aroma, "Smile/Present_QA_Aroma"},
      {PresentType::BubbleBath,
       "Smile/GF · Magao · Bubble_PowerUp · – · Bubble_Normal/LoveAdd500 · Smile/GPF"},
      {PresentType::Wine, "Bikkuri · Magao · –/Present_QA_Wine"},
      {PresentType::Clock, "Smile · Tehepero · –/Present_QA_Clock"},
      {PresentType::Perfume, "Bikkuri · Komaru/Present_QA_Perfume"},
      {PresentType::Shoes, "Bikkuri · Magao · –/Present_QA_Shoes"},
      {PresentType::Pendant, "Magao · –/Present_QA_Pendant"},
  };
  for (const auto& [present, notation] : table) {
    const auto talk = TalkDataList::Get_GivePresent(present);
    ASSERT_TRUE(talk.has_value()) << ToString(present);
    ExpectShape(*talk, notation, ToString(present));
  }
  // Unlike the region talks, which answer RegionType::Count with a fallback page, a present
  // outside the table gives no talk at all, and callers have to test the optional.
  EXPECT_FALSE(TalkDataList::Get_GivePresent(PresentType::Count).has_value());
  // The supplement's seventh page is the long program text, shown while the
  // tank bubbles are powered up (1,395 characters, all of them BMP).
  const auto supplement = TalkDataList::Get_GivePresent(PresentType::DHA_Supply);
  // Index 6 is the seventh page, between the fourth, which carries Bubble_PowerUp, and the eighth,
  // which carries Bubble_Normal. The optional needs no second check because the loop above has
  // already asserted a talk for DHA_Supply, and at() throws rather than reading past the end if
  // the talk gets shorter. The reference stays valid as long as supplement does.
  const std::string& program = supplement->at(6).text;
  EXPECT_EQ(program, TalkContent::SupplementProgramText());
  size_t characters = 0;
  // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. The dot "・"
  // is E3 83 BB: E3 masks to C0 and is counted, 83 and BB mask to 80 and are not, so three bytes
  // add one. Using program.size() would give the byte length instead.
  for (unsigned char c : program) characters += (c & 0xC0) != 0x80;
  EXPECT_EQ(characters, 1395u);
}

TEST(TalkStructure, TutorialSteps) {
  // Steps are one page each. These close with Tutrial_NextPage, which moves the tutorial on by
  // itself.
  for (int index : {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 13, 21, 22, 31, 50, 51}) {
    const auto talk = TalkDataList::Get_TutrialTalk(index);
    ASSERT_TRUE(talk.has_value()) << index;
    ExpectShape(*talk, "–/Tutrial_NextPage", "tutorial step " + std::to_string(index));
  }
  // These steps exist but carry no event, so nothing in the talk advances the tutorial. Confusing
  // them with the group above would either skip a step or leave one stuck.
  for (int index : {7, 9, 12, 14, 101, 102}) {
    const auto talk = TalkDataList::Get_TutrialTalk(index);
    ASSERT_TRUE(talk.has_value()) << index;
    ExpectShape(*talk, "–", "tutorial step " + std::to_string(index));
  }
  // The step numbers have gaps. These values sit at the edges of the runs 0 to 14, 21 to 22, 31,
  // 50 to 51 and 101 to 102, and must give an empty optional rather than a page.
  for (int index : {-1, 15, 20, 23, 30, 32, 52, 100, 103}) {
    EXPECT_FALSE(TalkDataList::Get_TutrialTalk(index).has_value()) << index;
  }
}

TEST(TalkStructure, EndingHints) {
  // The first two endings have five hint pages and the other five have four. All close with
  // EndingList_EndingHintEnd, the event that answer 2 to EndingList_QA_LockedHint also leads to.
  const std::pair<EndingType, const char*> table[] = {
      {EndingType::ED01_HoneyMoon, "–×4 · –/EndingList_EndingHintEnd"},
      {EndingType::ED02_LoveAndDead, "–×4 · –/EndingList_EndingHintEnd"},
      {EndingType::ED03_ImBrain, "–×3 · –/EndingList_EndingHintEnd"},
      {EndingType::ED04_MyWifeIsStrong, "–×3 · –/EndingList_EndingHintEnd"},
      {EndingType::ED05_LonlyGoodby, "–×3 · –/EndingList_EndingHintEnd"},
      {EndingType::ED06_YouAreMine, "–×3 · –/EndingList_EndingHintEnd"},
      {EndingType::ED07_Goodbye, "–×3 · –/EndingList_EndingHintEnd"},
  };
  for (const auto& [ending, notation] : table) {
    const auto hint = TalkDataList::GetEndingHint(ending);
    ASSERT_TRUE(hint.has_value()) << ToString(ending);
    ExpectShape(*hint, notation, "hint " + ToString(ending));
  }
  EXPECT_FALSE(TalkDataList::GetEndingHint(static_cast<EndingType>(7)).has_value());
}

// The chats as built (numbered in build order), each closed by the talk menu
// unless it ends in a question.
TEST(TalkStructure, ChatTalks) {
  // Chats have no identifier here, so a row is matched purely by position, counted from 0 as in
  // the failure message. A chat inserted in the middle of the build order needs its row at the
  // same place, or every later row is compared with the wrong chat.
  const char* table[] = {
      "Smile · – · Magao",
      "Smile · – · Batten · Teleru",
      "Smile · –",
      "Smile · – · Batten",
      "Smile · – · Tehepero · – · Smile · – · –",
      "Smile · – · – · Tehepero · – · Teleru",
      "Komaru · Smile · – · Komaru",
      "Smile · – · –",
      "Smile · – · Tehepero · Magao",
      "Smile · – · –",
      "–×4",
      "Magao · – · Teleru · Komaru/LoveAdd250 · Magao",
      "Smile · LoveAdd250",
      "–×4 · Brain_Out · – · – · Brain_In · Magao",
      "Teleru/QA_Dokogasuki",
      "Smile/QA_HowAboutToday",
      "Magao · Smile · Komaru · Smile · LoveAdd300",
      "Komaru · –×3",
      "Magao · – · Teleru · Magao · Bikkuri · Smile · – · Teleru",
      "Magao · –×4",
      "Error · Magao · Teleru · –",
      "Magao · Smile · –",
      "Magao · Smile · Magao",
      "Smile · Magao · Smile · Magao · Smile · LoveAdd300",
      "Magao · Bikkuri · Komaru · Magao",
      "Magao · – · Bikkuri · Magao · –",
      "Magao · – · – · Komaru · Smile · –",
      "Magao · –×4",
      "Magao · – · Smile · – · Magao",
      "Smile · – · Komaru · Smile",
      "Magao · Smile · – · Angry · Magao · –",
      "Smile · –×3",
      "Magao · – · – · Smile · Magao · Smile",
      "Teleru · – · Magao · –",
      "Magao · Teleru",
      "Magao · –",
      "Magao · – · Smile · Tehepero",
      "Magao · – · Bikkuri · Magao · Teleru",
      "Magao · Smile · Magao · Smile",
      "Smile · Komaru · –",
      "Magao · – · Smile",
      "Smile · Magao",
      "Angry · – · Smile · – · Magao",
      "Magao · Komaru · Bikkuri · Magao",
      "Smile · – · – · Smile",
      "Magao · Smile · – · Komaru",
      "Error · –×6",
      "Error · –×5 · Bikkuri · Magao",
      "Smile · –×3 · Magao · –",
      "Magao · – · Smile · Batten",
      "Smile · – · Magao · – · –",
      "Smile · –",
  };
  const std::vector<PageList> chats = TalkContent::Chats();
  // Stops the test on a different count, because the loop below indexes the table by chat and
  // would read past its end if there were more chats than rows.
  ASSERT_EQ(chats.size(), std::size(table));
  for (size_t i = 0; i < chats.size(); ++i) {
    Shape expected = ParseShape(table[i]);
    // The rows leave the menu event out, and it is filled in here: "Smile · –" is compared as
    // "Smile · –/Talk_PanelQA_Open". Only the right-hand slot is looked at, so a last page such as
    // LoveAdd250 is closed too. The rows ending in QA_Dokogasuki and QA_HowAboutToday keep their
    // question.
    if (expected.back().second == E::Nothing) expected.back().second = E::Talk_PanelQA_Open;
    // A copy, since chats is const and the closing event is added to the last page.
    PageList closed = chats[i];
    // The same closing rule applied to the built chat. A chat that lost its question would get the
    // menu event here and no longer match its row.
    if (closed.back().AfterEType == E::Nothing) closed.back().AfterEType = E::Talk_PanelQA_Open;
    EXPECT_EQ(Describe(ShapeOf(closed)), Describe(expected)) << "chat " << i;
  }
}

// The fixed talks the scenes speak directly.
TEST(TalkStructure, SceneTalks) {
  // The talks are built while the table is initialised and are named in failures only by their
  // position. The three pages of Get_CommentScene_Finish each carry CommentScene_Finished because
  // they are alternatives: one of them is passed to Get_CommentSceneTalk as its last page.
  const std::pair<PageList, const char*> table[] = {
      {TalkDataList::Get_Opening_Talk1(), "–×5 · –/OpeningEvent_Title"},
      {TalkDataList::Get_Opening_Talk2(),
       "–/– · –/– · –/– · Teleru/– · Magao/– · –/– · Komaru/OpeningEvent_FirstQA"},
      {TalkDataList::Get_Opening_AlertTalk(), "–×3 · –/OpeningEvent_End"},
      {TalkDataList::Get_Opening2_WelcomeBack(),
       "Smile/– · –/– · Tehepero/– · Magao/– · –/OpeningEvent_PanelQA1"},
      {TalkDataList::Get_DoorBrokenTalk(), "Komaru/– · –×3 · Error/– · Magao/– · –/MainMenu"},
      {TalkDataList::Get_RegenerateNotYet(), "– · –"},
      {TalkDataList::Get_TalkMenuOpen(), "Smile/TPO"},
      {TalkDataList::Get_ADCompleted_Love(), "Smile/LoveAdd400 · Smile/TPO"},
      {TalkDataList::Get_ADCompleted_Parts(), "Smile/PartsAdd1000 · Smile/TPO"},
      {TalkDataList::Get_ADFailed(), "Komaru/TPO"},
      {TalkDataList::Get_TaberuPredetorWarning(), "Komaru/– · –/– · –/QA_TaberuPredetor_OFF"},
      {TalkDataList::Get_OpenADURL(), "Smile/QA_OpenADURL"},
      {TalkDataList::Get_RegenerationHint(), "–"},
      {TalkDataList::Get_ShortOfParts(), "–"},
      {TalkDataList::Get_ShortOfMeat(), "–"},
      {TalkDataList::Get_UpgradeMax(), "–"},
      {TalkDataList::Get_UpgradeShortOfParts(), "–"},
      {TalkDataList::Get_BuyShortOfMoney(), "–"},
      {TalkDataList::Get_EndingScene_Talk1(), "–×6 · –/ED_NextTrigger"},
      {TalkDataList::Get_EndingScene_Talk2(), "–×12 · ED_SaveData/EndingText"},
      {TalkDataList::Get_CommentScene_Negirai(), "–×3"},
      {TalkDataList::Get_CommentScene_Finish(),
       "–/CommentScene_Finished · –/CommentScene_Finished · –/CommentScene_Finished"},
  };
  for (size_t i = 0; i < std::size(table); ++i) {
    ExpectShape(table[i].first, table[i].second, "scene talk " + std::to_string(i));
  }
  // Walks the enum by number up to SuiSide2, so an announcement added after that value is not
  // covered until the bound is moved.
  for (int type = 0; type <= static_cast<int>(ComputerTalkType::SuiSide2); ++type) {
    ExpectShape(TalkDataList::Get_ComputerTalk(static_cast<ComputerTalkType>(type)), "–",
                "computer announcement " + std::to_string(type));
  }
}

// Opening, thanks, lead-in, title, comment, the missing count (or three pages
// when all are seen), two pages for ending 1, two upgrade pages, the next loop
// and the farewell: 10 to 14 pages.
TEST(TalkStructure, CommentSceneTalk) {
  // The thanks and farewell pages are chosen by the caller and handed in, which lets the test fix
  // the choice and know exactly which pages to expect.
  const PageList thanks = TalkDataList::Get_CommentScene_Negirai();
  const PageList farewells = TalkDataList::Get_CommentScene_Finish();
  struct Case {
    EndingType ending;
    int missing;
    int loops;
    size_t pages;
  };
  // The lengths follow from the parts. Five pages up to the comment, one for the missing count,
  // two for upgrades, one for the next loop and the farewell make 10. Ending 1 adds two, giving
  // 12. With nothing missing the count page becomes three pages, giving 12 again, or 14 together
  // with ending 1.
  for (const Case& c : {Case{EndingType::ED02_LoveAndDead, 6, 1, 10},
                        Case{EndingType::ED01_HoneyMoon, 6, 1, 12},
                        Case{EndingType::ED07_Goodbye, 0, 9, 12},
                        Case{EndingType::ED01_HoneyMoon, 0, 7, 14}}) {
    const PageList talk =
        TalkDataList::Get_CommentSceneTalk(c.ending, c.missing, c.loops, thanks[2], farewells[1]);
    const std::string what = ToString(c.ending) + ", missing " + std::to_string(c.missing);
    // Guards the fixed indices below, the highest of which is 5, and the access to the page before
    // the last.
    ASSERT_EQ(talk.size(), c.pages) << what;
    // Every page but the last must be free of events, so CommentScene_Finished cannot fire before
    // the farewell is reached.
    Shape expected(c.pages - 1, {E::Nothing, E::Nothing});
    expected.emplace_back(E::Nothing, E::CommentScene_Finished);
    EXPECT_EQ(Describe(ShapeOf(talk)), Describe(expected)) << what;
    // Compares the whole page, text included, so a different thanks page with the same empty
    // events would be caught.
    EXPECT_EQ(talk[1], thanks[2]) << what;
    EXPECT_EQ(talk[3].text, Constants::GetEndingTitle(c.ending)) << what;
    EXPECT_EQ(talk.back(), farewells[1]) << what;
    // The talk names the loop to come, not the one just finished: with 9 loops the page before the
    // farewell must contain "10".
    const std::string loop = std::to_string(c.loops + 1);
    EXPECT_NE(talk[talk.size() - 2].text.find(loop), std::string::npos) << what;
    // Page 5 holds the number only while endings are missing; at 0 the first of the three all-seen
    // pages takes its place.
    if (c.missing > 0) {
      EXPECT_NE(talk[5].text.find(std::to_string(c.missing)), std::string::npos) << what;
    }
  }
}
