#pragma once
// The consent service the game asks before any ad is requested, shaped by
// what a phone's consent-management SDK offers. The desktop and web builds
// use the game's own stand-in (ads/StandInConsentSdk), which keeps the answer
// in the preference store under a key of its own.
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct ConsentError {
  int code = 0;
  std::string message;
};

struct ConsentRequestParameters {
  /// The user is under the age of consent.
  bool tagForUnderAgeOfConsent = false;
};

class ConsentSdk {
 public:
  using ErrorCallback = std::function<void(std::optional<ConsentError> error)>;

  virtual ~ConsentSdk() = default;

  /// Brings the consent information up to date; the callback gets an error when that failed.
  virtual void Update(const ConsentRequestParameters& parameters, ErrorCallback onUpdated) = 0;
  /// Shows the consent form if the law requires an answer that is not yet
  /// given; the callback comes when the form is dismissed (or at once when none
  /// is needed), with an error if the form could not be shown.
  virtual void LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) = 0;
  /// Whether ads may be requested now.
  virtual bool CanRequestAds() const = 0;
  /// Forgets the stored answer, so the form is shown again when required.
  virtual void Reset() = 0;
  /// Whether the user must be offered a way to change the answer.
  virtual bool PrivacyOptionsRequired() const = 0;
  /// Shows the form again so the user can change the answer.
  virtual void ShowPrivacyOptionsForm(ErrorCallback onDismissed) = 0;
};

}  // namespace platform
