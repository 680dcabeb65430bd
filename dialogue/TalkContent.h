#pragma once
// The talk library's raw content, apart from the rules that choose it.
//
// TalkDataList (the public library) builds its talks from these; the talk
// catalogue, the review printer and the tests read them directly, so that
// talks that depend on game state or chance (the 52 chats, the 9 greetings,
// both versions of a question's result) can all be listed and checked.
#include <string>
#include <utility>
#include <vector>

#include "data/Enums.h"
#include "dialogue/Page.h"

namespace TalkContent {

/// A page; written P("text", pre, after) in the content files.
inline Page P(std::string text, FukidashiEventType pre = FukidashiEventType::Nothing,
              FukidashiEventType after = FukidashiEventType::Nothing) {
  return Page(std::move(text), pre, after);
}

/// What a question's result may depend on besides the question and the answer.
struct ResultFacts {
  /// The first opening is over (story flag OpeningEvent1_End).
  bool OpeningEnded = false;
  /// The murder count is above 10: she does not believe an evasion.
  bool MurderDoubted = false;
};

// Rebuild talks (TalkContent_Regions.cpp).
PageList RegionMachine(RegionType RType);
PageList RegionFlesh(RegionType RType);
PageList ConfessSin(int FleshCount);
PageList Suspicion(int FleshCount);

// Question results (TalkContent_PanelQA.cpp and TalkContent_Presents.cpp).
// The chat answer of the talk menu is not here: the chat rule picks a chat.
PageList PanelQAResult(FukidashiEventType FType, int No, const ResultFacts& facts);
/// The present results (questions 18 ... 31); empty for any other pair.
PageList PresentResult(FukidashiEventType FType, int No);
/// The refusal when three chats were told within three minutes.
PageList ChatRefusal();

// Chats (TalkContent_Chats.cpp): the 52 chat talks as written, before their
// last page is made to reopen the talk menu.
std::vector<PageList> Chats();

// Endings (TalkContent_Endings.cpp).
/// Stage No of the ending; empty when the ending has no such stage.
PageList EndingStage(EndingType EType, int No);
/// Empty for a value that is not an ending.
PageList EndingHint(EndingType EType);

// Presents (TalkContent_Presents.cpp). Empty for a value that is not a present.
PageList GivePresent(PresentType PType);
/// The 1,395-character page of program text she spouts on the supplement.
const std::string& SupplementProgramText();

// Collect scene (TalkContent_Collect.cpp).
/// Tutorial step; empty for a step the tutorial does not have.
PageList Tutorial(int index);
/// The tutorial steps that exist, in script order.
const std::vector<int>& TutorialIndexes();
std::string TutorialThunderCheer();
const std::vector<std::string>& CollectRemarks();
const std::vector<std::string>& BossRemarks();
/// Door-blow comments for the door's life after the blow: band 0 is at most
/// 500, 1 at most 1000, 2 at most 2000, 3 above 2000.
const std::vector<std::string>& DoorRemarks(int band);
std::string PartsFullRemark();
std::string MeatFullRemark();
std::string ShieldBrokenRemark();
std::string DoorBrokenScream();

// Main scene (TalkContent_MainScene.cpp).
/// The 9 greetings after a visit to the collect scene, without events.
std::vector<PageList> Greetings();
Page GreetingWarning_Door();
Page GreetingWarning_Parts();
Page GreetingWarning_Meat();
PageList OpenADURLInvitation();
PageList OpeningTalk1();
PageList OpeningTalk2();
PageList OpeningAlertTalk();
PageList Opening2WelcomeBack();
PageList DoorBrokenTalk();
PageList RegenerateNotYet();
PageList TalkMenuOpen();
PageList ADCompletedLove();
PageList ADCompletedParts();
PageList ADFailed();
PageList TaberuPredetorWarning();
PageList RegenerationHint();
PageList ShortOfParts();
PageList ShortOfMeat();
PageList UpgradeMax();
PageList UpgradeShortOfParts();
PageList BuyShortOfMoney();
/// Indexed by ComputerTalkType.
const std::vector<std::string>& ComputerTalks();

// Story scenes (TalkContent_StoryScenes.cpp).
PageList EndingSceneTalk1();
PageList EndingSceneTalk2();
PageList CommentNegirai();
PageList CommentFinish();
Page CommentOpening();
Page CommentLeadToTitle();
/// The line after the ending's title, in the tone of that ending.
Page CommentOnReaching(EndingType EType);
/// Three pages: every ending has been seen.
PageList CommentAllSeen();
/// One page stating how many endings are missing.
Page CommentMissing(int MissingCount);
/// Two pages for the first ending.
PageList CommentHoneyMoon();
/// Two pages: the upgrades carry over.
PageList CommentUpgradesCarryOver();
/// One page starting loop number NextLoop.
Page CommentNextLoop(int NextLoop);

}  // namespace TalkContent
