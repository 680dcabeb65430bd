/*
 * Brings consent up to date in two chained service calls: the answer to StartCheck's update is
 * posted to the main thread, and only a successful one goes on to the form.
 */
#include "ads/ConsentManager.h"

#include "ads/AdServices.h"
#include "engine/Log.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/UrlOpener.h"

void ConsentManager::StartCheck() {
  platform::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  // The component may go with its scene before the answer comes; the Ref then lets the answer
  // drop.
  eng::Ref<ConsentManager> self(this);
  AdServices::Consent().Update(parameters, [self](std::optional<platform::ConsentError> error) {
    // The service may answer on a thread of its own.
    platform::MainThreadDispatcher::Instance().Post([self, error] {
      if (auto* c = self.get()) c->OnConsentInfoUpdated(error);
    });
  });
}

void ConsentManager::OnConsentInfoUpdated(std::optional<platform::ConsentError> consentError) {
  if (consentError) {
    eng::Log::Error("Consent information update failed: " + consentError->message);
    return;
  }
  // Only a form error is noted here; AdController learns the outcome by polling CanRequestAds.
  AdServices::Consent().LoadAndShowConsentFormIfRequired([](std::optional<platform::ConsentError> formError) {
    if (formError) eng::Log::Error("Consent form error: " + formError->message);
  });
}

void ConsentManager::ResetConsentInfomation() { AdServices::Consent().Reset(); }

void ButtonPrivacyCR::ButtonPrivacyPushed() { platform::UrlOpener::OpenSetting("PrivacyPolicyUrl"); }
