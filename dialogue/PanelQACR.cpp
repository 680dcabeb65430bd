#include "dialogue/PanelQACR.h"

#include "dialogue/FukidashiCR.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "dialogue/QuestionList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

void FukidashiButtonCR::SetTextMain(const std::string& caption) {
  if (_TextMain) _TextMain->SetText(caption);
}

const eng::CueTable<PanelQACR>& PanelQACR::Cues() {
  static const eng::CueTable<PanelQACR> table{
      {"UpdateFukidashiQuastion", &PanelQACR::UpdateFukidashiQuastion},
      {"NoticeQAPanelDisappeared", &PanelQACR::NoticeQAPanelDisappeared},
  };
  return table;
}

bool PanelQACR::UpdatePanelQA(FukidashiEventType EType) {
  _EType = EType;
  std::optional<Question> q = QuestionList::GetQuestion(EType, LoveAdReady);
  if (!q) return false;
  _ListPages = PageList{Page(q->text)};
  for (const auto& a : q->answers) CreateFukidashiButton(a.caption, a.No);
  return true;
}

void PanelQACR::CreateFukidashiButton(const std::string& StringText, int No) {
  eng::GameObject* parent = _VerticalLayouter ? _VerticalLayouter.get() : gameObject();
  eng::GameObject* obj = _PrefabFukidashiButton.Instantiate(parent);
  if (!obj) return;
  obj->name = "Button_Answer_" + std::to_string(_Buttons.size() + 1);
  if (auto* fb = obj->GetComponent<FukidashiButtonCR>()) {
    fb->SetTextMain(StringText);
    fb->SetMyNo(No);
  }
  if (auto* b = obj->GetComponentInChildren<eng::Button>(true)) {
    // Answers take taps once the question is up, not while the panel comes in
    // (a tap meant for the previous page must not answer).
    b->interactable = false;
    b->onClick.AddListener([this, No] { AnswerTapped(No); });
  }
  _Buttons.emplace_back(obj);
}

void PanelQACR::AnswerTapped(int No) {
  if (_AnswerNo != 0) return;  // the buttons are locked; a tap in the same frame counts once
  for (auto& ref : _Buttons) {
    _AnswerNo = No;
    if (_SC) _SC->ButtonLong();
    if (ref)
      if (auto* b = ref->GetComponentInChildren<eng::Button>(true)) b->interactable = false;
    DelayMethod(HIDE_DELAY, [this] {
      if (auto* h = gameObject()->GetComponent<HiddenController>()) h->Hide();
    });
  }
}

void PanelQACR::UpdateFukidashiQuastion() {
  if (!_ListPages) return;
  if (_FukidashiQuestion) _FukidashiQuestion->SetPageList(*_ListPages);
  _QuestionGiven = true;
}

void PanelQACR::Update() {
  // The answers open once the panel is fully in (its appear animation ends
  // with the cue above) and the question stands whole in the bubble.
  if (_AnswersOpen || !_QuestionGiven || _AnswerNo != 0) return;
  if (_FukidashiQuestion &&
      (_FukidashiQuestion->CurrentText().empty() || !_FukidashiQuestion->IsCompleteDisplayText()))
    return;
  _AnswersOpen = true;
  for (auto& ref : _Buttons)
    if (ref)
      if (auto* b = ref->GetComponentInChildren<eng::Button>(true)) b->interactable = true;
}

void PanelQACR::NoticeQAPanelDisappeared() {
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(_EventReceiver.get());
  if (!r) {
    eng::Log::Info(IReceiveMainSceneEvent::kCantHandle);
    return;
  }
  r->QAPanelDisappeared(_EType, _AnswerNo);
}
