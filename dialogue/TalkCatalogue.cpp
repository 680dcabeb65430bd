/*
 * Calls the content functions with fixed inputs and gathers the results into labelled lists, where
 * the game itself would let state or chance choose. Two of the three lists start from the
 * questions: AllQuestions finds the events that are questions, QuestionVersions gives their
 * differing caption sets, and Talks asks for a result for each answer number found in those sets.
 * Lines holds the remarks that are plain strings and not pages. Nothing is kept between calls, and
 * entries come out in the order in which the code adds them.
 */
#include "dialogue/TalkCatalogue.h"

#include "data/Constants.h"
#include "dialogue/TalkContent.h"
#include "dialogue/TalkDataList.h"

using namespace TalkContent;

namespace {

constexpr RegionType kRegions[] = {RegionType::L_Leg, RegionType::R_Arm, RegionType::R_Leg,
                                   RegionType::L_Arm, RegionType::Body,  RegionType::Head,
                                   RegionType::Hair};

// Talks walks this list for the stages, the hints, the titles and the lines after the title. It is
// written by hand, so an ending left out here is missing from all four without any error.
constexpr EndingType kEndings[] = {EndingType::ED01_HoneyMoon,      EndingType::ED02_LoveAndDead,
                                   EndingType::ED03_ImBrain,        EndingType::ED04_MyWifeIsStrong,
                                   EndingType::ED05_LonlyGoodby,    EndingType::ED06_YouAreMine,
                                   EndingType::ED07_Goodbye};

// Every version of a question's captions that the game can show.
std::vector<Question> QuestionVersions(FukidashiEventType EType) {
  std::vector<Question> versions;
  // One value on each side of the doubt limit, which ResultFacts puts at "above 10": 0 is below it
  // and 11 is the first count beyond it. With the three ad values this makes six builds per
  // question.
  for (int murders : {0, 11}) {
    for (int ad : {0, 2, 5}) {
      auto q = QuestionList::BuildQuestion(EType, murders, ad);
      // An event that is not a question fails on the first build, so the caller gets an empty
      // list.
      if (!q) return versions;
      // A build counts as seen only if text, answer count, numbers and captions all match a kept
      // version. A question that ignores both inputs is built six times and kept once; one that
      // differs only by the ad answer is kept three times.
      bool seen = false;
      for (const Question& v : versions) {
        if (v.text == q->text && v.answers.size() == q->answers.size()) {
          seen = true;
          for (size_t i = 0; i < v.answers.size(); ++i) {
            seen = seen && v.answers[i].No == q->answers[i].No &&
                   v.answers[i].caption == q->answers[i].caption;
          }
        }
        // Stopping at the first match matters: a later version with the same text but other
        // captions would set seen back to false and let a duplicate in.
        if (seen) break;
      }
      if (!seen) versions.push_back(*q);
    }
  }
  return versions;
}

std::vector<FukidashiEventType> AllQuestions() {
  std::vector<FukidashiEventType> questions;
  for (const auto& e : kFukidashiEventNames) {
    if (QuestionList::IsQuestion(e.value)) questions.push_back(e.value);
  }
  return questions;
}

}  // namespace

std::vector<CatalogueTalk> TalkCatalogue::Talks() {
  std::vector<CatalogueTalk> talks;
  // Both parameters are taken by value and moved into the list, so callers can pass temporaries or
  // give up their own list with std::move.
  const auto add = [&talks](std::string label, PageList pages) {
    talks.push_back({std::move(label), std::move(pages)});
  };

  add("Opening: after the tap to start", OpeningTalk1());
  add("Opening: after the title", OpeningTalk2());
  add("Opening: after the alarm", OpeningAlertTalk());
  add("Second opening: welcome back", Opening2WelcomeBack());

  for (RegionType r : kRegions) add("Rebuilt as machine: " + ToString(r), RegionMachine(r));
  for (RegionType r : kRegions) add("Rebuilt as flesh: " + ToString(r), RegionFlesh(r));
  for (int n : {1, 2, 3, 4, 0}) add("Flesh after the confession, flesh count " + std::to_string(n), ConfessSin(n));
  for (int n : {1, 4}) add("Suspicion, flesh count " + std::to_string(n), Suspicion(n));

  for (FukidashiEventType q : AllQuestions()) {
    // The union of the answer numbers over all versions, in order of first appearance. An answer
    // offered in just one version, such as an ad answer, still gets its result listed, and one
    // shared by several versions is listed once.
    std::vector<int> numbers;
    for (const Question& v : QuestionVersions(q)) {
      for (const QuestionAnswer& a : v.answers) {
        bool known = false;
        for (int n : numbers) known = known || n == a.No;
        if (!known) numbers.push_back(a.No);
      }
    }
    for (int no : numbers) {
      if (q == FukidashiEventType::Talk_PanelQA_Open && no == 1) continue;  // a chat, below
      PageList previous;
      // Both facts turn together, so each pair is asked at most twice: all false, then all true.
      // An equal second result is dropped, which leaves one entry for results that depend on
      // neither fact.
      for (bool flag : {false, true}) {
        ResultFacts facts{flag, flag};
        PageList result = PanelQAResult(q, no, facts);
        if (flag && result == previous) continue;
        std::string label = "Answer " + std::to_string(no) + " to " + ToString(q);
        if (q == FukidashiEventType::OpeningEvent_Quastion_01 && no == 4) {
          // This answer is labelled by the opening. A difference in any other pair is put down to
          // the murder count, so a new result that depends on OpeningEnded needs its own branch
          // here.
          label += flag ? " (after the opening)" : " (in the opening)";
        } else if (result != previous && flag) {
          label += " (murder count above 10)";
        }
        // The copy has to be made before the move below, because the second pass compares against
        // it.
        previous = result;
        add(label, std::move(result));
      }
    }
  }
  add("Answer of an unknown question", PanelQAResult(FukidashiEventType::Nothing, 0, {}));
  add("Talk menu: refusal after three chats", ChatRefusal());
  {
    std::vector<PageList> chats = Chats();
    for (size_t i = 0; i < chats.size(); ++i) {
      PageList chat = chats[i];
      // Chats are stored without the event that reopens the talk menu, so it is filled in here. A
      // last page that already has an after event keeps it. Each chat must have at least one page
      // for back() to be valid.
      if (chat.back().AfterEType == FukidashiEventType::Nothing) {
        chat.back().AfterEType = FukidashiEventType::Talk_PanelQA_Open;
      }
      add("Chat " + std::to_string(i), std::move(chat));
    }
  }

  for (EndingType e : kEndings) {
    // Stages run from 0 to 3 at most, and an ending with fewer returns empty lists that are
    // skipped. Ending 1 has two stages, ending 6 has three and the other five have four, which
    // gives 25 entries.
    for (int stage = 0; stage <= 3; ++stage) {
      PageList pages = EndingStage(e, stage);
      if (!pages.empty()) add(ToString(e) + " stage " + std::to_string(stage), std::move(pages));
    }
  }
  for (EndingType e : kEndings) add("Ending hint: " + ToString(e), EndingHint(e));

  // The cast relies on the present values running from 0 to Size - 1 without gaps.
  for (int p = 0; p < EnumInfo<PresentType>::Size; ++p) {
    const auto type = static_cast<PresentType>(p);
    add("Present given: " + ToString(type), GivePresent(type));
  }

  // The step numbers have gaps (14 is followed by 21), so the list of existing steps is used in
  // place of a counter.
  for (int index : TutorialIndexes()) add("Tutorial step " + std::to_string(index), Tutorial(index));

  {
    std::vector<PageList> greetings = Greetings();
    for (size_t i = 0; i < greetings.size(); ++i) {
      add("Back from the collect scene, greeting " + std::to_string(i), std::move(greetings[i]));
    }
  }
  add("Back from the collect scene: warnings (door, Parts, Meat)",
      {GreetingWarning_Door(), GreetingWarning_Parts(), GreetingWarning_Meat()});
  add("Door broken in the collect scene", DoorBrokenTalk());
  add("Regenerate button before the second opening", RegenerateNotYet());
  add("Talk mode", TalkMenuOpen());
  add("Ad watched: Love", ADCompletedLove());
  add("Ad watched: Parts", ADCompletedParts());
  add("Ad skipped or failed", ADFailed());
  add("Other games button", OpenADURLInvitation());
  add("Eater given the human-eating switch", TaberuPredetorWarning());
  add("First regeneration", RegenerationHint());
  add("Injecting without Parts", ShortOfParts());
  add("Injecting without Meat", ShortOfMeat());
  add("Upgrade at its maximum", UpgradeMax());
  add("Upgrade without enough Parts", UpgradeShortOfParts());
  add("Purchase without enough Parts", BuyShortOfMoney());
  {
    const auto& computer = ComputerTalks();
    for (size_t i = 0; i < computer.size(); ++i) {
      add("Laboratory computer " + std::to_string(i), {Page(computer[i])});
    }
  }

  add("Ending scene: first talk", EndingSceneTalk1());
  add("Ending scene: second talk", EndingSceneTalk2());
  add("Comment scene: thanks (one of)", CommentNegirai());
  add("Comment scene: farewells (one of)", CommentFinish());
  PageList titles;
  for (EndingType e : kEndings) titles.push_back(Page(Constants::GetEndingTitle(e)));
  add("Comment scene: ending titles", std::move(titles));
  PageList reached;
  for (EndingType e : kEndings) reached.push_back(CommentOnReaching(e));
  add("Comment scene: after the title, each ending", std::move(reached));
  {
    // Fixed picks from the two lists, so each needs at least two pages. The third argument is one
    // less than the loop in the label: 1 is listed as loop 2, and 7 as loop 8.
    const PageList negirai = CommentNegirai();
    const PageList finish = CommentFinish();
    add("Comment scene after ending 2, six missing, loop 2",
        TalkDataList::Get_CommentSceneTalk(EndingType::ED02_LoveAndDead, 6, 1, negirai[0], finish[0]));
    add("Comment scene after ending 1, all seen, loop 8",
        TalkDataList::Get_CommentSceneTalk(EndingType::ED01_HoneyMoon, 0, 7, negirai[1], finish[1]));
  }
  return talks;
}

std::vector<CatalogueLine> TalkCatalogue::Lines() {
  std::vector<CatalogueLine> lines;
  const auto& remarks = CollectRemarks();
  for (size_t i = 0; i < remarks.size(); ++i) {
    lines.push_back({"Collect scene remark " + std::to_string(i), remarks[i]});
  }
  const auto& boss = BossRemarks();
  for (size_t i = 0; i < boss.size(); ++i) {
    lines.push_back({"Boss remark " + std::to_string(i), boss[i]});
  }
  // Must stay in step with the bands of DoorRemarks. The remarks of one band share a label, as no
  // index is added.
  const char* bands[] = {"at most 500", "at most 1000", "at most 2000", "above 2000"};
  for (int band = 0; band < 4; ++band) {
    for (const std::string& text : DoorRemarks(band)) {
      lines.push_back({std::string("Door hit, life ") + bands[band], text});
    }
  }
  lines.push_back({"Thunder practice: after the first strike", TutorialThunderCheer()});
  lines.push_back({"Parts store full", PartsFullRemark()});
  lines.push_back({"Meat store full", MeatFullRemark()});
  lines.push_back({"Shield broken", ShieldBrokenRemark()});
  lines.push_back({"Door broken", DoorBrokenScream()});
  return lines;
}

std::vector<CatalogueQuestion> TalkCatalogue::Questions() {
  std::vector<CatalogueQuestion> questions;
  for (FukidashiEventType q : AllQuestions()) {
    // The temporary vector lives until the loop ends, so its elements can be moved from. Versions
    // of one question carry the same label and differ only in their content.
    for (Question& v : QuestionVersions(q)) {
      questions.push_back({"Question " + ToString(q), q, std::move(v)});
    }
  }
  return questions;
}
