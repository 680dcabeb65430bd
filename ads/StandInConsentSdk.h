#pragma once
// The game's own consent service for builds without a consent SDK: on the
// first start a dialog asks whether ads may be shown ("Button_ConsentAgree",
// "Button_ConsentDecline", and a link to the privacy policy). The answer is
// kept in the preference store under "ConsentStatus" (never in the game's
// records) and can be reset; declining means no ad is ever requested.
//
// Settings: ConsentStandIn_Required (true): whether an answer is required;
// ConsentStandIn_UpdateFails (false): the update reports an error.
#include <memory>

#include "platform/ConsentSdk.h"

class StandInConsentSdk : public platform::ConsentSdk {
 public:
  /// The preference-store key of the answer and its two values.
  static constexpr const char* KEY = "ConsentStatus";
  static constexpr const char* AGREED = "Agreed";
  static constexpr const char* DECLINED = "Declined";

  StandInConsentSdk();
  void Update(const platform::ConsentRequestParameters& parameters, ErrorCallback onUpdated) override;
  void LoadAndShowConsentFormIfRequired(ErrorCallback onDismissed) override;
  bool CanRequestAds() const override;
  void Reset() override;
  bool PrivacyOptionsRequired() const override;
  void ShowPrivacyOptionsForm(ErrorCallback onDismissed) override;

 private:
  bool Required() const;
  void ShowForm(ErrorCallback onDismissed);

  struct State;
  std::shared_ptr<State> state_;
};
