/*
 * Selects and assembles the talks whose wording TalkContent supplies, and hands each one out as a
 * page list or a string. Many functions only pass a talk through, while others choose by game
 * state, by chance or by the kind of rebuild, and then adjust the events on the last page so that
 * the right step follows. The chat rule is the part that writes state: it keeps its window start,
 * its count and its stock of unused chats in DataController, so they outlast a single call.
 * Ending, present, hint and tutorial lookups turn an empty list into std::nullopt.
 */
#include "dialogue/TalkDataList.h"

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/TalkContent.h"
#include "engine/Random.h"
#include "platform/Clock.h"

using namespace TalkContent;

namespace {

constexpr double CHAT_WINDOW_SECONDS = 3.0 * 60.0;  // three chats per window
constexpr int CHAT_LIMIT = 3;

// TalkContent marks a missing talk by an empty list. Converting it here lets callers test for
// absence instead of calling back() or front() on a list without pages.
std::optional<PageList> Present(PageList pages) {
  if (pages.empty()) return std::nullopt;
  return pages;
}

// A chat ends by reopening the talk menu, unless it already ends in a question.
void SetLastPage_Talk_PanelQA_Open(PageList& ListTarget) {
  if (ListTarget.empty()) return;
  Page& last = ListTarget.back();
  if (last.AfterEType == FukidashiEventType::Nothing) {
    // The page is rebuilt with its text and its earlier event, so a face change set there is kept
    // and only the after-event differs.
    last = Page(last.text, last.PreEType, FukidashiEventType::Talk_PanelQA_Open);
  }
}

std::vector<PageList> GetRandomTalkData() {
  std::vector<PageList> chats = Chats();
  for (PageList& chat : chats) SetLastPage_Talk_PanelQA_Open(chat);
  return chats;
}

// The talk menu's chat: at most three within three minutes of the first of
// them, and all 52 in random order before any comes again.
PageList ChatByRule() {
  DataController& dc = DataController::instance();
  const platform::DateTime now = platform::Clock::Instance().Now();
  const double span = now.SecondsSince(dc.LastTalkTime());
  // A clock set back before the window began also starts a new window, so
  // that a changed device clock cannot hold her silent for hours.
  const bool windowOver = span >= CHAT_WINDOW_SECONDS || span < 0;
  if (windowOver) dc.SetLastTalkCount(0);
  // A refusal returns before the count, the start time or the stock is touched, so it uses up no
  // chat and does not prolong the wait.
  if (!windowOver && dc.LastTalkCount() >= CHAT_LIMIT) return ChatRefusal();
  // The start is stamped only by the first chat, so the window is fixed, not sliding. With chats
  // at 0:00, 1:00 and 2:00, a request at 2:30 is refused, while one at 3:00 resets the count above
  // and opens a new window here.
  if (dc.LastTalkCount() == 0) dc.SetLastTalkTime(now);
  dc.SetLastTalkCount(dc.LastTalkCount() + 1);

  std::vector<PageList> chats = GetRandomTalkData();
  // A reference, so refilling and erasing below change the list held by DataController directly.
  std::vector<int32_t>& stock = dc.ListTalkStock();
  if (stock.empty()) {
    for (int32_t i = 0; i < static_cast<int32_t>(chats.size()); ++i) stock.push_back(i);
  }
  // The result is used as an index, so this relies on Range excluding its upper bound.
  const int position = eng::Random::Range(0, static_cast<int>(stock.size()));
  int32_t number = stock[static_cast<size_t>(position)];
  stock.erase(stock.begin() + position);
  // A number in the stock may lie outside the present chats, for example if it was stored when
  // there were more of them. It then falls back to chat 0 instead of indexing past the end.
  if (number < 0 || number >= static_cast<int32_t>(chats.size())) number = 0;
  return chats[static_cast<size_t>(number)];
}

// Items must not be empty. The result refers into the list, so callers copy it within the same
// expression, before a temporary list could be destroyed.
template <typename T>
const T& PickOne(const std::vector<T>& items) {
  return items[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(items.size())))];
}

PageList OnePage(std::string text) { return {Page(std::move(text))}; }

}  // namespace

PageList TalkDataList::Get_GenerateRegion_Machine(RegionType RType) { return RegionMachine(RType); }

PageList TalkDataList::Get_GenerateRegion_Flesh(RegionType RType) { return RegionFlesh(RType); }

PageList TalkDataList::Get_GeneratRegion_ConfessSin(int FleshCount) { return ConfessSin(FleshCount); }

PageList TalkDataList::Get_GenerateRegion_Suspicion(int FleshCount) { return Suspicion(FleshCount); }

PageList TalkDataList::Get_GenerateRegion_Talk(RegionType RType, RegionStatus RStatus,
                                               int FleshCount, bool ConfessSinFlag) {
  // The order of the checks sets the priority. A machine region ignores both the count and the
  // flag, and a confession replaces the flesh talk and the suspicion together. Only without the
  // flag can the suspicion be added: a count of 2 gives the flesh pages alone, a count of 4 adds
  // the second suspicion.
  if (RStatus != RegionStatus::Flesh) return Get_GenerateRegion_Machine(RType);
  if (ConfessSinFlag) return Get_GeneratRegion_ConfessSin(FleshCount);
  PageList talk = Get_GenerateRegion_Flesh(RType);
  if (FleshCount == 1 || FleshCount == 4) {
    // Otherwise the flesh talk's closing event would fire before the suspicion pages are spoken.
    // The murder question on the last appended page takes over as the end of the talk.
    talk.back().AfterEType = FukidashiEventType::Nothing;
    for (Page& page : Get_GenerateRegion_Suspicion(FleshCount)) talk.push_back(std::move(page));
  }
  return talk;
}

PageList TalkDataList::Get_PanelQA_Result(FukidashiEventType FType, int No) {
  // The chat answer is settled by the chat rule and does not reach PanelQAResult. Other answers of
  // the same menu do.
  if (FType == FukidashiEventType::Talk_PanelQA_Open && No == 1) return ChatByRule();
  ResultFacts facts;
  // Only the questions whose result depends on the game state read it.
  if (FType == FukidashiEventType::OpeningEvent_Quastion_01) {
    facts.OpeningEnded = DataController::instance().IsFlagIsOn(GameFlag::OpeningEvent1_End);
  } else if (FType == FukidashiEventType::GenerateRegion_QA_MURDER_02) {
    // The limit is exclusive: 10 murders leave this false, 11 make it true.
    facts.MurderDoubted = DataController::instance().MurderCount() > 10;
  }
  return PanelQAResult(FType, No, facts);
}

std::optional<PageList> TalkDataList::Get_ED_Talk(EndingType EType, int No) {
  return Present(EndingStage(EType, No));
}

std::optional<PageList> TalkDataList::Get_GivePresent(PresentType PType) {
  return Present(GivePresent(PType));
}

std::optional<PageList> TalkDataList::GetEndingHint(EndingType endingType) {
  return Present(EndingHint(endingType));
}

std::string TalkDataList::GetRandomTalk_CollectScene() { return PickOne(CollectRemarks()); }

std::string TalkDataList::GetBossTalk() { return PickOne(BossRemarks()); }

std::optional<PageList> TalkDataList::Get_TutrialTalk(int index) {
  return Present(Tutorial(index));
}

std::string TalkDataList::Get_TutrialThunderCheer() { return TutorialThunderCheer(); }

std::string TalkDataList::Get_CollectRemark_PartsFull() { return PartsFullRemark(); }

std::string TalkDataList::Get_CollectRemark_MeatFull() { return MeatFullRemark(); }

std::string TalkDataList::Get_CollectRemark_ShieldBroken() { return ShieldBrokenRemark(); }

std::string TalkDataList::Get_CollectRemark_DoorDamage(float DoorLife) {
  // Upper bounds are inclusive: a life of 500 gives set 0, 501 gives set 1, 2000 gives set 2 and
  // 2001 gives set 3. DoorRemarks must have remarks for each of these sets, because PickOne needs
  // a list that is not empty.
  const int band = DoorLife <= 500 ? 0 : DoorLife <= 1000 ? 1 : DoorLife <= 2000 ? 2 : 3;
  return PickOne(DoorRemarks(band));
}

std::string TalkDataList::Get_CollectRemark_DoorBroken() { return DoorBrokenScream(); }

PageList TalkDataList::GetRandomTalk_BackFromCollectScene() {
  PageList talk = PickOne(Greetings());
  // A copy, because the page it comes from is overwritten on the next line. Only the text is
  // carried over; the greeting's own events are replaced.
  const Page last = talk.back();
  talk.back() = Page(last.text, FukidashiEventType::Nothing, FukidashiEventType::MainMenu);
  DataController& dc = DataController::instance();
  if (dc.DoorLife() <= 1000) talk.push_back(GreetingWarning_Door());
  // Reaching the limit exactly already counts as full, for Parts here and for Meat below.
  if (dc.Parts() >= Constants::UpperLimit_Parts) talk.push_back(GreetingWarning_Parts());
  if (dc.Meat() >= Constants::UpperLimit_Meat) talk.push_back(GreetingWarning_Meat());
  return talk;
}

PageList TalkDataList::Get_OpenADURL() { return OpenADURLInvitation(); }
PageList TalkDataList::Get_Opening_Talk1() { return OpeningTalk1(); }
PageList TalkDataList::Get_Opening_Talk2() { return OpeningTalk2(); }
PageList TalkDataList::Get_Opening_AlertTalk() { return OpeningAlertTalk(); }
PageList TalkDataList::Get_Opening2_WelcomeBack() { return Opening2WelcomeBack(); }
PageList TalkDataList::Get_DoorBrokenTalk() { return DoorBrokenTalk(); }
PageList TalkDataList::Get_RegenerateNotYet() { return RegenerateNotYet(); }
PageList TalkDataList::Get_TalkMenuOpen() { return TalkMenuOpen(); }
PageList TalkDataList::Get_ADCompleted_Love() { return ADCompletedLove(); }
PageList TalkDataList::Get_ADCompleted_Parts() { return ADCompletedParts(); }
PageList TalkDataList::Get_ADFailed() { return ADFailed(); }
PageList TalkDataList::Get_TaberuPredetorWarning() { return TaberuPredetorWarning(); }
PageList TalkDataList::Get_RegenerationHint() { return RegenerationHint(); }
PageList TalkDataList::Get_ShortOfParts() { return ShortOfParts(); }
PageList TalkDataList::Get_ShortOfMeat() { return ShortOfMeat(); }
PageList TalkDataList::Get_UpgradeMax() { return UpgradeMax(); }
PageList TalkDataList::Get_UpgradeShortOfParts() { return UpgradeShortOfParts(); }
PageList TalkDataList::Get_BuyShortOfMoney() { return BuyShortOfMoney(); }

PageList TalkDataList::Get_ComputerTalk(ComputerTalkType type) {
  const auto& talks = ComputerTalks();
  // The enum value serves as the index, so ComputerTalks must keep the order of ComputerTalkType.
  // A value past the end gets the first announcement.
  const auto index = static_cast<size_t>(type);
  return OnePage(index < talks.size() ? talks[index] : talks.front());
}

PageList TalkDataList::Get_EndingScene_Talk1() { return EndingSceneTalk1(); }
PageList TalkDataList::Get_EndingScene_Talk2() { return EndingSceneTalk2(); }
PageList TalkDataList::Get_CommentScene_Negirai() { return CommentNegirai(); }
PageList TalkDataList::Get_CommentScene_Finish() { return CommentFinish(); }

// Builds the scene in speaking order. For ED01_HoneyMoon with 2 endings missing and Loops at 3 it
// gives 12 pages: five up to her remark on the title, one on the missing endings, two for this
// ending, two on upgrades, one announcing loop 4, and the farewell.
PageList TalkDataList::Get_CommentSceneTalk(EndingType NowEndingType, int MissingCount, int Loops,
                                            const Page& Negirai, const Page& Finish) {
  PageList talk;
  const auto append = [&talk](PageList pages) {
    for (Page& page : pages) talk.push_back(std::move(page));
  };
  talk.push_back(CommentOpening());
  talk.push_back(Negirai);
  talk.push_back(CommentLeadToTitle());
  talk.push_back(Page(Constants::GetEndingTitle(NowEndingType)));
  talk.push_back(CommentOnReaching(NowEndingType));
  if (MissingCount < 1) {
    append(CommentAllSeen());
  } else {
    talk.push_back(CommentMissing(MissingCount));
  }
  if (NowEndingType == EndingType::ED01_HoneyMoon) append(CommentHoneyMoon());
  append(CommentUpgradesCarryOver());
  talk.push_back(CommentNextLoop(Loops + 1));
  // Has to stay last, because the farewell carries the event that finishes the scene.
  talk.push_back(Finish);
  return talk;
}
