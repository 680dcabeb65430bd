#pragma once
// FukidashiCR: the speech bubble. It reveals each page of its talk letter by
// letter, completes the page on a tap, moves to the next page on the next tap
// and closes after the last page. At the moment a page is put up and the
// moment it is left it sends the page's event codes to its receiver; it never
// acts on them itself.
//
// A tap is the primary pointer going down in a frame, anywhere on the screen.
// Order around one tap after a page has fully appeared: the page end of the
// page left, then the page set of the next one, both before any letter of the
// new page is drawn.
#include <optional>
#include <string>

#include "dialogue/Page.h"
#include "engine/Object.h"
#include "services/HiddenController.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class FukidashiCR : public HiddenController {
 public:
  /// Seconds between showing a hidden bubble and putting up its first page.
  static constexpr float FUKIDASHI_APPEAR_ANIMATION_TIME = 0.25f;

  /// Where the page text is drawn.
  eng::Ref<eng::Text> _TextFukidashi;
  /// Receiver of IRecieveFukidashiEvent messages; set by the bubble's creator.
  eng::Ref<eng::GameObject> _FukidashiEventReceiver;

  /// Seconds per character of the letter-by-letter reveal.
  float _IntervalForCharacterDisplay = 0.05f;
  /// Close the bubble after the last page is left.
  bool CloseAtEnd = true;
  /// Seconds from leaving the last page to hiding, when CloseAtEnd.
  float CloseTimeForAtEnd = 0;
  /// Ignore taps. Set by the bubble when the last page is left; cleared only from outside.
  bool Untouchable = false;
  /// Close without a tap once the current page has fully appeared (one-shot).
  bool AutoClose = false;
  /// Seconds from full appearance to closing, when AutoClose.
  float CloseTimeForAutoClose = 2.0f;

  /// Starts a new talk; an absent list (std::nullopt) is reported and shows nothing.
  void SetPageList(std::optional<PageList> list);
  void SetPageList(PageList list) { SetPageList(std::optional<PageList>(std::move(list))); }
  /// The current talk (absent before a list is given, or after an absent one).
  const std::optional<PageList>& GetPageList() const { return _PageList; }
  bool FukidashiIsAlive() const { return _FukidashiIsAlive; }
  /// True once the game clock is strictly past the page's start plus its duration.
  bool IsCompleteDisplayText() const;
  /// Pages put up so far (the index of the next page).
  int CurrentPage() const { return _CurrentPage; }
  /// Text of the page on display.
  const std::string& CurrentText() const { return _CurrentText; }

  /// Puts up the next page.
  void SetNextLine();
  /// Clears the text and hides the bubble.
  void Hide() override;

  void Update() override;

 private:
  void SendPageEnded();
  void ShowCharacters(int count);

  std::optional<PageList> _PageList;
  int _CurrentPage = 0;
  std::string _CurrentText;
  /// Characters (UTF-16 units) of _CurrentText, and the byte offset after each.
  int _TextLength = 0;
  float _TimeUntilDisplay = 0;
  double _TimeElapsed = 1.0;
  int _LastUpdateCharacter = -1;
  bool _FukidashiIsAlive = true;
  std::string _shown;  // reused buffer of the visible characters
};
