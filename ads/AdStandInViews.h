#pragma once
// The pictures of the stand-in ad and consent services: components of the
// two templates "ads/AdStandIn" and "ads/ConsentDialog". The services set the
// callbacks; the views only draw, count down and report the buttons.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Button;
class RectTransform;
class GameObject;
class Text;
}  // namespace eng
class HiddenController;

/// The full-screen promo of the stand-in ad: a countdown, then the reward; the
/// close button appears after CloseAfter seconds.
class AdStandInView : public eng::Component {
 public:
  eng::Text* _TextCountdown = nullptr;
  eng::Text* _TextNotice = nullptr;
  eng::Ref<eng::Button> _ButtonClose;
  eng::Ref<eng::GameObject> _RewardBadge;
  /// The countdown's ring, put away when the reward is earned.
  eng::Ref<eng::GameObject> _Countdown;
  HiddenController* _Hidden = nullptr;

  /// Seconds of the promo and of the wait before it may be closed.
  float Seconds = 5;
  float CloseAfter = 2;

  std::function<void()> OnFinished;  // the countdown reached zero
  std::function<void()> OnClosed;    // the close button was pressed

  /// Seconds shown so far (unscaled).
  float Elapsed() const { return elapsed_; }
  bool Finished() const { return finished_; }

  void Start() override;
  void Update() override;

 private:
  void Close();
  void ShowCountdown();

  float elapsed_ = 0;
  int shownSeconds_ = -1;
  bool finished_ = false;
  bool closed_ = false;
};

/// The stand-in consent form: a card at the top of the screen with agree,
/// decline and a link to the privacy policy. It does not hold the game up: a
/// tap anywhere else puts it away unanswered (it is asked again at the next
/// start, and no ad is requested meanwhile), and that tap still reaches the game.
class ConsentDialogView : public eng::Component {
 public:
  enum class Result { Agreed, Declined, Later };

  eng::Ref<eng::Button> _ButtonAgree;
  eng::Ref<eng::Button> _ButtonDecline;
  eng::Ref<eng::Button> _ButtonPrivacy;
  /// The card; a tap outside it is a tap on the game.
  eng::Ref<eng::RectTransform> _Card;
  HiddenController* _Hidden = nullptr;
  /// Seconds the card takes to come to rest; its buttons take taps after that.
  float SettleSeconds = 0.3f;

  /// Called once with what the player did.
  std::function<void(Result result)> OnAnswer;

  void Start() override;
  void Update() override;

 private:
  void Answer(Result result);
  bool answered_ = false;
  bool settled_ = false;
  float elapsed_ = 0;
};
