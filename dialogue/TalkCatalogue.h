#pragma once
// Every talk, remark and question of the game in one list, with a label
// saying where it is used: for reviewing the writing (tools/print_talks) and
// for checks that must see all of it (every page fits the bubble, no line is
// repeated by accident). Talks that depend on game state or chance are listed
// in every version (all 52 chats, all 9 greetings, both results of question
// 12's evasion, the talk menu with and without its ad answer...).
#include <string>
#include <vector>

#include "dialogue/Page.h"
#include "dialogue/QuestionList.h"

struct CatalogueTalk {
  std::string label;
  PageList pages;
};

struct CatalogueLine {
  std::string label;
  std::string text;
};

struct CatalogueQuestion {
  std::string label;
  FukidashiEventType EType = FukidashiEventType::Nothing;
  Question question;
};

class TalkCatalogue {
 public:
  /// Every talk of the library, in a stable order.
  static std::vector<CatalogueTalk> Talks();
  /// Every one-line remark (the collect scene says these without a talk list).
  static std::vector<CatalogueLine> Lines();
  /// Every question in every version of its captions.
  static std::vector<CatalogueQuestion> Questions();
};
