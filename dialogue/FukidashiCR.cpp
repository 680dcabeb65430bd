#include "dialogue/FukidashiCR.h"

#include <algorithm>
#include <cmath>

#include "dialogue/FukidashiReceiver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

constexpr const char* kCantHandle = "IReceiveFukidashiEvent Cant't Handle Event!";

// UTF-16 units of a character (those outside the basic plane take two).
int Utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

int Utf16Length(const std::string& s) {
  int units = 0;
  for (size_t i = 0; i < s.size();) units += Utf16Units(eng::DecodeUtf8(s, i));
  return units;
}

// Byte length of the longest prefix of `s` that takes at most `units` UTF-16
// units; a character is never cut in half.
size_t PrefixBytes(const std::string& s, int units) {
  size_t i = 0;
  int used = 0;
  while (i < s.size()) {
    size_t next = i;
    const int u = Utf16Units(eng::DecodeUtf8(s, next));
    if (used + u > units) break;
    used += u;
    i = next;
  }
  return i;
}

// A tap on the bubble begins in a frame when the primary pointer goes down in
// it, anywhere but on a button: a press on the back button (or any other) is
// that button's alone.
bool TapBegan() {
  if (!eng::Input::GetMouseButtonDown(0)) return false;
  const eng::UISystem* ui = eng::UISystem::Current();
  if (!ui) return true;
  eng::Button* button;
  eng::ScrollRect* scroll;
  eng::UISystem::FindHandlers(ui->Raycast(eng::Input::mousePosition().xy()), button, scroll);
  return button == nullptr;
}

}  // namespace

void FukidashiCR::SetPageList(std::optional<PageList> list) {
  _PageList = std::move(list);
  if (!_PageList) {
    eng::Log::Warning("FukidashiController PageList is Null!");
    return;
  }
  if (!_FukidashiIsAlive) {
    eng::Log::Warning("吹き出しは消えるところです。新しく生成してね。");
    return;
  }
  _CurrentPage = 0;
  if (_TextFukidashi && _TextFukidashi->gameObject()) _TextFukidashi->gameObject()->SetActive(true);
  if (IsShowing()) {
    SetNextLine();
  } else {
    Show();
    DelayMethod(FUKIDASHI_APPEAR_ANIMATION_TIME, [this] { SetNextLine(); });
  }
}

bool FukidashiCR::IsCompleteDisplayText() const {
  return eng::Time::time() > _TimeElapsed + _TimeUntilDisplay;
}

void FukidashiCR::SetNextLine() {
  if (!_PageList || _CurrentPage >= static_cast<int>(_PageList->size())) return;
  // Copied: the receiver may replace this bubble's list while handling the page.
  const Page page = (*_PageList)[_CurrentPage];
  if (_FukidashiEventReceiver) {
    if (auto* r = eng::FindReceiver<IRecieveFukidashiEvent>(_FukidashiEventReceiver.get())) {
      r->FukidashiNewPageSet(page);
    } else {
      eng::Log::Info(kCantHandle);
    }
  }
  _CurrentText = page.text;
  eng::Log::Info("Fukidashi page: " + _CurrentText);  // what she says, for logs and scripts to follow
  _TextLength = Utf16Length(_CurrentText);
  _CurrentPage += 1;
  _TimeUntilDisplay = _IntervalForCharacterDisplay * static_cast<float>(_TextLength);
  _TimeElapsed = eng::Time::time();
  _LastUpdateCharacter = -1;
}

void FukidashiCR::SendPageEnded() {
  if (!_PageList || _PageList->empty()) return;
  auto* r = eng::FindReceiver<IRecieveFukidashiEvent>(_FukidashiEventReceiver.get());
  if (!r) return;
  const Page page = (*_PageList)[std::max(_CurrentPage - 1, 0)];
  r->FukidashiPageEnded(page);
}

void FukidashiCR::Hide() {
  _CurrentText.clear();
  _TextLength = 0;
  _LastUpdateCharacter = -1;
  _shown.clear();
  if (_TextFukidashi) _TextFukidashi->SetText("");
  if (auto* r = eng::FindReceiver<IRecieveFukidashiEvent>(_FukidashiEventReceiver.get())) r->FukidashiDissapeared();
  HiddenController::Hide();
}

void FukidashiCR::ShowCharacters(int count) {
  _shown.assign(_CurrentText, 0, PrefixBytes(_CurrentText, count));
  if (_TextFukidashi) _TextFukidashi->SetText(_shown);
}

void FukidashiCR::Update() {
  if (!_PageList || _PageList->empty() || !IsShowing()) return;
  if (_CurrentText.empty()) return;

  const double now = eng::Time::time();
  const bool tap = TapBegan();
  if (now > _TimeElapsed + _TimeUntilDisplay) {
    if (AutoClose) {
      AutoClose = false;
      _FukidashiIsAlive = false;
      DelayMethod(CloseTimeForAutoClose, [this] {
        SendPageEnded();
        Hide();
      });
    }
    if (_CurrentPage < static_cast<int>(_PageList->size()) && tap) {
      if (Untouchable) return;
      SendPageEnded();
      SetNextLine();
    } else if (tap) {
      if (Untouchable) return;
      SendPageEnded();
      Untouchable = true;
      if (CloseAtEnd) DelayMethod(CloseTimeForAtEnd, [this] { Hide(); });
    }
  } else if (tap) {
    if (Untouchable) return;
    _TimeUntilDisplay = 0;
  }

  // A handler above may have hidden the bubble or emptied its page.
  if (_CurrentText.empty()) return;
  float fraction = _TimeUntilDisplay > 0 ? static_cast<float>((now - _TimeElapsed) / _TimeUntilDisplay) : 1.0f;
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  const int count = static_cast<int>(fraction * static_cast<float>(_TextLength));
  if (count < 1 || count == _LastUpdateCharacter) return;
  ShowCharacters(count);
  _LastUpdateCharacter = count;
  if (_FukidashiEventReceiver) {
    if (auto* r = eng::FindReceiver<IRecieveFukidashiEvent>(_FukidashiEventReceiver.get())) r->FukidashiTextUpdate();
    else eng::Log::Info(kCantHandle);
  }
}
