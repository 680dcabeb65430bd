#pragma once
// The questions of the question panel: the question text and the answer
// captions in button order, for every page event that is a question.
//
// The panel shows the text as a single page in its own bubble and makes one
// button per answer, top to bottom in the order given here; the number of the
// tapped answer goes back with the question, and the talk library gives the
// result talk for the pair (TalkDataList::Get_PanelQA_Result).
#include <optional>
#include <string>
#include <vector>

#include "dialogue/FukidashiEventType.h"

struct QuestionAnswer {
  /// The answer number reported when the button is tapped.
  int No = 0;
  /// The button caption (tags such as 【嘘】 included).
  std::string caption;
};

struct Question {
  std::string text;
  /// In button order, top first.
  std::vector<QuestionAnswer> answers;
};

class QuestionList {
 public:
  /// Answer number of the talk menu's "nothing" answer.
  static constexpr int TALK_MENU_NOTHING = 999;
  /// Minutes that must pass after a rewarded ad before the talk menu offers another.
  static constexpr double AD_INTERVAL_MINUTES = 3.0;

  /// Whether the event opens a question panel.
  static bool IsQuestion(FukidashiEventType EType);

  /// The question for EType, or nothing when EType is not a question. The lie
  /// and confession tags of the murder questions follow the murder count held
  /// by DataController. The talk menu offers an ad answer only when the
  /// rewarded ad that gives Love is ready (LoveAdReady, from the ad
  /// controller) and at least three minutes have passed since an ad was last
  /// started; the answer is then, by a fair draw, Love (2) or Parts (5).
  static std::optional<Question> GetQuestion(FukidashiEventType EType, bool LoveAdReady);

  /// The same without reading any state: MurderCount decides the tags and
  /// AdAnswerNo (0 for none, 2 or 5) the talk menu's ad answer.
  static std::optional<Question> BuildQuestion(FukidashiEventType EType, int MurderCount,
                                               int AdAnswerNo);
};
