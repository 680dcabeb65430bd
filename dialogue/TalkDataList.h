#pragma once
// TalkDataList: every fixed talk of the game and the rules that pick one.
//
// Each function builds a new list of new pages on every call; the caller owns
// it and may change it before handing it to a speech bubble. Functions that
// have no talk for their argument return nothing (std::nullopt); the bubble
// reports an absent list. The wording is the game's writing; the number of
// pages, their order, faces and events are what the scenes script against, so
// they are fixed (dialogue/tests check them against the tables).
//
// State-dependent talks (the chat rule, the greeting, the murder questions)
// read and write game state through DataController and the wall clock through
// platform::Clock; random choices use eng::Random.
#include <optional>
#include <string>

#include "data/Enums.h"
#include "dialogue/Page.h"

/// The laboratory computer's announcements (one page each, square bubble).
enum class ComputerTalkType {
  Regenerate1,         ///< position A: the resources for a rebuild have accumulated
  Regenerate2,         ///< position B: the rebuild process starts
  Ending1,             ///< A: the body construction program starts
  Ending2,             ///< B: the brain is mounted, nerve connection starts
  Ending3,             ///< A: warning, an intruder inside the laboratory
  Ending4,             ///< B: the defence line is about to be broken through
  PoisonAlert1,        ///< A: a leak of a harmful substance
  PoisonAlert2,        ///< B: researchers must evacuate
  SuiSide1,            ///< A: the specimen disposal program has been run
  SuiSide2,            ///< B: disposal begins, the drug is being injected
};

class TalkDataList {
 public:
  // --- rebuilding her body ------------------------------------------------
  /// Her comment on a region rebuilt as machine; –/GRAF for Hair and Count.
  static PageList Get_GenerateRegion_Machine(RegionType RType);
  /// Her comment on a region rebuilt as flesh; –/GRAF for Hair and Count.
  static PageList Get_GenerateRegion_Flesh(RegionType RType);
  /// A flesh region after she knows of the killings (4 and 5 end in her suicide).
  static PageList Get_GeneratRegion_ConfessSin(int FleshCount);
  /// Her suspicion about the Meat, appended at the first and the fourth flesh region.
  static PageList Get_GenerateRegion_Suspicion(int FleshCount);
  /// The whole talk after a rebuild: the machine, flesh or confession talk,
  /// with the suspicion appended at the first and fourth flesh region.
  static PageList Get_GenerateRegion_Talk(RegionType RType, RegionStatus RStatus, int FleshCount,
                                          bool ConfessSin);

  // --- questions ------------------------------------------------------------
  /// The result talk of question FType answered with No. The talk menu's chat
  /// answer applies the chat rule (three chats in three minutes, 52 without
  /// repetition); question 12's evasion reads the murder count.
  static PageList Get_PanelQA_Result(FukidashiEventType FType, int No);

  // --- endings, presents, hints ---------------------------------------------
  /// Stage No (0 ... 3) of an ending's talk; nothing for a stage it lacks.
  static std::optional<PageList> Get_ED_Talk(EndingType EType, int No);
  /// Her reaction when the present is given.
  static std::optional<PageList> Get_GivePresent(PresentType PType);
  /// The hint of an ending: its name, its conditions, then back to the list.
  static std::optional<PageList> GetEndingHint(EndingType endingType);

  // --- collect scene ----------------------------------------------------------
  /// One of her 17 remarks during play, chosen uniformly.
  static std::string GetRandomTalk_CollectScene();
  /// One of her 15 remarks while a boss is in the field, chosen uniformly.
  static std::string GetBossTalk();
  /// A one-page tutorial step; nothing for a step the tutorial does not have.
  static std::optional<PageList> Get_TutrialTalk(int index);
  /// Her cheer after the first practice strike of the thunder tutorial.
  static std::string Get_TutrialThunderCheer();
  /// The Parts store is full (after a digestion or a bonus part).
  static std::string Get_CollectRemark_PartsFull();
  /// The Meat store is full; she is puzzled.
  static std::string Get_CollectRemark_MeatFull();
  /// The shield has been broken.
  static std::string Get_CollectRemark_ShieldBroken();
  /// Her comment on a blow to the door, from the set for the door's life
  /// after the blow (at most 500, 1000, 2000, or more), chosen uniformly.
  static std::string Get_CollectRemark_DoorDamage(float DoorLife);
  /// Her long scream when the door breaks.
  static std::string Get_CollectRemark_DoorBroken();

  // --- main scene -------------------------------------------------------------
  /// Greeting after a visit to the collect scene: its last page opens the main
  /// menu; warnings about the door, full Parts and full Meat follow.
  static PageList GetRandomTalk_BackFromCollectScene();
  /// The invitation to look at the maker's other games.
  static PageList Get_OpenADURL();
  /// First opening, after the tap to start (ends with the title).
  static PageList Get_Opening_Talk1();
  /// First opening, after the title (ends with her first question).
  static PageList Get_Opening_Talk2();
  /// First opening, 3 s after the alarm (ends the opening).
  static PageList Get_Opening_AlertTalk();
  /// Second opening: welcome back after the tutorial (ends with her question).
  static PageList Get_Opening2_WelcomeBack();
  /// After the door broke in the collect scene (ends with the main menu).
  static PageList Get_DoorBrokenTalk();
  /// The regenerate button before the second opening.
  static PageList Get_RegenerateNotYet();
  /// The talk mode: one page that opens the talk menu.
  static PageList Get_TalkMenuOpen();
  /// A rewarded ad finished: Love or Parts, then the talk menu again.
  static PageList Get_ADCompleted_Love();
  static PageList Get_ADCompleted_Parts();
  /// A rewarded ad was skipped or failed: the talk menu again.
  static PageList Get_ADFailed();
  /// The eater was given the human-eating modification (ends with its question).
  static PageList Get_TaberuPredetorWarning();
  /// The first regeneration: hold a button to inject.
  static PageList Get_RegenerationHint();
  /// Injecting while out of Parts / out of Meat.
  static PageList Get_ShortOfParts();
  static PageList Get_ShortOfMeat();
  /// Upgrade shop: already at the maximum / Parts short for a level / money
  /// short for a purchase.
  static PageList Get_UpgradeMax();
  static PageList Get_UpgradeShortOfParts();
  static PageList Get_BuyShortOfMoney();
  /// One announcement of the laboratory computer.
  static PageList Get_ComputerTalk(ComputerTalkType type);

  // --- story scenes -------------------------------------------------------------
  /// The ending scene's first talk (7 pages, the last one advances the scene).
  static PageList Get_EndingScene_Talk1();
  /// The ending scene's second talk (13 pages, the last one records and titles).
  static PageList Get_EndingScene_Talk2();
  /// The comment scene's three alternative thank-you pages.
  static PageList Get_CommentScene_Negirai();
  /// The comment scene's three alternative farewells (each ends the scene).
  static PageList Get_CommentScene_Finish();
  /// The comment scene's whole talk. MissingCount is the number of endings not
  /// yet reached, Loops the loop count already raised by the recorded ending;
  /// Negirai and Finish are the pages chosen from the two lists above.
  static PageList Get_CommentSceneTalk(EndingType NowEndingType, int MissingCount, int Loops,
                                       const Page& Negirai, const Page& Finish);
};
