#pragma once
// ConsentManager: the main scene's part of the consent check. The ad
// controller starts it before ads are prepared; it brings the consent
// information up to date and shows the consent form where an answer is
// required. Failures are logged and nothing else happens: the ad controller
// keeps asking whether ads may be requested. ButtonPrivacyCR opens the
// privacy-policy page.
#include <optional>

#include "engine/Component.h"
#include "platform/ConsentSdk.h"

class ConsentManager : public eng::Component {
 public:
  /// Asks the consent service to update (not under the age of consent).
  void StartCheck();
  /// The update's answer: on success, shows the form if required.
  void OnConsentInfoUpdated(std::optional<platform::ConsentError> consentError);
  /// Forgets the stored answer (a settings control may offer it).
  void ResetConsentInfomation();
};

class ButtonPrivacyCR : public eng::Component {
 public:
  /// Opens the privacy-policy address (the setting PrivacyPolicyUrl).
  void ButtonPrivacyPushed();
};
