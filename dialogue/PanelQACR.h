#pragma once
// PanelQACR: a question panel. It puts one question up in its own speech
// bubble with a stack of answer buttons under it; the first answer tapped
// locks every button, the panel hides 0.5 s later, and its closing animation
// reports the question and the answer to the main scene
// (IReceiveMainSceneEvent::QAPanelDisappeared), which plays the result talk.
//
// The panel's appear animation calls UpdateFukidashiQuastion once the panel
// is fully on screen; the answers take taps from the frame the question then
// stands whole in its bubble. Its closing animation calls
// NoticeQAPanelDisappeared and then removes the panel.
#include <optional>
#include <string>
#include <vector>

#include "dialogue/Page.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/anim/Cue.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class FukidashiCR;
class SoundCR;

/// One answer button of a question panel.
class FukidashiButtonCR : public eng::Component {
 public:
  eng::Ref<eng::Text> _TextMain;
  int MyNo() const { return _MyNo; }
  void SetMyNo(int no) { _MyNo = no; }
  void SetTextMain(const std::string& caption);

 private:
  int _MyNo = 0;
};

class PanelQACR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(PanelQACR)
 public:
  static constexpr float HIDE_DELAY = 0.5f;

  /// The main scene object; receives QAPanelDisappeared. Set by the opener.
  eng::Ref<eng::GameObject> _EventReceiver;
  /// May be absent. Set by the opener.
  eng::Ref<SoundCR> _SC;
  /// The answer button template (FukidashiButtonCR and a UI button).
  eng::Template _PrefabFukidashiButton;
  /// Stacks the answer buttons top to bottom in creation order.
  eng::Ref<eng::GameObject> _VerticalLayouter;
  /// Whether the rewarded ad that gives Love can be shown (the talk menu then
  /// may offer it). Set by the opener before UpdatePanelQA.
  bool LoveAdReady = false;
  /// The bubble that shows the question.
  eng::Ref<FukidashiCR> _FukidashiQuestion;

  /// Builds the question and its answers; false (no buttons) when EType is not a question.
  bool UpdatePanelQA(FukidashiEventType EType);
  void CreateFukidashiButton(const std::string& StringText, int No);
  /// Gives the question page to the panel's bubble (the appear animation's cue).
  void UpdateFukidashiQuastion();
  /// Opens the answers once the question is whole.
  void Update() override;
  /// Reports the question and the answer (the closing animation's cue).
  void NoticeQAPanelDisappeared();

  FukidashiEventType EType() const { return _EType; }
  int AnswerNo() const { return _AnswerNo; }
  /// The answer buttons in stacking order.
  const std::vector<eng::Ref<eng::GameObject>>& Buttons() const { return _Buttons; }
  /// What a tap on the button numbered No does.
  void AnswerTapped(int No);

 private:
  std::optional<PageList> _ListPages;
  FukidashiEventType _EType = FukidashiEventType::Nothing;
  int _AnswerNo = 0;
  bool _QuestionGiven = false;
  bool _AnswersOpen = false;
  std::vector<eng::Ref<eng::GameObject>> _Buttons;
};
